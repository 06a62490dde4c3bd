' Request: Make the stocks that gained over the year bold and green.
' Category: formatting
' Workbook: vba_stocks.xlsx
' Check: Bold("Sheet1","A2") = (V("Sheet1","C2") > V("Sheet1","B2"))
' Check: Bold("Sheet1","C3") = (V("Sheet1","C3") > V("Sheet1","B3"))
' Check: Bold("Sheet1","A5") = (V("Sheet1","C5") > V("Sheet1","B5"))
' Check: Bold("Sheet1","B13") = (V("Sheet1","C13") > V("Sheet1","B13"))
' Check: Not Bold("Sheet1","A1")
Sub Main()
    Dim r As Long, gainers As Range
    For r = 2 To Cells(Rows.Count, 1).End(xlUp).Row
        If Cells(r, 3).Value > Cells(r, 2).Value Then
            If gainers Is Nothing Then
                Set gainers = Range(Cells(r, 1), Cells(r, 3))
            Else
                Set gainers = Union(gainers, Range(Cells(r, 1), Cells(r, 3)))
            End If
        End If
    Next r
    If Not gainers Is Nothing Then
        gainers.Font.Bold = True
        gainers.Font.Color = RGB(0, 128, 0)
    End If
End Sub
