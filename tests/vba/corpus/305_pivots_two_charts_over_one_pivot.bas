' Request: Total sales by rep in a pivot at I1, shown both as a column chart and as a pie chart.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: ChartCount("Sheet1") = 2
' Check: PartHas("xl/pivotTables/pivotTable1.xml", " chartFormat=""2""")
' Check: InStr(ChartXml(), "<c:fmtId val=""0""/>") > 0
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: Near(V("Sheet1","J5"), 7071)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, co As ChartObject
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I1"), TableName:="Reps")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    Set co = ActiveSheet.ChartObjects.Add(500, 10, 300, 200)
    co.Chart.SetSourceData pt.TableRange1
    co.Chart.ChartType = xlColumnClustered
    Set co = ActiveSheet.ChartObjects.Add(500, 220, 300, 200)
    co.Chart.SetSourceData pt.TableRange1
    co.Chart.ChartType = xlPie
End Sub
