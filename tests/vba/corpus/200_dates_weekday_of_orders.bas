' Request: Write the weekday name of each order date in column E.
' Category: dates
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","E2") = "Wednesday"
' Check: V("Sheet1","E3") = "Tuesday"
' Check: V("Sheet1","E4") = "Wednesday"
' Check: V("Sheet1","E5") = "Tuesday"
' Check: V("Sheet1","E6") = "Thursday"
' Check: V("Sheet1","E7") = "Friday"
' Check: V("Sheet1","E8") = "Thursday"
' Check: V("Sheet1","E9") = "Friday"
' Check: V("Sheet1","E10") = "Friday"
' Check: V("Sheet1","E11") = "Tuesday"
' Check: V("Sheet1","E12") = "Thursday"
' Check: V("Sheet1","E13") = "Wednesday"
' Check: V("Sheet1","E14") = "Tuesday"
' Check: V("Sheet1","E15") = "Wednesday"
' Check: V("Sheet1","E16") = "Wednesday"
' Check: V("Sheet1","E17") = "Thursday"
' Check: V("Sheet1","E18") = "Tuesday"
' Check: V("Sheet1","E19") = "Thursday"
' Check: V("Sheet1","E20") = "Friday"
' Check: V("Sheet1","E21") = "Tuesday"
' Check: V("Sheet1","E22") = "Wednesday"
' Check: V("Sheet1","E23") = "Friday"
' Check: V("Sheet1","E24") = "Wednesday"
' Check: V("Sheet1","E25") = "Friday"
' Check: V("Sheet1","E26") = "Friday"
Sub Main()
    Dim r As Long
    For r = 2 To 26
        Cells(r, 5).Value = WeekdayName(Weekday(Cells(r, 1).Value))
    Next r
End Sub
