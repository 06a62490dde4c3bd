' Request: Add data bars to the January column.
' Category: conditional formats
' Workbook: vba_salesrep.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
' Check: CondKind("Sheet1","B2:B11") = com.sun.star.sheet.ConditionEntryType.DATABAR
' Check: BarInfo("Sheet1","B2:B11") = "13012579;True;True;1:0;1:0"
Sub Main()
    Range("B2:B11").FormatConditions.AddDatabar
End Sub
