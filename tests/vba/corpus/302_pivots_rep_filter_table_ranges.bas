' Request: Sales per product with the sales rep as a report filter at I5, and write down where the pivot sits.
' Category: pivots
' Workbook: Invoices.xlsx
' Check: V("Sheet1","M1") = "$I$5:$J$11"
' Check: V("Sheet1","M2") = "$I$3:$J$11"
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""I5:J11""")
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<pageField fld=""2""")
' Check: V("Sheet1","I6") = "Alpine"
' Check: Near(V("Sheet1","J9"), 2070)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable
    Set pc = ActiveWorkbook.PivotCaches.Create(xlDatabase, "Sheet1!A1:G19")
    Set pt = pc.CreatePivotTable(Range("I5"), "ProductSales")
    pt.PivotFields("Sales Rep").Orientation = xlPageField
    pt.PivotFields("Product").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Sales"), "Sum of Sales", xlSum
    Range("M1").Value = pt.TableRange1.Address
    Range("M2").Value = pt.TableRange2.Address
End Sub
