' Request: Put data bars on the revenue and bold the top 10 percent.
' Category: conditional formats
' Workbook: SummerSales.xlsx
' Check: CondCount("Sheet1","G2:G30") = 2
' Check: PartHas("xl/worksheets/sheet1.xml", "dataBar")
' Check: PartHas("xl/worksheets/sheet1.xml", "top10")
Sub Main()
    Range("G2:G30").FormatConditions.AddDatabar
    With Range("G2:G30").FormatConditions.AddTop10
        .TopBottom = xlTop10Top
        .Rank = 10
        .Percent = True
        .Font.Bold = True
    End With
End Sub
