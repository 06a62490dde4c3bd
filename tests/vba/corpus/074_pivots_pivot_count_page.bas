' Request: Pivot the expenses: count by account with the client as a page filter.
' Category: pivots
' Workbook: vba_expenses.xlsx
' Check: Sh("Sheet1").getDataPilotTables().getCount() = 1
' Check: RegionHas("Sheet1","I1:L20",23)
' Check: RegionHas("Sheet1","I1:L20",5)
' Check: Not RegionHas("Sheet1","I1:L20",23582)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:F24"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I3"), TableName:="ByAccount")
    pt.PivotFields("Vendor/Client").Orientation = xlPageField
    pt.PivotFields("Expense Account").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Subtotal"), "Count", xlCount
End Sub
