' Request: For each customer, write the name of the cheapest city to ship from in column F.
' Category: formulas
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","F1") = "Cheapest"
' Check: V("Sheet1","F2") = "Oakland"
' Check: V("Sheet1","F3") = "Oakland"
' Check: V("Sheet1","F4") = "Oakland"
' Check: V("Sheet1","F5") = "Oakland"
' Check: V("Sheet1","F6") = "Birmingham"
' Check: V("Sheet1","F7") = "Oakland"
' Check: V("Sheet1","F8") = "Oakland"
' Check: V("Sheet1","F9") = "Oakland"
' Check: V("Sheet1","F10") = "Oakland"
' Check: V("Sheet1","F11") = "Oakland"
' Check: V("Sheet1","F12") = "Oakland"
' Check: V("Sheet1","F13") = "Oakland"
' Check: V("Sheet1","F14") = "Oakland"
' Check: V("Sheet1","F15") = "Oakland"
' Check: V("Sheet1","F16") = "Oakland"
' Check: V("Sheet1","F17") = "Oakland"
' Check: V("Sheet1","F18") = "Oakland"
' Check: V("Sheet1","F19") = "Oakland"
Sub Main()
    Dim r As Long
    Range("F1").Value = "Cheapest"
    For r = 2 To 19
        Cells(r, 6).Formula = "=INDEX($B$1:$E$1,MATCH(MIN(B" & r & ":E" & r & "),B" & r & ":E" & r & ",0))"
    Next r
End Sub
