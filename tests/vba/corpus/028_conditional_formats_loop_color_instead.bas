' Request: Colour each negative stock change red using a loop.
' Category: conditional formats
' Workbook: vba_stocks.xlsx
' Check: FontColor("Sheet1","D3") = RGB(255, 0, 0)
' Check: FontColor("Sheet1","D2") = RGB(0, 128, 0)
' Check: FontColor("Sheet1","D8") = RGB(255, 0, 0)
' Check: Near(V("Sheet1","D2"), 5.1)
Sub Main()
    Dim i As Long, change As Double
    Range("D1").Value = "Change"
    For i = 2 To 13
        change = Cells(i, 3).Value - Cells(i, 2).Value
        Cells(i, 4).Value = change
        If change < 0 Then
            Cells(i, 4).Font.Color = vbRed
        Else
            Cells(i, 4).Font.Color = RGB(0, 128, 0)
        End If
    Next i
End Sub
