' Request: Pivot the units by rep down the side and product across the top, on a new sheet.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Expect failure: PivotTable.AddDataField
' Check: Sh("Units Pivot").getDataPilotTables().getCount() = 1
' Check: RegionHas("Units Pivot","A1:J20",263)
' Check: RegionHas("Units Pivot","A1:J20",29)
Sub Main()
    Dim ws As Worksheet, pt As PivotTable
    Set ws = Worksheets.Add
    ws.Name = "Units Pivot"
    Set pt = ThisWorkbook.PivotCaches.Create(xlDatabase, Worksheets("Sheet1").Range("A1:G19")).CreatePivotTable(ws.Range("A3"), "UnitsPivot")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.PivotFields("Product").Orientation = xlColumnField
    pt.AddDataField pt.PivotFields("Units"), "Units", xlSum
End Sub
