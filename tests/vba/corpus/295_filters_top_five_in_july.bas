' Request: Of the five best sales, show those made in July.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 19)
' Check: RowHidden("Sheet1", 26)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 3)
' Check: RowHidden("Sheet1", 25)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""0""><dynamicFilter type=""M7""/></filterColumn>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<top10 val=""5""/>")
Sub Main()
    With ActiveSheet.Range("A1:G30")
        .AutoFilter Field:=7, Criteria1:="5", Operator:=xlTop10Items
        .AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodJuly, Operator:=xlFilterDynamic
    End With
End Sub
