' Request: Show only the sales made in any December.
' Category: filters
' Workbook: SummerSales.xlsx
' Expect failure: Range.AutoFilter with Operator:=xlFilterDynamic
' Check: Not RowHidden("Sheet1", 2)
Sub Main()
    Range("A1:G30").AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodDecember, Operator:=xlFilterDynamic
End Sub
