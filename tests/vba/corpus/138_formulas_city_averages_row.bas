' Request: Add an "Average" row under the customers with each city's average cost.
' Category: formulas
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A20") = "Average"
' Check: FX("Sheet1","B20") = "=AVERAGE(B2:B19)"
' Check: FX("Sheet1","E20") = "=AVERAGE(E2:E19)"
' Check: IsEmpty(V("Sheet1","F20"))
' Check: Near(V("Sheet1","B20"), ColSum("Sheet1","B2:B19") / 18)
Sub Main()
    Dim ws As Worksheet, lastRow As Long, lastCol As Long
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, "A").End(xlUp).Row
    lastCol = ws.Cells(1, ws.Columns.Count).End(xlToLeft).Column
    ws.Cells(lastRow + 1, 1).Value = "Average"
    ws.Range(ws.Cells(lastRow + 1, 2), ws.Cells(lastRow + 1, lastCol)).Formula = "=AVERAGE(B2:B" & lastRow & ")"
    ws.Rows(lastRow + 1).Font.Bold = True
End Sub
