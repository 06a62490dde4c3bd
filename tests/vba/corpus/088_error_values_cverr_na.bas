' Request: Mark stocks that lost value with #N/A in column D, others with the gain.
' Category: error values
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","D3") = "#ERR"
' Check: Near(V("Sheet1","D2"), 5.1)
' Check: V("Sheet1","D8") = "#ERR"
Sub Main()
    Dim i As Long
    For i = 2 To 13
        If Cells(i, 3).Value < Cells(i, 2).Value Then
            Cells(i, 4).Value = CVErr(xlErrNA)
        Else
            Cells(i, 4).Value = Cells(i, 3).Value - Cells(i, 2).Value
        End If
    Next i
End Sub
