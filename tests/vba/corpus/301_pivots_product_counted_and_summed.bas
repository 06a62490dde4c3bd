' Request: List the products with how many invoices each has and their sales, in a pivot on a new sheet.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "axis=""axisRow"" dataField=""1""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<dataField name=""Invoices"" fld=""3"" subtotal=""count""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<dataField name=""Sales Total"" fld=""6"" subtotal=""sum""")
' Check: PartHas("xl/sharedStrings.xml", ">Invoices<")
' Check: RegionHas("Products", "A1:C12", 2070)
' Check: RegionHas("Products", "A1:C12", 18)
Sub Main()
    Dim ws As Worksheet, pc As PivotCache, pt As PivotTable
    Set pc = ThisWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1").CurrentRegion)
    Set ws = Worksheets.Add
    ws.Name = "Products"
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A1"), TableName:="ProductOrders")
    With pt
        .PivotFields("Product").Orientation = xlRowField
        .AddDataField .PivotFields("Product"), "Invoices", xlCount
        .AddDataField .PivotFields("Sales"), "Sales Total", xlSum
    End With
End Sub
