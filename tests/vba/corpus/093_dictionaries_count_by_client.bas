' Request: Count the expenses per client and write client and count in H:I.
' Category: dictionaries
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = "Client A"
' Check: V("Sheet1","I1") = 7
' Check: V("Sheet1","H2") = "Company A"
' Check: V("Sheet1","I2") = 5
' Check: V("Sheet1","H3") = "Client B"
' Check: V("Sheet1","I3") = 8
' Check: V("Sheet1","I4") = 3
Sub Main()
    Dim counts As Object, i As Long, keys As Variant, items As Variant
    Set counts = CreateObject("Scripting.Dictionary")
    For i = 2 To 24
        counts(Cells(i, 2).Value) = counts(Cells(i, 2).Value) + 1
    Next i
    keys = counts.Keys
    items = counts.Items
    For i = 0 To counts.Count - 1
        Cells(i + 1, 8).Value = keys(i)
        Cells(i + 1, 9).Value = items(i)
    Next i
End Sub
