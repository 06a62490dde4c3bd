' Request: Add a Total row under the sales rep table with the sum of each month.
' Category: sums by group
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A12") = "Total"
' Check: V("Sheet1","B12") = 4852
' Check: V("Sheet1","G12") = 4243
' Check: FX("Sheet1","C12") = "=SUM(C2:C11)"
' Check: Bold("Sheet1","B12")
Sub Main()
    Dim ws As Worksheet, lastRow As Long, c As Long
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    ws.Cells(lastRow + 1, 1).Value = "Total"
    For c = 2 To 7
        ws.Cells(lastRow + 1, c).Formula = "=SUM(" & ws.Cells(2, c).Address(False, False) & ":" & ws.Cells(lastRow, c).Address(False, False) & ")"
    Next c
    ws.Rows(lastRow + 1).Font.Bold = True
End Sub
