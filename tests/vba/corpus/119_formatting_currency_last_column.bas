' Request: Format the numbers in the last column of the invoice list as dollars with two decimals.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: NumFmt("Sheet1","G2") = "$#,##0.00"
' Check: NumFmt("Sheet1","G19") = "$#,##0.00"
' Check: NumFmt("Sheet1","F2") <> "$#,##0.00"
' Check: NumFmt("Sheet1","G1") <> "$#,##0.00"
Sub Main()
    Dim ws As Worksheet, lastRow As Long, lastCol As Long
    Set ws = ActiveSheet
    lastCol = ws.Cells(1, ws.Columns.Count).End(xlToLeft).Column
    lastRow = ws.Cells(ws.Rows.Count, lastCol).End(xlUp).Row
    ws.Range(ws.Cells(2, lastCol), ws.Cells(lastRow, lastCol)).NumberFormat = "$#,##0.00"
End Sub
