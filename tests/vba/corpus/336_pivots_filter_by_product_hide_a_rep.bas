' Request: Pivot the sales by rep with the product as a filter set to Quad, leave Joe out, and number the sales as dollars.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<pageField fld=""3"" item=")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", " h=""1""")
' Check: V("Sheet1","J4") = "Row Labels"
' Check: V("Sheet1","J5") = "Chin"
' Check: V("Sheet1","J6") = "Moe"
' Check: Near(V("Sheet1","K5"), 128)
' Check: Near(V("Sheet1","K7"), 1056)
' Check: NumFmt("Sheet1","K7") = "$#,##0"
Sub Main()
    Dim pt As PivotTable
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range("A1:G19")).CreatePivotTable(Range("J4"), "RepSales")
    With pt
        .PivotFields("Product").Orientation = xlPageField
        .PivotFields("Sales Rep").Orientation = xlRowField
        .AddDataField .PivotFields("Sales"), "Sum of Sales", xlSum
        .PivotFields("Product").CurrentPage = "Quad"
        .PivotFields("Sales Rep").PivotItems("Joe").Visible = False
        .PivotFields("Sum of Sales").NumberFormat = "$#,##0"
    End With
End Sub
