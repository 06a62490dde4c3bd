' Request: Under the stock list add rows with the average, minimum and maximum of both value columns.
' Category: formulas
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","A15") = "Average"
' Check: V("Sheet1","A16") = "Minimum"
' Check: V("Sheet1","A17") = "Maximum"
' Check: Near(V("Sheet1","B15"), 97.79433333333334)
' Check: Near(V("Sheet1","C16"), 85.901)
' Check: Near(V("Sheet1","C17"), 110.7522)
' Check: HasFormula("Sheet1","B17")
Sub Main()
    Dim labels As Variant, funcs As Variant, i As Long
    labels = Array("Average", "Minimum", "Maximum")
    funcs = Array("AVERAGE", "MIN", "MAX")
    For i = 0 To 2
        Cells(15 + i, 1).Value = labels(i)
        Range(Cells(15 + i, 2), Cells(15 + i, 3)).Formula = "=" & funcs(i) & "(B$2:B$13)"
    Next i
End Sub
