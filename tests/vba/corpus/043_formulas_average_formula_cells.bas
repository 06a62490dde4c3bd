' Request: Put the average, minimum and maximum of each month under the table.
' Category: formulas
' Workbook: vba_salesrep.xlsx
' Check: Near(V("Sheet1","B13"), 485.2)
' Check: V("Sheet1","G14") = 175
' Check: V("Sheet1","G15") = 783
' Check: FX("Sheet1","D15") = "=MAX(D2:D11)"
Sub Main()
    Range("A13").Value = "Average"
    Range("A14").Value = "Min"
    Range("A15").Value = "Max"
    Range("B13:G13").Formula = "=AVERAGE(B2:B11)"
    Range("B14:G14").Formula = "=MIN(B2:B11)"
    Range("B15:G15").Formula = "=MAX(B2:B11)"
End Sub
