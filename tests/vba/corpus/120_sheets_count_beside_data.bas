' Request: Show how many invoices there are, two columns to the right of the list.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Invoices"
' Check: V("Sheet1","I2") = 18
' Check: IsEmpty(V("Sheet1","H1"))
Sub Main()
    Dim col As Long, lastRow As Long
    col = Cells(1, Columns.Count).End(xlToLeft).Column + 2
    lastRow = Range("A1").End(xlDown).Row
    Cells(1, col).Value = "Invoices"
    Cells(2, col).Value = lastRow - 1
End Sub
