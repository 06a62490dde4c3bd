' Request: Write the weekday of each pricing date in column E.
' Category: dates
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","E2") = "Wednesday"
' Check: V("Sheet1","E3") = "Tuesday"
Sub Main()
    Dim i As Long
    Worksheets("Sheet1").Range("E1").Value = "Weekday"
    For i = 2 To 26
        Worksheets("Sheet1").Cells(i, 5).Value = WeekdayName(Weekday(Worksheets("Sheet1").Cells(i, 1).Value))
    Next i
End Sub
