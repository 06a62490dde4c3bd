' Request: Make a label in column F like "Chandler: 766" with the customer and the Oakland cost.
' Category: text
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","F2") = "Chandler: 766"
' Check: V("Sheet1","F3") = "Glendale: 744"
' Check: V("Sheet1","F4") = "Mesa: 758"
' Check: V("Sheet1","F5") = "Scottsdale: 754"
' Check: V("Sheet1","F6") = "Little Rock: 1955"
' Check: V("Sheet1","F7") = "Antioch: 36"
' Check: V("Sheet1","F8") = "Berkeley: 4"
' Check: V("Sheet1","F9") = "Chula Vista: 499"
' Check: V("Sheet1","F10") = "Concord: 25"
' Check: V("Sheet1","F11") = "Daly City: 21"
' Check: V("Sheet1","F12") = "Fairfield: 41"
' Check: V("Sheet1","F13") = "Hayward: 20"
' Check: V("Sheet1","F14") = "Huntington Beach: 404"
' Check: V("Sheet1","F15") = "Long Beach: 398"
' Check: V("Sheet1","F16") = "Modesto: 82"
' Check: V("Sheet1","F17") = "Santa Clara: 44"
' Check: V("Sheet1","F18") = "Sunnyvale: 44"
' Check: V("Sheet1","F19") = "Thousand Oaks: 385"
Sub Main()
    Dim r As Long
    For r = 2 To 19
        Cells(r, 6).Value = Cells(r, 1).Value & ": " & Cells(r, 5).Value
    Next r
End Sub
