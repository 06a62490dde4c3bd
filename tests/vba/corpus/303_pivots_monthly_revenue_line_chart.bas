' Request: Pivot the revenue by month beside the data and add a line chart of it.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: InStr(ChartXml(), "<c:lineChart>") > 0
' Check: InStr(ChartXml(), "<c:pivotSource>") > 0
' Check: InStr(ChartXml(), "Sheet1!$J$3:$J$6</c:f>") > 0
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: V("Sheet1","I3") = "May"
' Check: Near(V("Sheet1","J7"), 2368.15)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G30"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I2"), TableName:="ByMonth")
    pt.PivotFields("Month").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Revenue ($)"), "Revenue", xlSum
    ActiveSheet.Shapes.AddChart2(227, xlLine, 600, 20, 400, 250).Chart.SetSourceData Source:=pt.TableRange1
End Sub
