' Request: Add data bars to the January column.
' Category: conditional formats
' Workbook: vba_salesrep.xlsx
' Expect failure: AddDatabar
' Check: CondCount("Sheet1","B2:B11") = 1
Sub Main()
    Range("B2:B11").FormatConditions.AddDatabar
End Sub
