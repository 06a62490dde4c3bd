' Request: Add a Total row under the weeks and make the header row and the total row bold with a grey fill.
' Category: formatting
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A12") = "Total"
' Check: V("Sheet1","B12") = 901745
' Check: Bold("Sheet1","A1")
' Check: Bold("Sheet1","C12")
' Check: Fill("Sheet1","B12") = 14277081
' Check: Fill("Sheet1","B5") = -1
Sub Main()
    Dim target As Range
    Range("A12").Value = "Total"
    Range("B12").Formula = "=SUM(B2:B11)"
    Range("C12").Formula = "=SUM(C2:C11)"
    Set target = Union(Range("A1:C1"), Range("A12:C12"))
    target.Font.Bold = True
    target.Interior.Color = RGB(217, 217, 217)
End Sub
