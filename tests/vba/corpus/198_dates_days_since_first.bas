' Request: In column G put how many days each expense came after the first one.
' Category: dates
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","G2") = 0
' Check: V("Sheet1","G3") = 0
' Check: V("Sheet1","G4") = 4
' Check: V("Sheet1","G5") = 5
' Check: V("Sheet1","G6") = 6
' Check: V("Sheet1","G7") = 7
' Check: V("Sheet1","G8") = 8
' Check: V("Sheet1","G9") = 9
' Check: V("Sheet1","G10") = 10
' Check: V("Sheet1","G11") = 11
' Check: V("Sheet1","G12") = 12
' Check: V("Sheet1","G13") = 13
' Check: V("Sheet1","G14") = 14
' Check: V("Sheet1","G15") = 15
' Check: V("Sheet1","G16") = 16
' Check: V("Sheet1","G17") = 17
' Check: V("Sheet1","G18") = 18
' Check: V("Sheet1","G19") = 19
' Check: V("Sheet1","G20") = 20
' Check: V("Sheet1","G21") = 21
' Check: V("Sheet1","G22") = 22
' Check: V("Sheet1","G23") = 23
' Check: V("Sheet1","G24") = 24
Sub Main()
    Dim first As Date, i As Long
    first = Range("A2").Value
    For i = 2 To 24
        Cells(i, 7).Value = DateDiff("d", first, Cells(i, 1).Value)
    Next i
End Sub
