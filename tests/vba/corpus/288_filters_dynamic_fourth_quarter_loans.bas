' Request: Show only the loans issued in the fourth quarter of any year.
' Category: filters
' Workbook: MaturityDate.xlsx
' Check: Not RowHidden("Sheet1", 3)
' Check: Not RowHidden("Sheet1", 6)
' Check: Not RowHidden("Sheet1", 7)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 4)
' Check: RowHidden("Sheet1", 10)
' Check: PartHas("xl/worksheets/sheet1.xml", "<dynamicFilter type=""Q4""/>")
Sub Main()
    ActiveSheet.Range("A1").AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodQuarter4, Operator:=xlFilterDynamic
End Sub
