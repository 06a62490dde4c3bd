' Request: Turn the invoices into a table with a total row for the amount, and add a "Checked" column at the end.
' Category: tables
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H1") = "Checked"
' Check: V("Sheet1","A20") = "Total"
' Check: HasFormula("Sheet1","G20")
' Check: Near(V("Sheet1","G20"), 7071)
' Check: ThisComponent.DatabaseRanges.getByIndex(0).getDataArea().EndColumn = 7
Sub Main()
    Dim lo As ListObject
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, ActiveSheet.Range("A1").CurrentRegion, , xlYes)
    lo.ShowTotals = True
    lo.ListColumns(7).TotalsCalculation = xlTotalsCalculationSum
    lo.ListColumns.Add.Name = "Checked"
End Sub
