' Request: Write each rep invoice count and sales next to the data, with a dictionary of arrays.
' Category: dictionaries
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I2") = "Joe"
' Check: V("Sheet1","J2") = 6
' Check: V("Sheet1","K2") = 2733
' Check: V("Sheet1","J3") = 8
' Check: V("Sheet1","K4") = 1545
Sub Main()
    Dim d As Object, i As Long, rep As String, a As Variant, k, r As Long
    Set d = CreateObject("Scripting.Dictionary")
    For i = 2 To 19
        rep = Cells(i, 3).Value
        If d.Exists(rep) Then
            a = d(rep)
        Else
            a = Array(0, 0)
        End If
        a(0) = a(0) + 1
        a(1) = a(1) + Cells(i, 7).Value
        d(rep) = a
    Next i
    r = 2
    For Each k In d.Keys
        Cells(r, 9).Value = k
        Cells(r, 10).Value = d(k)(0)
        Cells(r, 11).Value = d(k)(1)
        r = r + 1
    Next k
End Sub
