' Request: Order the weeks from the best sales week to the worst.
' Category: sorting
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A2") = "Week 7"
' Check: V("Sheet1","A3") = "Week 2"
' Check: V("Sheet1","A4") = "Week 9"
' Check: V("Sheet1","A5") = "Week 3"
' Check: V("Sheet1","A6") = "Week 1"
' Check: V("Sheet1","A7") = "Week 6"
' Check: V("Sheet1","A8") = "Week 5"
' Check: V("Sheet1","A9") = "Week 8"
' Check: V("Sheet1","A10") = "Week 10"
' Check: V("Sheet1","A11") = "Week 4"
Sub Main()
    Dim ws As Worksheet
    Set ws = ActiveSheet
    ws.Sort.SortFields.Clear
    ws.Sort.SortFields.Add Key:=ws.Range("B2:B11"), Order:=xlDescending
    With ws.Sort
        .SetRange ws.Range("A1:C11")
        .Header = xlYes
        .Apply
    End With
End Sub
