' Request: Put total sales per sales rep in a pivot on a new "Rep Summary" sheet and chart it as a column chart.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: ChartCount("Rep Summary") = 1
' Check: InStr(ChartXml(), "<c:pivotSource><c:name>[") > 0
' Check: InStr(ChartXml(), "]Rep Summary!RepSales</c:name>") > 0
' Check: InStr(ChartXml(), "!$A$4:$A$6</c:f>") > 0
' Check: InStr(ChartXml(), "!$B$4:$B$6</c:f>") > 0
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: InStr(ChartXml(), ">7071<") = 0
' Check: V("Rep Summary","A4") = "Chin"
' Check: Near(V("Rep Summary","B7"), 7071)
' Check: PartHas("xl/pivotTables/pivotTable1.xml", " chartFormat=""1""")
Sub Main()
    Dim ws As Worksheet, pc As PivotCache, pt As PivotTable
    Set ws = Worksheets.Add(After:=Worksheets("Sheet1"))
    ws.Name = "Rep Summary"
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A3"), TableName:="RepSales")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    ws.Shapes.AddChart2(201, xlColumnClustered).Chart.SetSourceData pt.TableRange1
End Sub
