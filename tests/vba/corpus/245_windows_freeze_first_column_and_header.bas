' Request: Freeze the top row and the customer column, and zoom to 90%.
' Category: windows
' Workbook: vba_shipping.xlsx
' Check: Panes() = "frozen 1x1"
Sub Main()
    ActiveSheet.Range("B2").Select
    With ActiveWindow
        .FreezePanes = False
        .FreezePanes = True
        .Zoom = 90
    End With
End Sub
