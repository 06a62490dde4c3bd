' Request: Fill in each order's price from the pricing table by its number of rolls, and the revenue.
' Category: lookups
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","C2") = 168
' Check: V("Sheet1","C4") = 198
' Check: V("Sheet1","D2") = 90720
' Check: HasFormula("Sheet1","C2")
' Check: Cell("Sheet1","D2").getString() = "$90,720.00"
Sub Main()
    Dim lastRow As Long
    lastRow = Worksheets("Sheet1").Cells(Rows.Count, "A").End(xlUp).Row
    With Worksheets("Sheet1")
        .Range("C2:C" & lastRow).Formula = "=INDEX('Pricing Table'!$C$2:$C$5,MATCH(B2,'Pricing Table'!$A$2:$A$5,1))"
        .Range("D2:D" & lastRow).Formula = "=B2*C2"
        .Range("C2:D" & lastRow).NumberFormat = "$#,##0.00"
    End With
End Sub
