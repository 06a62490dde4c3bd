' Request: Sum the expense subtotals by account with the client as a filter, and record the pivot's ranges.
' Category: pivots
' Workbook: vba_expenses.xlsx
' Check: Sh("Sheet1").getDataPilotTables().getCount() = 1
' Check: PartHas("xl/sharedStrings.xml", ">Vendor/Client<")
' Check: PartHas("xl/sharedStrings.xml", ">Row Labels<")
' Check: PartHas("xl/sharedStrings.xml", ">Sum of Subtotal<")
' Check: Left(V("Sheet1","M1"), 8) = "$I$3:$J$"
' Check: Left(V("Sheet1","M2"), 8) = "$I$1:$J$"
Sub Main()
    Dim pt As PivotTable
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range("A1:F24")).CreatePivotTable(Range("I3"), "Accounts")
    pt.PivotFields("Vendor/Client").Orientation = xlPageField
    pt.PivotFields("Expense Account").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Subtotal"), , xlSum
    Range("M1").Value = pt.TableRange1.Address
    Range("M2").Value = pt.TableRange2.Address
End Sub
