' Request: Keep the header row and the invoice number column in view while scrolling.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: Panes() = "frozen 1x1"
Sub Main()
    With ActiveWindow
        .FreezePanes = False
        .SplitColumn = 1
        .SplitRow = 1
        .FreezePanes = True
    End With
End Sub
