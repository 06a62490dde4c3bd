' Request: Make the weekly figures a table and add a row for "Week 11" with sales of 95000 and COGS of 80000.
' Category: tables
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A12") = "Week 11"
' Check: V("Sheet1","B12") = 95000
' Check: V("Sheet1","C12") = 80000
' Check: ThisComponent.DatabaseRanges.getByIndex(0).getDataArea().EndRow = 11
Sub Main()
    Dim tbl As ListObject, newRow As ListRow
    Set tbl = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1:C11"), , xlYes)
    tbl.Name = "Weekly"
    Set newRow = tbl.ListRows.Add
    newRow.Range.Value = Array("Week 11", 95000, 80000)
End Sub
