' Request: Zoom out so I can see more rows, and keep the header and the first two columns in view.
' Category: windows
' Workbook: vba_shipping.xlsx
' Check: Panes() = "frozen 1x2"
' Check: ThisComponent.CurrentController.ZoomValue = 75
Sub Main()
    ActiveSheet.Range("A1").Select
    ActiveWindow.Zoom = 75
    ActiveSheet.Range("C2").Select
    ActiveWindow.FreezePanes = True
End Sub
