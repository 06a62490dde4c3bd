' Request: Store the tax rate 0.08 as a name and use it in the Tax column.
' Category: names
' Workbook: vba_expenses.xlsx
' Check: HasName("TaxRate")
' Check: Near(V("Sheet1","E2"), 25.04)
Sub Main()
    ActiveWorkbook.Names.Add Name:="TaxRate", RefersTo:="=0.08"
    Range("E2:E24").Formula = "=D2*TaxRate"
End Sub
