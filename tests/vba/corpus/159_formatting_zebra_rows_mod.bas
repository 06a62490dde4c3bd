' Request: Shade every other row of the rep table light grey so it's easier to read.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: Fill("Sheet1","A2") = 15132390
' Check: Fill("Sheet1","A3") = -1
' Check: Fill("Sheet1","A4") = 15132390
' Check: Fill("Sheet1","A5") = -1
' Check: Fill("Sheet1","A6") = 15132390
' Check: Fill("Sheet1","A7") = -1
' Check: Fill("Sheet1","A8") = 15132390
' Check: Fill("Sheet1","A9") = -1
' Check: Fill("Sheet1","A10") = 15132390
' Check: Fill("Sheet1","A11") = -1
' Check: Fill("Sheet1","G4") = 15132390
' Check: Fill("Sheet1","H4") = -1
Sub Main()
    Dim r As Long
    For r = 2 To 11
        If r Mod 2 = 0 Then
            Range(Cells(r, 1), Cells(r, 7)).Interior.Color = RGB(230, 230, 230)
        End If
    Next r
End Sub
