' Request: Chart the sales by rep from a pivot at I1, and note under the pivot which pivot table the chart shows and how many series it has.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: InStr(ChartXml(), "]Sheet1!Reps</c:name>") > 0
' Check: V("Sheet1","M1") = "Reps"
' Check: V("Sheet1","M2") = 1
' Check: V("Sheet1","M3") = 1
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, co As ChartObject
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I1"), TableName:="Reps")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    Set co = ActiveSheet.ChartObjects.Add(500, 10, 300, 200)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=pt.TableRange1
    If co.Chart.HasPivotFields Then
        Range("M1").Value = co.Chart.PivotLayout.PivotTable.Name
        Range("M2").Value = 1
    End If
    Range("M3").Value = co.Chart.SeriesCollection.Count
End Sub
