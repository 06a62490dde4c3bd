' Request: In H1 count how many Meals expenses Client B had, with a COUNTIFS formula.
' Category: formulas
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = 2
' Check: HasFormula("Sheet1","H1")
Sub Main()
    Range("H1").Formula = "=COUNTIFS(B:B,""Client B"",C:C,""Meals"")"
End Sub
