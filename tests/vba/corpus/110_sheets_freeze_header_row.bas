' Request: Freeze the header row so it stays visible when I scroll.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: Panes() = "frozen 1x0"
Sub Main()
    Worksheets("Sheet1").Activate
    ActiveWindow.FreezePanes = False
    Range("A2").Select
    ActiveWindow.FreezePanes = True
End Sub
