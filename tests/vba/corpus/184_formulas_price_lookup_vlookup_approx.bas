' Request: Look up the price per roll from the Pricing Table for each order and compute the revenue.
' Category: formulas
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","C2") = 168
' Check: V("Sheet1","C3") = 168
' Check: V("Sheet1","C4") = 198
' Check: V("Sheet1","C5") = 168
' Check: V("Sheet1","C6") = 198
' Check: V("Sheet1","C7") = 198
' Check: V("Sheet1","C8") = 168
' Check: V("Sheet1","C9") = 168
' Check: V("Sheet1","C10") = 187
' Check: V("Sheet1","C11") = 168
' Check: V("Sheet1","C12") = 152
' Check: V("Sheet1","C13") = 168
' Check: V("Sheet1","C14") = 168
' Check: V("Sheet1","C15") = 168
' Check: V("Sheet1","C16") = 152
' Check: V("Sheet1","C17") = 168
' Check: V("Sheet1","C18") = 152
' Check: V("Sheet1","C19") = 168
' Check: V("Sheet1","C20") = 152
' Check: V("Sheet1","C21") = 168
' Check: V("Sheet1","C22") = 168
' Check: V("Sheet1","C23") = 152
' Check: V("Sheet1","C24") = 168
' Check: V("Sheet1","C25") = 168
' Check: V("Sheet1","C26") = 187
' Check: V("Sheet1","D2") = 90720
' Check: V("Sheet1","D3") = 60480
' Check: V("Sheet1","D4") = 2376
' Check: V("Sheet1","D5") = 78624
' Check: V("Sheet1","D6") = 9504
' Check: V("Sheet1","D7") = 16632
' Check: V("Sheet1","D8") = 90720
' Check: V("Sheet1","D9") = 82656
' Check: V("Sheet1","D10") = 38148
' Check: V("Sheet1","D11") = 68544
' Check: V("Sheet1","D12") = 118560
' Check: V("Sheet1","D13") = 74592
' Check: V("Sheet1","D14") = 72576
' Check: V("Sheet1","D15") = 76608
' Check: V("Sheet1","D16") = 116736
' Check: V("Sheet1","D17") = 88704
' Check: V("Sheet1","D18") = 94848
' Check: V("Sheet1","D19") = 62496
' Check: V("Sheet1","D20") = 89376
' Check: V("Sheet1","D21") = 84672
' Check: V("Sheet1","D22") = 84672
' Check: V("Sheet1","D23") = 100320
' Check: V("Sheet1","D24") = 78624
' Check: V("Sheet1","D25") = 82656
' Check: V("Sheet1","D26") = 38148
Sub Main()
    With Worksheets("Sheet1")
        .Range("C2:C26").Formula = "=VLOOKUP(B2,'Pricing Table'!$A$2:$C$5,3,TRUE)"
        .Range("D2:D26").Formula = "=B2*C2"
    End With
End Sub
