' Request: Make the stock list a table and add a column "Change" with December minus January.
' Category: tables
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","D1") = "Change"
' Check: Near(V("Sheet1","D2"), 5.099999999999994)
' Check: Near(V("Sheet1","D3"), -2.8499999999999943)
' Check: Near(V("Sheet1","D4"), -0.75)
' Check: Near(V("Sheet1","D5"), 14.850000000000009)
' Check: Near(V("Sheet1","D6"), 11.099999999999994)
' Check: Near(V("Sheet1","D7"), -0.29999999999999716)
' Check: Near(V("Sheet1","D8"), -13.950000000000003)
' Check: Near(V("Sheet1","D9"), 5.25)
' Check: Near(V("Sheet1","D10"), -1.3499999999999943)
' Check: Near(V("Sheet1","D11"), 4.650000000000006)
' Check: Near(V("Sheet1","D12"), 11.549999999999997)
' Check: Near(V("Sheet1","D13"), 4.949999999999989)
' Check: ThisComponent.DatabaseRanges.getByName("Stocks").getDataArea().EndColumn = 3
Sub Main()
    Dim lo As ListObject, col As ListColumn
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1:C13"), , xlYes)
    lo.Name = "Stocks"
    Set col = lo.ListColumns.Add
    col.Name = "Change"
    col.DataBodyRange.Formula = "=C2-B2"
End Sub
