' Request: Count the cells that hold errors after dividing by a zero tax column.
' Category: error values
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = 23
' Check: V("Sheet1","G2") = "#ERR"
Sub Main()
    Dim i As Long, n As Long
    Range("G2:G24").Formula = "=D2/E2"
    For i = 2 To 24
        If IsError(Cells(i, 7).Value) Then n = n + 1
    Next i
    Range("H1").Value = n
End Sub
