' Request: Copy the values of the stock table to columns F:H without the clipboard.
' Category: copy/paste
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","F1") = "Stock"
' Check: V("Sheet1","G2") = 98
' Check: V("Sheet1","H13") = V("Sheet1","C13")
Sub Main()
    Range("F1:H13").Value = Range("A1:C13").Value
End Sub
