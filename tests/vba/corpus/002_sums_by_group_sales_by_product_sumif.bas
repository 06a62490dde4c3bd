' Request: Add a product summary to the right of the invoices (I1:J6) with SUMIF formulas.
' Category: sums by group
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","J2") = 2070
' Check: V("Sheet1","J3") = 1600
' Check: V("Sheet1","J4") = 902
' Check: V("Sheet1","J5") = 1625
' Check: V("Sheet1","J6") = 874
' Check: FX("Sheet1","J6") = "=SUMIF($D$2:$D$19,I6,$G$2:$G$19)"
Sub Main()
    Dim products, i As Long
    products = Array("Majestic", "Quad", "Alpine", "Carlota", "Bellen")
    With Worksheets("Sheet1")
        .Range("I1").Value = "Product"
        .Range("J1").Value = "Sales"
        For i = 0 To UBound(products)
            .Cells(i + 2, 9).Value = products(i)
        Next i
        .Range("J2:J6").Formula = "=SUMIF($D$2:$D$19,I2,$G$2:$G$19)"
    End With
End Sub
