' Request: On a new sheet, list each product once with how many sales it had.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: Sh("Pivot").getDataPilotTables().getCount() = 1
' Check: PartHas("xl/sharedStrings.xml", ">Row Labels<")
' Check: PartHas("xl/sharedStrings.xml", ">Count of Product<")
' Check: V("Pivot","A2") = "Aspen"
' Check: RegionHas("Pivot","B2:B13",6)
' Check: PartHas("xl/sharedStrings.xml", ">Grand Total<")
' Check: V("Pivot","B13") = 29
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""A1:B13""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "axis=""axisRow"" dataField=""1""")
Sub Main()
    Dim ws As Worksheet, pc As PivotCache, pt As PivotTable
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Pivot"
    Set pc = ThisWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1").CurrentRegion)
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A1"), TableName:="ProductCount")
    With pt
        .PivotFields("Product").Orientation = xlRowField
        .AddDataField .PivotFields("Product"), "Count of Product", xlCount
    End With
End Sub
