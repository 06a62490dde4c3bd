' Request: Fill in the revenue as rolls times 168 and show data bars on it.
' Category: conditional formats
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","D2") = 90720
' Check: V("Sheet1","D3") = 60480
' Check: V("Sheet1","D4") = 2016
' Check: V("Sheet1","D5") = 78624
' Check: V("Sheet1","D6") = 8064
' Check: V("Sheet1","D7") = 14112
' Check: V("Sheet1","D8") = 90720
' Check: V("Sheet1","D9") = 82656
' Check: V("Sheet1","D10") = 34272
' Check: V("Sheet1","D11") = 68544
' Check: V("Sheet1","D12") = 131040
' Check: V("Sheet1","D13") = 74592
' Check: V("Sheet1","D14") = 72576
' Check: V("Sheet1","D15") = 76608
' Check: V("Sheet1","D16") = 129024
' Check: V("Sheet1","D17") = 88704
' Check: V("Sheet1","D18") = 104832
' Check: V("Sheet1","D19") = 62496
' Check: V("Sheet1","D20") = 98784
' Check: V("Sheet1","D21") = 84672
' Check: V("Sheet1","D22") = 84672
' Check: V("Sheet1","D23") = 110880
' Check: V("Sheet1","D24") = 78624
' Check: V("Sheet1","D25") = 82656
' Check: V("Sheet1","D26") = 34272
' Check: CondCount("Sheet1","D2:D26") = 1
' Check: CondKind("Sheet1","D2:D26") = com.sun.star.sheet.ConditionEntryType.DATABAR
Sub Main()
    Range("D2:D26").Formula = "=B2*168"
    Range("D2:D26").FormatConditions.AddDatabar
End Sub
