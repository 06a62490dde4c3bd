' Request: Put thin borders around every cell of the sales rep table.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: HasBorder("Sheet1","A1")
' Check: HasBorder("Sheet1","G11")
' Check: HasBorder("Sheet1","D5")
' Check: Not HasBorder("Sheet1","H12")
Sub Main()
    ActiveSheet.Range("A1:G11").Borders.LineStyle = xlContinuous
End Sub
