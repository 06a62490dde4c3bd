' Request: Fill Price with a lookup into the pricing table and Revenue as rolls times price.
' Category: formulas
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","C2") = 168
' Check: V("Sheet1","D2") = 540 * 168
' Check: V("Sheet1","C4") = 198
' Check: V("Sheet1","C12") = 152
' Check: FX("Sheet1","D26") = "=B26*C26"
Sub Main()
    With Worksheets("Sheet1")
        .Range("C2:C26").Formula = "=VLOOKUP(B2,'Pricing Table'!$A$2:$C$5,3,TRUE)"
        .Range("D2:D26").Formula = "=B2*C2"
    End With
End Sub
