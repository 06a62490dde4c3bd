' Request: For the names in J2:J4 (Eric Minter, Jane Doe, Cleo Nixon) write their June sales in K, or #N/A if the rep isn't in the list.
' Category: error values
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","K2") = 353
' Check: V("Sheet1","K3") = "#ERR"
' Check: V("Sheet1","K4") = 472
Sub Main()
    Dim i As Long, m As Variant
    Range("J2:J4").Value = Application.Transpose(Array("Eric Minter", "Jane Doe", "Cleo Nixon"))
    For i = 2 To 4
        m = Application.Match(Cells(i, 10).Value, Range("A2:A11"), 0)
        If IsError(m) Then
            Cells(i, 11).Value = CVErr(xlErrNA)
        Else
            Cells(i, 11).Value = Range("G2:G11").Cells(m, 1).Value
        End If
    Next i
End Sub
