' Request: Give the sheet a clean report look: no gridlines, header bold with a bottom border.
' Category: windows
' Workbook: vba_stocks.xlsx
' Check: Bold("Sheet1","A1")
' Check: HasBorder("Sheet1","C1")
' Check: Not HasBorder("Sheet1","C2")
Sub Main()
    ActiveWindow.DisplayGridlines = False
    With Range("A1:C1")
        .Font.Bold = True
        .Borders(xlEdgeBottom).LineStyle = xlContinuous
        .Borders(xlEdgeBottom).Weight = xlMedium
    End With
End Sub
