' Request: Average revenue per product by month, products down the side and months across.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: PartHas("xl/sharedStrings.xml", ">Average of Revenue ($)<")
' Check: PartHas("xl/sharedStrings.xml", ">Column Labels<")
' Check: PartHas("xl/sharedStrings.xml", ">Row Labels<")
' Check: V("Sheet2","B2") = "May"
' Check: Near(V("Sheet2","B14"), 63.237)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets("Sheet1"))
    ws.Name = "Sheet2"
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1:G30"))
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A1"))
    pt.PivotFields("Product").Orientation = xlRowField
    pt.PivotFields("Month").Orientation = xlColumnField
    With pt.PivotFields("Revenue ($)")
        .Orientation = xlDataField
        .Function = xlAverage
    End With
End Sub
