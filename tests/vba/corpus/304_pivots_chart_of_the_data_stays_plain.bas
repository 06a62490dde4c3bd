' Request: Chart the weekly sales and also pivot the sales by week at F1.
' Category: pivots
' Workbook: WeeklySales.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: InStr(ChartXml(), "pivotSource") = 0
' Check: InStr(ChartXml(), "Sheet1!$B$2:$B$11</c:f>") > 0
' Check: Not PartHas("xl/pivotTables/pivotTable1.xml", "chartFormat=")
' Check: Near(V("Sheet1","G12"), ColSum("Sheet1","B2:B11"))
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(400, 200, 360, 220)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=Range("A1:B11")
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:C11"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("F1"), TableName:="Weeks")
    pt.PivotFields("Week").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
End Sub
