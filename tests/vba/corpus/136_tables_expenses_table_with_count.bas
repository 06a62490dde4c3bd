' Request: Turn the expenses into a table called "Expenses" and show a totals row with the sum of the subtotals.
' Category: tables
' Workbook: vba_expenses.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Expenses")
' Check: V("Sheet1","A25") = "Total"
' Check: Near(V("Sheet1","D25"), ColSum("Sheet1","D2:D24"))
' Check: ThisComponent.DatabaseRanges.getByName("Expenses").getDataArea().EndRow = 24
Sub Main()
    Dim t As ListObject
    Set t = Worksheets("Sheet1").ListObjects.Add(xlSrcRange, Worksheets("Sheet1").Range("A1:F24"), , xlYes)
    t.Name = "Expenses"
    t.ShowTotals = True
    t.ListColumns("Total").TotalsCalculation = xlTotalsCalculationNone
    t.ListColumns("Subtotal").TotalsCalculation = xlTotalsCalculationSum
End Sub
