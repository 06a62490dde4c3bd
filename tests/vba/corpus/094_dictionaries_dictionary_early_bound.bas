' Request: Sum the units per product using a typed Dictionary and write them in I:J.
' Category: dictionaries
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Majestic"
' Check: V("Sheet1","J1") = 69
' Check: V("Sheet1","J5") = 38
Sub Main()
    Dim d As New Scripting.Dictionary
    Dim i As Long, k
    For i = 2 To 19
        d.Item(Cells(i, 4).Value) = d.Item(Cells(i, 4).Value) + Cells(i, 6).Value
    Next i
    i = 1
    For Each k In d
        Cells(i, 9).Value = k
        Cells(i, 10).Value = d(k)
        i = i + 1
    Next
End Sub
