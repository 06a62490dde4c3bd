' Request: Cross-tab sales by rep and product in a pivot at I3, chart it, and list the chart's series names in row 20 from column I.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: InStr(ChartXml(), "Grand Total") = 0
' Check: V("Sheet1","I20") = V("Sheet1","J4")
' Check: V("Sheet1","M20") = V("Sheet1","N4")
' Check: IsEmpty(V("Sheet1","N20"))
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, co As ChartObject, i As Long
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I3"), TableName:="RepProduct")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.PivotFields("Product").Orientation = xlColumnField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    Set co = ActiveSheet.ChartObjects.Add(Left:=Range("I11").Left, Top:=Range("I11").Top, Width:=420, Height:=240)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=pt.TableRange1
    For i = 1 To co.Chart.SeriesCollection.Count
        Cells(20, 8 + i).Value = co.Chart.SeriesCollection(i).Name
    Next i
End Sub
