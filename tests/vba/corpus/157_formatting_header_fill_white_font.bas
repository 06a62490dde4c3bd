' Request: Make the header row dark blue with white bold text and freeze it.
' Category: formatting
' Workbook: vba_shipping.xlsx
' Check: Fill("Sheet1","A1") = 6299648
' Check: Fill("Sheet1","E1") = 6299648
' Check: FontColor("Sheet1","C1") = 16777215
' Check: Bold("Sheet1","B1")
' Check: Not Bold("Sheet1","B2")
' Check: Panes() = "frozen 1x0"
' Check: Fill("Sheet1","F1") = -1
Sub Main()
    With Range("A1:E1")
        .Interior.Color = RGB(0, 32, 96)
        .Font.Color = RGB(255, 255, 255)
        .Font.Bold = True
    End With
    Range("A2").Select
    ActiveWindow.FreezePanes = True
End Sub
