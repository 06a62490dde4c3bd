' Request: In column H write "Hit" if a rep sold at least 3000 over the six months, else "Miss", using a formula.
' Category: formulas
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H2") = "Miss"
' Check: V("Sheet1","H3") = "Miss"
' Check: V("Sheet1","H4") = "Miss"
' Check: V("Sheet1","H5") = "Miss"
' Check: V("Sheet1","H6") = "Miss"
' Check: V("Sheet1","H7") = "Miss"
' Check: V("Sheet1","H8") = "Miss"
' Check: V("Sheet1","H9") = "Miss"
' Check: V("Sheet1","H10") = "Hit"
' Check: V("Sheet1","H11") = "Miss"
' Check: HasFormula("Sheet1","H2")
Sub Main()
    Dim i As Long
    For i = 2 To 11
        Cells(i, 8).Formula = "=IF(SUM(B" & i & ":G" & i & ")>=3000,""Hit"",""Miss"")"
    Next i
End Sub
