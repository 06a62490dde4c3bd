' Request: Delete every expense row under 200.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","D3") = 1205
' Check: ColSum("Sheet1","D2:D30") = 22857
Sub Main()
    Dim i As Long
    For i = 24 To 2 Step -1
        If Cells(i, 4).Value < 200 Then Rows(i).Delete
    Next i
End Sub
