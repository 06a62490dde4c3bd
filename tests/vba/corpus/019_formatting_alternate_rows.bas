' Request: Shade every other row of the shipping table light grey.
' Category: formatting
' Workbook: vba_shipping.xlsx
' Check: Fill("Sheet1","A2") = RGB(242, 242, 242)
' Check: Fill("Sheet1","E4") = RGB(242, 242, 242)
' Check: Fill("Sheet1","A3") = -1
Sub Main()
    Dim r As Long
    For r = 2 To 19
        If r Mod 2 = 0 Then
            Range(Cells(r, 1), Cells(r, 5)).Interior.Color = RGB(242, 242, 242)
        End If
    Next r
End Sub
