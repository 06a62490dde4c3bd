' Request: List the unique products in column I.
' Category: dictionaries
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Majestic"
' Check: V("Sheet1","I2") = "Quad"
' Check: V("Sheet1","I5") = "Bellen"
' Check: V("Sheet1","J1") = 5
Sub Main()
    Dim d As Object, i As Long, k As Variant, r As Long
    Set d = CreateObject("Scripting.Dictionary")
    For i = 2 To 19
        If Not d.Exists(Cells(i, 4).Value) Then d.Add Cells(i, 4).Value, 1
    Next i
    r = 1
    For Each k In d.Keys
        Cells(r, 9).Value = k
        r = r + 1
    Next k
    Range("J1").Value = d.Count
End Sub
