' Request: Format the Price and Sales columns as currency with two decimals.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: NumFmt("Sheet1","E2") = "$#,##0.00"
' Check: NumFmt("Sheet1","G19") = "$#,##0.00"
' Check: NumFmt("Sheet1","F2") <> "$#,##0.00"
Sub Main()
    Worksheets("Sheet1").Range("E2:E19,G2:G19").NumberFormat = "$#,##0.00"
End Sub
