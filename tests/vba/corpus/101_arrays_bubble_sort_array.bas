' Request: Sort the January values with a bubble sort in VBA and write them to column I.
' Category: arrays
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","I1") = 220
' Check: V("Sheet1","I10") = 767
' Check: V("Sheet1","I5") = 429
Sub Main()
    Dim v(1 To 10) As Double, i As Long, j As Long, t As Double
    For i = 1 To 10: v(i) = Cells(i + 1, 2).Value: Next i
    For i = 1 To 9
        For j = 1 To 10 - i
            If v(j) > v(j + 1) Then t = v(j): v(j) = v(j + 1): v(j + 1) = t
        Next j
    Next i
    For i = 1 To 10: Cells(i, 9).Value = v(i): Next i
End Sub
