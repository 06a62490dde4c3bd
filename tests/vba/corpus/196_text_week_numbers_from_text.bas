' Request: Extract the week number from "Week 1" etc. into column D as a number.
' Category: text
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","D2") = 1
' Check: V("Sheet1","D3") = 2
' Check: V("Sheet1","D4") = 3
' Check: V("Sheet1","D5") = 4
' Check: V("Sheet1","D6") = 5
' Check: V("Sheet1","D7") = 6
' Check: V("Sheet1","D8") = 7
' Check: V("Sheet1","D9") = 8
' Check: V("Sheet1","D10") = 9
' Check: V("Sheet1","D11") = 10
Sub Main()
    Dim r As Long
    For r = 2 To 11
        Cells(r, 4).Value = CLng(Trim(Replace(Cells(r, 1).Value, "Week", "")))
    Next r
End Sub
