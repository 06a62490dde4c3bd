' Request: Split the sales rep names into First and Last name columns.
' Category: text
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H2") = "Ivelisse"
' Check: V("Sheet1","I2") = "Peel"
' Check: V("Sheet1","I11") = "Nixon"
Sub Main()
    Dim i As Long, parts() As String
    Range("H1").Value = "First"
    Range("I1").Value = "Last"
    For i = 2 To 11
        parts = Split(Cells(i, 1).Value, " ")
        Cells(i, 8).Value = parts(0)
        Cells(i, 9).Value = parts(UBound(parts))
    Next i
End Sub
