' Request: Pivot the sales by rep next to the invoices, then split the pivot on the sheet named RepSales by product and note its range.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: Sh("Sheet1").getDataPilotTables().getCount() = 1
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""I3:O8""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<colFields count=""1"">")
' Check: V("Sheet1","I5") = "Chin"
' Check: Near(V("Sheet1","J5"), 352)
' Check: V("Sheet1","Q1") = "$I$3:$O$8"
Sub Main()
    Dim pt As PivotTable
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range("A1:G19")).CreatePivotTable(Range("I3"), "RepSales")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    With ActiveSheet.PivotTables("RepSales")
        .PivotFields("Product").Orientation = xlColumnField
        Range("Q1").Value = .TableRange1.Address
    End With
End Sub
