' Request: Add a Week 11 row with sales 95000 and COGS 40000 at the end of the weekly table.
' Category: tables
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A12") = "Week 11"
' Check: V("Sheet1","B12") = 95000
' Check: V("Sheet1","C12") = 40000
' Check: ThisComponent.DatabaseRanges.getByName("Weekly").getDataArea().EndRow = 11
Sub Main()
    Dim lo As ListObject, newRow As ListRow
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1").CurrentRegion, , xlYes)
    lo.Name = "Weekly"
    Set newRow = lo.ListRows.Add
    newRow.Range(1, 1).Value = "Week 11"
    newRow.Range(1, 2).Value = 95000
    newRow.Range(1, 3).Value = 40000
End Sub
