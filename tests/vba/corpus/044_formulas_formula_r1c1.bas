' Request: Add a Change column with an R1C1 formula.
' Category: formulas
' Workbook: vba_stocks.xlsx
' Check: Near(V("Sheet1","D2"), 5.1)
' Check: FX("Sheet1","D13") = "=C13-B13"
Sub Main()
    Range("D1").Value = "Change"
    Range("D2:D13").FormulaR1C1 = "=RC[-1]-RC[-2]"
End Sub
