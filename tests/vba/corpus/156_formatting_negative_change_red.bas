' Request: Add a Change column and colour the change red where the stock lost value and green where it gained.
' Category: formatting
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","D1") = "Change"
' Check: FontColor("Sheet1","D2") = 32768
' Check: FontColor("Sheet1","D3") = 255
' Check: FontColor("Sheet1","D4") = 255
' Check: FontColor("Sheet1","D5") = 32768
' Check: FontColor("Sheet1","D6") = 32768
' Check: FontColor("Sheet1","D7") = 255
' Check: FontColor("Sheet1","D8") = 255
' Check: FontColor("Sheet1","D9") = 32768
' Check: FontColor("Sheet1","D10") = 255
' Check: FontColor("Sheet1","D11") = 32768
' Check: FontColor("Sheet1","D12") = 32768
' Check: FontColor("Sheet1","D13") = 32768
Sub Main()
    Dim ws As Worksheet, c As Range
    Set ws = ActiveSheet
    ws.Range("D1").Value = "Change"
    ws.Range("D2:D13").Formula = "=C2-B2"
    For Each c In ws.Range("D2:D13")
        If c.Value < 0 Then
            c.Font.Color = vbRed
        Else
            c.Font.Color = RGB(0, 128, 0)
        End If
    Next c
    ws.Range("D2:D13").NumberFormat = "0.00"
End Sub
