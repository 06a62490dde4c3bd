' Request: Show the average price per product in a pivot table next to the data at J1.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Check: Sh("Sheet1").getDataPilotTables().getCount() = 1
' Check: RegionHas("Sheet1","J1:M12",30)
' Check: RegionHas("Sheet1","J1:M12",22)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ThisWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("J1"), TableName:="PricePivot")
    pt.PivotFields("Product").Orientation = xlRowField
    With pt.PivotFields("Price")
        .Orientation = xlDataField
        .Function = xlAverage
    End With
End Sub
