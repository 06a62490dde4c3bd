' Request: Sum the units sold by each rep using arrays and write the result under the table.
' Category: sums by group
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","B22") = 101
' Check: V("Sheet1","B23") = 103
' Check: V("Sheet1","B24") = 59
Sub Main()
    Dim data As Variant, i As Long
    Dim joe As Double, moe As Double, chin As Double
    data = Sheets("Sheet1").Range("A2:G19").Value
    For i = 1 To UBound(data, 1)
        Select Case data(i, 3)
            Case "Joe": joe = joe + data(i, 6)
            Case "Moe": moe = moe + data(i, 6)
            Case "Chin": chin = chin + data(i, 6)
        End Select
    Next i
    With Sheets("Sheet1")
        .Range("A22").Value = "Units Joe"
        .Range("B22").Value = joe
        .Range("A23").Value = "Units Moe"
        .Range("B23").Value = moe
        .Range("A24").Value = "Units Chin"
        .Range("B24").Value = chin
    End With
End Sub
