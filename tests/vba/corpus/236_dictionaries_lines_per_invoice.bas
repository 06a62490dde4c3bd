' Request: Count the lines of each invoice number and write invoice and count in I:J.
' Category: dictionaries
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I2") = 10500
' Check: V("Sheet1","I3") = 10501
' Check: V("Sheet1","I4") = 10502
' Check: V("Sheet1","I5") = 10503
' Check: V("Sheet1","I6") = 10504
' Check: V("Sheet1","I7") = 10505
' Check: V("Sheet1","J2") = 1
' Check: V("Sheet1","J3") = 4
' Check: V("Sheet1","J4") = 2
' Check: V("Sheet1","J5") = 4
' Check: V("Sheet1","J6") = 2
' Check: V("Sheet1","J7") = 5
Sub Main()
    Dim counts As New Scripting.Dictionary
    Dim i As Long, key As Variant, r As Long
    For i = 2 To 19
        key = Cells(i, 1).Value
        counts(key) = counts(key) + 1
    Next i
    Range("I1:J1").Value = Array("Invoice", "Lines")
    r = 2
    For Each key In counts.Keys
        Cells(r, 9).Value = key
        Cells(r, 10).Value = counts(key)
        r = r + 1
    Next key
End Sub
