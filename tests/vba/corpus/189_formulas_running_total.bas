' Request: Add a running total of sales in column D.
' Category: formulas
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","D1") = "Running total"
' Check: V("Sheet1","D2") = 92808
' Check: V("Sheet1","D3") = 196548
' Check: V("Sheet1","D4") = 289376
' Check: V("Sheet1","D5") = 345408
' Check: V("Sheet1","D6") = 429093
' Check: V("Sheet1","D7") = 518364
' Check: V("Sheet1","D8") = 638894
' Check: V("Sheet1","D9") = 720658
' Check: V("Sheet1","D10") = 822386
' Check: V("Sheet1","D11") = 901745
Sub Main()
    Range("D1").Value = "Running total"
    Range("D2").Formula = "=B2"
    Range("D3:D11").Formula = "=D2+B3"
End Sub
