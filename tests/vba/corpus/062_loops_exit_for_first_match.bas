' Request: Find the first week with sales below 60000 and report it in E1.
' Category: loops
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","E1") = "First weak week: Week 4"
Sub Main()
    Dim i As Long, found As String
    found = "none"
    For i = 2 To 11
        If Cells(i, 2).Value < 60000 Then
            found = Cells(i, 1).Value
            Exit For
        End If
    Next i
    Range("E1").Value = "First weak week: " & found
End Sub
