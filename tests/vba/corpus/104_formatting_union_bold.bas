' Request: Make the Rep and Sales columns of the invoice table bold at once.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: Bold("Sheet1","C2")
' Check: Bold("Sheet1","G19")
' Check: Not Bold("Sheet1","D2")
Sub Main()
    Union(Range("C2:C19"), Range("G2:G19")).Font.Bold = True
End Sub
