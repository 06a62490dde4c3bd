' Request: Work out each stock's gain in column D and sort the list so the biggest gain is on top.
' Category: sorting
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","D1") = "Gain"
' Check: V("Sheet1","A2") = "D"
' Check: V("Sheet1","A3") = "K"
' Check: V("Sheet1","A4") = "E"
' Check: V("Sheet1","A5") = "H"
' Check: V("Sheet1","A6") = "A"
' Check: V("Sheet1","A7") = "L"
' Check: V("Sheet1","A8") = "J"
' Check: V("Sheet1","A9") = "F"
' Check: V("Sheet1","A10") = "C"
' Check: V("Sheet1","A11") = "I"
' Check: V("Sheet1","A12") = "B"
' Check: V("Sheet1","A13") = "G"
' Check: Near(V("Sheet1","D2"), 14.850000000000009)
' Check: Near(V("Sheet1","D3"), 11.549999999999997)
' Check: Near(V("Sheet1","D4"), 11.099999999999994)
Sub Main()
    Dim ws As Worksheet, lastRow As Long, i As Long
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, "A").End(xlUp).Row
    ws.Range("D1").Value = "Gain"
    For i = 2 To lastRow
        ws.Cells(i, 4).Value = ws.Cells(i, 3).Value - ws.Cells(i, 2).Value
    Next i
    ws.Range("A1:D" & lastRow).Sort Key1:=ws.Range("D1"), Order1:=xlDescending, Header:=xlYes
End Sub
