' Request: Split each rep's name into first and last name, last names in capitals.
' Category: text
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H1") = "First" And V("Sheet1","I1") = "Last"
' Check: V("Sheet1","H2") = "Ivelisse" And V("Sheet1","I2") = "PEEL"
' Check: V("Sheet1","H11") = "Cleo" And V("Sheet1","I11") = "NIXON"
Sub Main()
    Dim r As Long, parts() As String
    Range("H1").Value = "First"
    Range("I1").Value = "Last"
    For r = 2 To Cells(Rows.Count, 1).End(xlUp).Row
        parts = Split(Trim(Cells(r, 1).Value), " ")
        Cells(r, 8).Value = parts(0)
        Cells(r, 9).Value = UCase(parts(UBound(parts)))
    Next r
End Sub
