' Request: Build a code from the rep initials and the row number in column H.
' Category: text
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H2") = "IP-001"
' Check: V("Sheet1","H11") = "CN-010"
Sub Main()
    Dim i As Long, n As String, sp As Long
    Range("H1").Value = "Code"
    For i = 2 To 11
        n = Trim(Cells(i, 1).Value)
        sp = InStr(n, " ")
        Cells(i, 8).Value = Left(n, 1) & Mid(n, sp + 1, 1) & "-" & Format(i - 1, "000")
    Next i
End Sub
