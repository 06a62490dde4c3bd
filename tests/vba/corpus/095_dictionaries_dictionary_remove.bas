' Request: Keep a dictionary of reps, drop "Moe" and list the rest.
' Category: dictionaries
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Joe"
' Check: V("Sheet1","I2") = "Chin"
' Check: IsEmpty(V("Sheet1","I3"))
Sub Main()
    Dim d As Object, i As Long, k
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = vbTextCompare
    For i = 2 To 19
        d(Cells(i, 3).Value) = 1
    Next i
    If d.Exists("MOE") Then d.Remove "moe"
    i = 1
    For Each k In d.Keys
        Cells(i, 9).Value = k
        i = i + 1
    Next k
End Sub
