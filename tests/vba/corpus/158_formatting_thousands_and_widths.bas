' Request: Format the sales and COGS with thousands separators and no decimals, and fit the columns.
' Category: formatting
' Workbook: vba_weekly.xlsx
' Check: NumFmt("Sheet1","B2") = "#,##0"
' Check: NumFmt("Sheet1","C11") = "#,##0"
' Check: V("Sheet1","C2") > 81230
Sub Main()
    Dim ws As Worksheet
    Set ws = ThisWorkbook.Sheets(1)
    ws.Range("B2:C11").NumberFormat = "#,##0"
    ws.Columns("A:C").AutoFit
End Sub
