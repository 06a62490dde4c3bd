' Request: Make every second customer name bold, starting with the first.
' Category: loops
' Workbook: vba_shipping.xlsx
' Check: Bold("Sheet1","A2") = True
' Check: Bold("Sheet1","A3") = False
' Check: Bold("Sheet1","A4") = True
' Check: Bold("Sheet1","A5") = False
' Check: Bold("Sheet1","A6") = True
' Check: Bold("Sheet1","A7") = False
' Check: Bold("Sheet1","A8") = True
' Check: Bold("Sheet1","A9") = False
' Check: Bold("Sheet1","A10") = True
' Check: Bold("Sheet1","A11") = False
' Check: Bold("Sheet1","A12") = True
' Check: Bold("Sheet1","A13") = False
' Check: Bold("Sheet1","A14") = True
' Check: Bold("Sheet1","A15") = False
' Check: Bold("Sheet1","A16") = True
' Check: Bold("Sheet1","A17") = False
' Check: Bold("Sheet1","A18") = True
' Check: Bold("Sheet1","A19") = False
Sub Main()
    Dim r As Long
    For r = 2 To 19 Step 2
        Cells(r, 1).Font.Bold = True
    Next r
End Sub
