' Request: Collect the order sizes over 500 rolls and list them in column F.
' Category: arrays
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","F1") = 540
' Check: V("Sheet1","F2") = 540
' Check: V("Sheet1","F3") = 780
' Check: V("Sheet1","F4") = 768
' Check: V("Sheet1","F5") = 528
' Check: V("Sheet1","F6") = 624
' Check: V("Sheet1","F7") = 588
' Check: V("Sheet1","F8") = 504
' Check: V("Sheet1","F9") = 504
' Check: V("Sheet1","F10") = 660
Sub Main()
    Dim big As New Collection, i As Long, item As Variant, r As Long
    For i = 2 To 26
        If Cells(i, 2).Value > 500 Then big.Add Cells(i, 2).Value
    Next i
    r = 1
    For Each item In big
        Cells(r, 6).Value = item
        r = r + 1
    Next item
End Sub
