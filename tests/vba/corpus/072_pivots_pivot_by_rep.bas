' Request: Create a pivot table of total sales by sales rep on a new sheet.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Check: Sh("Pivot").getDataPilotTables().getCount() = 1
' Check: RegionHas("Pivot","A1:H30",2733)
' Check: RegionHas("Pivot","A1:H30",2793)
' Check: RegionHas("Pivot","A1:H30",1545)
' Check: RegionHas("Pivot","A1:H30",7071)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets(1))
    ws.Name = "Pivot"
    Set pc = ThisWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A3"), TableName:="SalesByRep")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Total Sales", xlSum
End Sub
