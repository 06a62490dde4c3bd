' Request: Make the stock list a table named "Stocks" with a totals row showing the average year-end value.
' Category: tables
' Workbook: vba_stocks.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Stocks")
' Check: V("Sheet1","A14") = "Total"
' Check: InStr(FX("Sheet1","C14"), "SUBTOTAL(101,") > 0
' Check: Near(V("Sheet1","C14"), ColSum("Sheet1","C2:C13") / 12)
' Check: IsEmpty(V("Sheet1","B14"))
Sub Main()
    Dim lo As ListObject
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1").CurrentRegion, , xlYes)
    lo.Name = "Stocks"
    lo.ShowTotals = True
    lo.ListColumns("Value of Stock on Dec 31").TotalsCalculation = xlTotalsCalculationAverage
End Sub
