' Request: Turn the invoices into a table called Sales with a totals row.
' Category: tables
' Workbook: vba_invoices.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Sales")
' Check: V("Sheet1","A20") = "Total"
' Check: V("Sheet1","G20") = 7071
Sub Main()
    Dim tbl As ListObject
    Set tbl = ActiveSheet.ListObjects.Add(xlSrcRange, ActiveSheet.Range("A1").CurrentRegion, , xlYes)
    tbl.Name = "Sales"
    tbl.ShowTotals = True
End Sub
