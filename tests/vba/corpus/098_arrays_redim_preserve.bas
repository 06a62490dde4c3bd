' Request: Collect the weeks with sales above 90000 into an array and write them in E.
' Category: arrays
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","E1") = "Week 1"
' Check: V("Sheet1","E5") = "Week 9"
' Check: IsEmpty(V("Sheet1","E6"))
Sub Main()
    Dim weeks() As String, n As Long, i As Long
    n = 0
    For i = 2 To 11
        If Cells(i, 2).Value > 90000 Then
            ReDim Preserve weeks(n)
            weeks(n) = Cells(i, 1).Value
            n = n + 1
        End If
    Next i
    For i = 0 To UBound(weeks)
        Cells(i + 1, 5).Value = weeks(i)
    Next i
End Sub
