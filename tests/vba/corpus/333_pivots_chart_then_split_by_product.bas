' Request: Pivot the sales by rep next to the invoices with a column chart of it, then break the pivot down by product so the chart shows each product.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: (Len(ChartXml()) - Len(Replace(ChartXml(), "<c:ser>", ""))) / 7 = 5
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: InStr(ChartXml(), "$O$") = 0
' Check: InStr(ChartXml(), "Sheet1!$I$5:$I$7</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$J$4</c:f>") > 0
' Check: InStr(ChartXml(), "]Sheet1!RepSales</c:name>") > 0
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""I3:O8""")
' Check: V("Sheet1","I5") = "Chin"
' Check: Near(V("Sheet1","J5"), 352)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, co As ChartObject
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I3"), TableName:="RepSales")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    Set co = ActiveSheet.ChartObjects.Add(Left:=Range("I11").Left, Top:=Range("I11").Top, Width:=420, Height:=240)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=pt.TableRange1
    pt.PivotFields("Product").Orientation = xlColumnField
End Sub
