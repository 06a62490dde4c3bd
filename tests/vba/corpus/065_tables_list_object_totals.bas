' Request: Make the weekly table a table with a totals row.
' Category: tables
' Workbook: vba_weekly.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Weekly")
' Check: V("Sheet1","B12") = 901745
Sub Main()
    With ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1:C11"), , xlYes)
        .Name = "Weekly"
        .ShowTotals = True
    End With
End Sub
