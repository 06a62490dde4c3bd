' Request: Pivot the invoices: reps in rows, products in columns, sum of units.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Check: Sh("Sheet1").getDataPilotTables().getCount() = 1
' Check: RegionHas("Sheet1","J2:R12",37)
' Check: RegionHas("Sheet1","J2:R12",263)
' Check: Not RegionHas("Sheet1","J2:R12",7071)
Sub Main()
    Dim pt As PivotTable
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, "Sheet1!R1C1:R19C7").CreatePivotTable(Worksheets("Sheet1").Range("J2"), "Units")
    With pt
        .PivotFields("Sales Rep").Orientation = xlRowField
        .PivotFields("Product").Orientation = xlColumnField
        With .PivotFields("Units")
            .Orientation = xlDataField
            .Function = xlSum
        End With
    End With
End Sub
