' Request: Show only the sales of May and July.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 1)
' Check: Not RowHidden("Sheet1", 3)
' Check: Not RowHidden("Sheet1", 5)
' Check: Not RowHidden("Sheet1", 25)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 4)
' Check: RowHidden("Sheet1", 30)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""0""><filters><dateGroupItem year=""2020"" month=""5"" dateTimeGrouping=""month""/><dateGroupItem year=""2020"" month=""7"" dateTimeGrouping=""month""/></filters></filterColumn>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<sheetPr filterMode=""true""")
Sub Main()
    ActiveSheet.Range("A1:G30").AutoFilter Field:=1, Operator:=xlFilterValues, _
        Criteria2:=Array(1, "5/31/2020", 1, "7/31/2020")
End Sub
