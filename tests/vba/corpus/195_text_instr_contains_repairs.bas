' Request: Put "yes" in column G for expenses whose account mentions "Repair".
' Category: text
' Workbook: vba_expenses.xlsx
' Check: IsEmpty(V("Sheet1","G2"))
' Check: IsEmpty(V("Sheet1","G3"))
' Check: V("Sheet1","G4") = "yes"
' Check: IsEmpty(V("Sheet1","G5"))
' Check: IsEmpty(V("Sheet1","G6"))
' Check: V("Sheet1","G7") = "yes"
' Check: IsEmpty(V("Sheet1","G8"))
' Check: IsEmpty(V("Sheet1","G9"))
' Check: IsEmpty(V("Sheet1","G10"))
' Check: IsEmpty(V("Sheet1","G11"))
' Check: V("Sheet1","G12") = "yes"
' Check: IsEmpty(V("Sheet1","G13"))
' Check: IsEmpty(V("Sheet1","G14"))
' Check: IsEmpty(V("Sheet1","G15"))
' Check: IsEmpty(V("Sheet1","G16"))
' Check: IsEmpty(V("Sheet1","G17"))
' Check: IsEmpty(V("Sheet1","G18"))
' Check: IsEmpty(V("Sheet1","G19"))
' Check: V("Sheet1","G20") = "yes"
' Check: IsEmpty(V("Sheet1","G21"))
' Check: IsEmpty(V("Sheet1","G22"))
' Check: IsEmpty(V("Sheet1","G23"))
' Check: IsEmpty(V("Sheet1","G24"))
Sub Main()
    Dim i As Long
    For i = 2 To 24
        If InStr(1, Cells(i, 3).Value, "repair", vbTextCompare) > 0 Then
            Cells(i, 7).Value = "yes"
        End If
    Next i
End Sub
