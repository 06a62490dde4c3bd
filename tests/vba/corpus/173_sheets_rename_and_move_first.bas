' Request: Rename the sheet to "Weekly Sales" and add an empty sheet "Notes" after it.
' Category: sheets
' Workbook: vba_weekly.xlsx
' Check: SheetList() = "Weekly Sales,Notes"
Sub Main()
    ActiveSheet.Name = "Weekly Sales"
    Worksheets.Add(After:=Worksheets("Weekly Sales")).Name = "Notes"
End Sub
