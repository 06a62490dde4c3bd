' Request: Add a ratio column with IFERROR so empty tax gives 0.
' Category: error values
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","G2") = 0
' Check: FX("Sheet1","G24") = "=IFERROR(E24/D24,0)"
Sub Main()
    Range("G1").Value = "Tax ratio"
    Range("G2:G24").Formula = "=IFERROR(E2/D2,0)"
End Sub
