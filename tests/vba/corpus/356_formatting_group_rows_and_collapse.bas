' Request: Group the December rows so they can be collapsed, and collapse them.
' Category: formatting
' Workbook: vba_expenses.xlsx
' Check: RowHidden("Sheet1", 2) And RowHidden("Sheet1", 10)
' Check: Not RowHidden("Sheet1", 11) And Not RowHidden("Sheet1", 1)
' Check: PartHas("xl/worksheets/sheet1.xml", "outlineLevelRow=""1""")
Sub Main()
    Rows("2:10").Group
    ActiveSheet.Outline.ShowLevels RowLevels:=1
End Sub
