' Request: Fill the Total column of the expense report with Subtotal plus 8% tax.
' Category: formulas
' Workbook: vba_expenses.xlsx
' Check: Near(V("Sheet1","E2"), 25.04)
' Check: Near(V("Sheet1","F24"), 1285 * 1.08)
' Check: FX("Sheet1","F10") = "=D10+E10"
Sub Main()
    Range("E2:E24").Formula = "=D2*0.08"
    Range("F2:F24").Formula = "=D2+E2"
End Sub
