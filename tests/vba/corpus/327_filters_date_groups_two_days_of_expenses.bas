' Request: Filter the expenses to Christmas Day 2019 and New Year's Day 2020.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: Not RowHidden("Sheet1", 4)
' Check: Not RowHidden("Sheet1", 11)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 12)
' Check: RowHidden("Sheet1", 24)
' Check: PartHas("xl/worksheets/sheet1.xml", "<dateGroupItem year=""2019"" month=""12"" day=""25"" dateTimeGrouping=""day""/><dateGroupItem year=""2020"" month=""1"" day=""1"" dateTimeGrouping=""day""/>")
Sub Main()
    Dim ws As Worksheet
    Set ws = ThisWorkbook.Worksheets("Sheet1")
    If ws.AutoFilterMode Then ws.AutoFilterMode = False
    ws.Range("A1").CurrentRegion.AutoFilter Field:=1, Operator:=xlFilterValues, _
        Criteria2:=Array(2, "12/25/2019", 2, "1/1/2020")
End Sub
