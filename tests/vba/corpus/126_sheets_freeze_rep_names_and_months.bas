' Request: Freeze the month headers and the rep names so they stay in view.
' Category: sheets
' Workbook: vba_salesrep.xlsx
' Check: Panes() = "frozen 1x1"
Sub Main()
    ActiveSheet.Range("B2").Select
    ActiveWindow.FreezePanes = True
End Sub
