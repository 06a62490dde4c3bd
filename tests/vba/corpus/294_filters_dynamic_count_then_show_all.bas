' Request: Count the December expenses with a filter, write the count in H1 and show all rows again.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1", "H1") = 9
' Check: Not RowHidden("Sheet1", 11)
' Check: Not RowHidden("Sheet1", 24)
' Check: Not PartHas("xl/worksheets/sheet1.xml", "dynamicFilter")
' Check: PartHas("xl/worksheets/sheet1.xml", "<autoFilter ref=""A1:F24""")
Sub Main()
    Dim ws As Worksheet, c As Range, n As Long
    Set ws = Worksheets("Sheet1")
    ws.Range("A1:F24").AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodDecember, Operator:=xlFilterDynamic
    For Each c In ws.AutoFilter.Range.Columns(1).Cells
        If Not c.EntireRow.Hidden Then n = n + 1
    Next c
    ws.Range("H1").Value = n - 1
    If ws.FilterMode Then ws.ShowAllData
End Sub
