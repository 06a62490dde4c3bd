' Request: Make a 10 by 10 multiplication table starting at A1 on a new sheet "Times".
' Category: loops
' Workbook: vba_weekly.xlsx
' Check: V("Times","A1") = 1
' Check: V("Times","J10") = 100
' Check: V("Times","C7") = 21
' Check: IsEmpty(V("Times","K1"))
Sub Main()
    Dim ws As Worksheet, i As Integer, j As Integer
    Set ws = Worksheets.Add
    ws.Name = "Times"
    For i = 1 To 10
        For j = 1 To 10
            ws.Cells(i, j).Value = i * j
        Next j
    Next i
End Sub
