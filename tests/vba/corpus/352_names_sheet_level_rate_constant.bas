' Request: Keep the tax rate as a name on the expenses sheet and compute the tax and totals with it.
' Category: names
' Workbook: vba_expenses.xlsx
' Check: PartHas("xl/workbook.xml", "name=""TaxRate"" localSheetId=""0""") Or PartHas("xl/workbook.xml", "localSheetId=""0"" name=""TaxRate""")
' Check: PartHas("xl/workbook.xml", ">0.08</definedName>")
' Check: Near(V("Sheet1","E2"), 25.04)
' Check: Near(V("Sheet1","F2"), 338.04)
' Check: FX("Sheet1","E2") = "=D2*TaxRate"
Sub Main()
    Dim lastRow As Long
    lastRow = Cells(Rows.Count, "D").End(xlUp).Row
    ActiveSheet.Names.Add Name:="TaxRate", RefersTo:="=0.08"
    Range("E2:E" & lastRow).Formula = "=D2*TaxRate"
    Range("F2:F" & lastRow).Formula = "=D2+E2"
End Sub
