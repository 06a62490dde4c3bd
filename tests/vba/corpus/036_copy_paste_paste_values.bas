' Request: Replace the SUM formulas I add with their values only.
' Category: copy/paste
' Workbook: vba_weekly.xlsx
' Check: Not HasFormula("Sheet1","D2")
' Check: Near(V("Sheet1","D2"), 92808 - 81230.8227540488)
' Check: Near(V("Sheet1","D11"), 79359 - 50690.0578094836)
Sub Main()
    Range("D2:D11").Formula = "=B2-C2"
    Range("D2:D11").Copy
    Range("D2:D11").PasteSpecial Paste:=xlPasteValues
    Application.CutCopyMode = False
    Range("D1").Value = "Profit"
End Sub
