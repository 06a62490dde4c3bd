' Request: Format the invoice dates as yyyy-mm-dd.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: NumFmt("Sheet1","B2") = "yyyy-mm-dd"
' Check: V("Sheet1","B2") = 40688
Sub Main()
    Range("B2:B19").NumberFormat = "yyyy-mm-dd"
End Sub
