' Request: Show only the meal expenses, note how many there are in H1, then clear the filter.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = CountOf("Sheet1","C2:C24","Meals")
' Check: Not SheetFiltered("Sheet1")
' Check: Not RowHidden("Sheet1", 4)
' Check: Not RowHidden("Sheet1", 24)
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets("Sheet1")
    ws.Range("A1:F24").AutoFilter Field:=3, Criteria1:="Meals"
    ws.Range("H1").Value = Application.WorksheetFunction.CountIf(ws.Range("C2:C24"), "Meals")
    ws.AutoFilterMode = False
End Sub
