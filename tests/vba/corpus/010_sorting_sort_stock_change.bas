' Request: Compute the change of each stock in column D and sort by it, biggest gain first.
' Category: sorting
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","A2") = "D"
' Check: Near(V("Sheet1","D2"), 14.85)
' Check: V("Sheet1","A13") = "G"
' Check: Near(V("Sheet1","D13"), -13.95)
Sub Main()
    Dim i As Long
    Range("D1").Value = "Change"
    For i = 2 To 13
        Cells(i, 4).Value = Cells(i, 3).Value - Cells(i, 2).Value
    Next i
    Range("A1:D13").Sort Key1:=Range("D2"), Order1:=xlDescending, Header:=xlYes
End Sub
