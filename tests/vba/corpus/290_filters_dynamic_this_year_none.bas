' Request: Show only this year's sales.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 1)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 30)
' Check: PartHas("xl/worksheets/sheet1.xml", "<dynamicFilter type=""thisYear"" val=""" & CLng(DateSerial(Year(Date), 1, 1)) & """")
Sub Main()
    Range("A1:G30").AutoFilter 1, xlFilterThisYear, xlFilterDynamic
    If ActiveSheet.AutoFilter.Filters(1).On Then MsgBox "Filtered to " & Year(Date)
End Sub
