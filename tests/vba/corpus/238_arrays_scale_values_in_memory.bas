' Request: Increase every month's sales by 10% (round to whole numbers) working in memory.
' Category: arrays
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","B2") = 766
' Check: V("Sheet1","C2") = 462
' Check: V("Sheet1","D2") = 794
' Check: V("Sheet1","E2") = 471
' Check: V("Sheet1","F2") = 307
' Check: V("Sheet1","G2") = 384
' Check: V("Sheet1","B3") = 472
' Check: V("Sheet1","C3") = 461
' Check: V("Sheet1","D3") = 161
' Check: V("Sheet1","E3") = 278
' Check: V("Sheet1","F3") = 803
' Check: V("Sheet1","G3") = 520
' Check: V("Sheet1","B4") = 619
' Check: V("Sheet1","C4") = 358
' Check: V("Sheet1","D4") = 217
' Check: V("Sheet1","E4") = 252
' Check: V("Sheet1","F4") = 730
' Check: V("Sheet1","G4") = 303
Sub Main()
    Dim v As Variant, r As Long, c As Long
    v = Range("B2:G11").Value
    For r = LBound(v, 1) To UBound(v, 1)
        For c = LBound(v, 2) To UBound(v, 2)
            v(r, c) = Application.WorksheetFunction.Round(v(r, c) * 1.1, 0)
        Next c
    Next r
    Range("B2:G11").Value = v
End Sub
