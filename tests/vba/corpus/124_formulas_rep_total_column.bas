' Request: Add a "Total" column after the last month that sums each rep's months.
' Category: formulas
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H1") = "Total"
' Check: FX("Sheet1","H2") = "=SUM(B2:G2)"
' Check: FX("Sheet1","H11") = "=SUM(B11:G11)"
' Check: V("Sheet1","H2") = 2894
' Check: IsEmpty(V("Sheet1","H12"))
Sub Main()
    Dim ws As Worksheet, lastRow As Long, totalCol As Long
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    totalCol = ws.Cells(1, ws.Columns.Count).End(xlToLeft).Column + 1
    ws.Cells(1, totalCol).Value = "Total"
    ws.Range(ws.Cells(2, totalCol), ws.Cells(lastRow, totalCol)).Formula = "=SUM(B2:G2)"
End Sub
