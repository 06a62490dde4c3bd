' Request: Fill in the tax at 8% of the subtotal and the total for every expense.
' Category: formulas
' Workbook: vba_expenses.xlsx
' Check: FX("Sheet1","E2") = "=D2*0.08"
' Check: FX("Sheet1","E24") = "=D24*0.08"
' Check: FX("Sheet1","F24") = "=D24+E24"
' Check: Near(V("Sheet1","F2"), 338.04)
' Check: IsEmpty(V("Sheet1","E25"))
Sub Main()
    Dim lastRow As Long
    lastRow = Cells(Rows.Count, "D").End(xlUp).Row
    Range("E2:E" & lastRow).Formula = "=D2*0.08"
    Range("F2:F" & lastRow).Formula = "=D2+E2"
End Sub
