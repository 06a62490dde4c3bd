' Request: Add a Share column D with each week's share of total sales as a percentage.
' Category: formulas
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","D1") = "Share"
' Check: Near(V("Sheet1","D2"), 0.10292044868560403)
' Check: Near(V("Sheet1","D3"), 0.11504360988971384)
' Check: Near(V("Sheet1","D4"), 0.10294262790478462)
' Check: Near(V("Sheet1","D5"), 0.06213730045633743)
' Check: Near(V("Sheet1","D6"), 0.09280339785637846)
' Check: Near(V("Sheet1","D7"), 0.0989980537735169)
' Check: Near(V("Sheet1","D8"), 0.13366306439181808)
' Check: Near(V("Sheet1","D9"), 0.09067308385408292)
' Check: Near(V("Sheet1","D10"), 0.1128123804401466)
' Check: Near(V("Sheet1","D11"), 0.08800603274761712)
' Check: NumFmt("Sheet1","D2") = "0.0%"
Sub Main()
    Range("D1").Value = "Share"
    Range("D2:D11").FormulaR1C1 = "=RC[-2]/SUM(R2C2:R11C2)"
    Range("D2:D11").NumberFormat = "0.0%"
End Sub
