' Request: Filter the invoices to show only Joe's rows.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: RowHidden("Sheet1", 3)
' Check: Not RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 15)
' Check: RowHidden("Sheet1", 9)
Sub Main()
    Worksheets("Sheet1").Range("A1:G19").AutoFilter Field:=3, Criteria1:="Joe"
End Sub
