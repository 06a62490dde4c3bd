' Request: Show only the sales made in any December.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 1)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 15)
' Check: RowHidden("Sheet1", 30)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""0""><dynamicFilter type=""M12""/></filterColumn>")
Sub Main()
    Range("A1:G30").AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodDecember, Operator:=xlFilterDynamic
End Sub
