' Request: Summarise the subtotals by expense account in a pivot at H3.
' Category: pivots
' Workbook: vba_expenses.xlsx
' Check: Not PartHas("xl/pivotTables/pivotTable1.xml", "compact=""0""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", " rowHeaderCaption=""Row Labels""")
' Check: Not PartHas("xl/pivotTables/pivotTable1.xml", "colHeaderCaption")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<dataField name=""Sum of Subtotal"" fld=""3"" subtotal=""sum""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""H3:I12""")
' Check: V("Sheet1","H4") = "Accommodation"
' Check: Near(V("Sheet1","I4"), 1998)
' Check: Near(V("Sheet1","I12"), 23582)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:F24"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("H3"), TableName:="Accounts")
    pt.PivotFields("Expense Account").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Subtotal")
End Sub
