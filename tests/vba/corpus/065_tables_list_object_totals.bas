' Request: Make the weekly table a table with a totals row.
' Category: tables
' Workbook: vba_weekly.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Weekly")
' Check: V("Sheet1","A12") = "Total"
' Check: IsEmpty(V("Sheet1","B12"))
' Check: Near(V("Sheet1","C12"), ColSum("Sheet1","C2:C11"))
Sub Main()
    With ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1:C11"), , xlYes)
        .Name = "Weekly"
        .ShowTotals = True
    End With
End Sub
