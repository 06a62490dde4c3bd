' Request: Mark each week as "Good" when sales exceed 90000, otherwise "Low", with a formula.
' Category: formulas
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","D2") = "Good"
' Check: V("Sheet1","D5") = "Low"
' Check: V("Sheet1","D8") = "Good"
' Check: FX("Sheet1","D11") = "=IF(B11>90000,""Good"",""Low"")"
Sub Main()
    Range("D1").Value = "Rating"
    Range("D2:D11").Value = "=IF(B2>90000,""Good"",""Low"")"
End Sub
