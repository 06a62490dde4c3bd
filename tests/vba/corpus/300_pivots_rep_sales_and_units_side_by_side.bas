' Request: For each sales rep, show total sales and total units next to each other in a pivot at I3.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<colFields count=""1""><field x=""-2""/></colFields>")
' Check: PartHas("xl/sharedStrings.xml", ">Sum of Sales<")
' Check: PartHas("xl/sharedStrings.xml", ">Sum of Units<")
' Check: Not PartHas("xl/sharedStrings.xml", ">Total Sum of Sales<")
' Check: RegionHas("Sheet1", "I3:K12", 7071)
' Check: V("Sheet1","M1") = 3
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range("A1:G19"))
    Set pt = pc.CreatePivotTable(TableDestination:=Range("I3"), TableName:="RepTotals")
    pt.PivotFields("Sales Rep").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    pt.AddDataField pt.PivotFields("Units"), "Sum of Units", xlSum
    Range("M1").Value = pt.TableRange1.Columns.Count
End Sub
