' Request: Put the reps' last names in column H.
' Category: text
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H1") = "Last name"
' Check: V("Sheet1","H2") = "Peel"
' Check: V("Sheet1","H3") = "Grooms"
' Check: V("Sheet1","H4") = "Flaherty"
' Check: V("Sheet1","H5") = "Fisk"
' Check: V("Sheet1","H6") = "Bolduc"
' Check: V("Sheet1","H7") = "Moyer"
' Check: V("Sheet1","H8") = "Minter"
' Check: V("Sheet1","H9") = "Dorn"
' Check: V("Sheet1","H10") = "Hussey"
' Check: V("Sheet1","H11") = "Nixon"
Sub Main()
    Dim i As Long, parts() As String
    Range("H1").Value = "Last name"
    For i = 2 To 11
        parts = Split(Cells(i, 1).Value, " ")
        Cells(i, 8).Value = parts(UBound(parts))
    Next i
End Sub
