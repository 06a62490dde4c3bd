' Request: Add a column chart of the weekly sales, pivot the sales by week at F1 with its own chart, then write in J1 how many of the sheet's charts are pivot charts.
' Category: pivots
' Workbook: WeeklySales.xlsx
' Check: ChartCount("Sheet1") = 2
' Check: V("Sheet1","J1") = 1
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, i As Long, n As Long
    ActiveSheet.ChartObjects.Add(400, 10, 300, 200).Chart.SetSourceData Source:=Range("A1:B11")
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:C11"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("F1"), TableName:="Weeks")
    pt.PivotFields("Week").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    ActiveSheet.ChartObjects.Add(400, 220, 300, 200).Chart.SetSourceData Source:=pt.TableRange1
    For i = 1 To ActiveSheet.ChartObjects.Count
        If ActiveSheet.ChartObjects(i).Chart.HasPivotFields Then n = n + 1
    Next i
    Range("J1").Value = n
End Sub
