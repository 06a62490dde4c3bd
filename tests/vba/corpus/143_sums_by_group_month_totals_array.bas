' Request: Under the sales rep table, add a row "Total" with the sum of each month.
' Category: sums by group
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A12") = "Total"
' Check: V("Sheet1","B12") = 4852
' Check: V("Sheet1","C12") = 4587
' Check: V("Sheet1","D12") = 3943
' Check: V("Sheet1","E12") = 3857
' Check: V("Sheet1","F12") = 4677
' Check: V("Sheet1","G12") = 4243
' Check: Bold("Sheet1","A12")
Sub Main()
    Dim data As Variant, totals() As Double
    Dim r As Long, c As Long
    data = Range("B2:G11").Value
    ReDim totals(1 To 1, 1 To UBound(data, 2))
    For r = 1 To UBound(data, 1)
        For c = 1 To UBound(data, 2)
            totals(1, c) = totals(1, c) + data(r, c)
        Next c
    Next r
    Range("A12").Value = "Total"
    Range("B12:G12").Value = totals
    Range("A12:G12").Font.Bold = True
End Sub
