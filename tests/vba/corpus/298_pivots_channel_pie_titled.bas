' Request: On a sheet called Channels, total the revenue by sales channel and show the split as a titled pie chart.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: InStr(ChartXml(), "<c:pieChart>") > 0
' Check: InStr(ChartXml(), "]Channels!ChannelSplit</c:name>") > 0
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: InStr(ChartXml(), "Channels!$C$3:$C$5</c:f>") > 0
' Check: ChartTitle("Channels") = "Revenue by channel"
' Check: V("Channels","B3") = "E-mail Coupon"
' Check: Near(V("Channels","C5"), 1643.37)
' Check: PartHas("xl/sharedStrings.xml", ">Total Revenue<")
Sub Main()
    Dim ws As Worksheet, pc As PivotCache, pt As PivotTable, co As ChartObject
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Channels"
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1").CurrentRegion)
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("B2"), TableName:="ChannelSplit")
    pt.PivotFields("Sales Channel").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Revenue ($)"), "Total Revenue", xlSum
    Set co = ws.ChartObjects.Add(250, 20, 400, 250)
    With co.Chart
        .SetSourceData Source:=pt.TableRange1
        .ChartType = xlPie
        .HasTitle = True
        .ChartTitle.Text = "Revenue by channel"
    End With
End Sub
