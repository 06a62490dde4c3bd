' Request: Create a table of the weekly figures with a totals row showing the average sales.
' Category: tables
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A12") = "Total"
' Check: V("Sheet1","B12") = 90174.5
' Check: HasFormula("Sheet1","B12")
Sub Main()
    Dim lo As ListObject
    Set lo = ActiveSheet.ListObjects.Add(SourceType:=xlSrcRange, Source:=Range("A1:C11"), XlListObjectHasHeaders:=xlYes)
    lo.ShowTotals = True
    lo.ListColumns("Sales").TotalsCalculation = xlTotalsCalculationAverage
    lo.ListColumns("COGS").TotalsCalculation = xlTotalsCalculationNone
End Sub
