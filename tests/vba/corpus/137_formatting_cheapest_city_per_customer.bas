' Request: For each customer, shade the cheapest city's shipping cost in light green.
' Category: formatting
' Workbook: vba_shipping.xlsx
' Check: Fill("Sheet1","E2") = 13561798
' Check: Fill("Sheet1","B2") = -1
' Check: Fill("Sheet1","E5") = 13561798
' Check: Fill("Sheet1","A2") = -1
Sub Main()
    Dim r As Long, c As Long, lastRow As Long, lastCol As Long, best As Long
    lastRow = Cells(Rows.Count, 1).End(xlUp).Row
    lastCol = Cells(1, Columns.Count).End(xlToLeft).Column
    For r = 2 To lastRow
        best = 2
        For c = 3 To lastCol
            If Cells(r, c).Value < Cells(r, best).Value Then best = c
        Next c
        Cells(r, best).Interior.Color = RGB(198, 239, 206)
    Next r
End Sub
