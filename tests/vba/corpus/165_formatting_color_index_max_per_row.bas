' Request: For each rep, highlight their best month in yellow.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: Fill("Sheet1","D2") = 65535
' Check: Fill("Sheet1","F3") = 65535
' Check: Fill("Sheet1","F4") = 65535
' Check: Fill("Sheet1","B5") = 65535
' Check: Fill("Sheet1","B6") = 65535
' Check: Fill("Sheet1","G7") = 65535
' Check: Fill("Sheet1","C8") = 65535
' Check: Fill("Sheet1","F9") = 65535
' Check: Fill("Sheet1","C10") = 65535
' Check: Fill("Sheet1","E11") = 65535
' Check: Fill("Sheet1","F2") = -1
' Check: Fill("Sheet1","D3") = -1
' Check: Fill("Sheet1","D4") = -1
' Check: Fill("Sheet1","D5") = -1
' Check: Fill("Sheet1","E6") = -1
' Check: Fill("Sheet1","B7") = -1
' Check: Fill("Sheet1","B8") = -1
' Check: Fill("Sheet1","B9") = -1
' Check: Fill("Sheet1","G10") = -1
' Check: Fill("Sheet1","D11") = -1
Sub Main()
    Dim r As Long, c As Long, best As Long
    For r = 2 To 11
        best = 2
        For c = 3 To 7
            If Cells(r, c).Value > Cells(r, best).Value Then best = c
        Next c
        Cells(r, best).Interior.ColorIndex = 6
    Next r
End Sub
