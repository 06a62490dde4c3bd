' Request: Put thin borders round every cell of the expense list.
' Category: formatting
' Workbook: vba_expenses.xlsx
' Check: HasBorder("Sheet1","A1")
' Check: HasBorder("Sheet1","F24")
' Check: Not HasBorder("Sheet1","G24")
' Check: Not HasBorder("Sheet1","A25")
Sub Main()
    Dim lastRow As Long, lastCol As Long
    lastRow = Cells(Rows.Count, 1).End(xlUp).Row
    lastCol = Cells(1, Columns.Count).End(xlToLeft).Column
    Range(Cells(1, 1), Cells(lastRow, lastCol)).Borders.LineStyle = xlContinuous
End Sub
