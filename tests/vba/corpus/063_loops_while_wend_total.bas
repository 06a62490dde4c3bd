' Request: Add Jan to Jun per rep into column H with a While loop.
' Category: loops
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H2") = 2894
' Check: V("Sheet1","H11") = 2468
Sub Main()
    Dim r As Long, c As Long, t As Double
    Range("H1").Value = "Total"
    r = 2
    While Cells(r, 1).Value <> ""
        t = 0
        For c = 2 To 7: t = t + Cells(r, c).Value: Next c
        Cells(r, 8).Value = t
        r = r + 1
    Wend
End Sub
