' Request: Find the rep with the highest June sales and write their name and amount in I1:J1.
' Category: loops
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","I1") = "Naoma Moyer"
' Check: V("Sheet1","J1") = 783
Sub Main()
    Dim r As Long, best As Double, who As String
    For r = 2 To Cells(Rows.Count, 1).End(xlUp).Row
        If Cells(r, 7).Value > best Then
            best = Cells(r, 7).Value
            who = Cells(r, 1).Value
        End If
    Next r
    Range("I1").Value = who
    Range("J1").Value = best
End Sub
