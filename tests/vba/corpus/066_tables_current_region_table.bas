' Request: Format the current region as a simple banded table with borders.
' Category: tables
' Workbook: vba_stocks.xlsx
' Check: HasBorder("Sheet1","C13")
' Check: Bold("Sheet1","B1")
' Check: Fill("Sheet1","A2") = RGB(221, 235, 247)
' Check: Fill("Sheet1","A3") = -1
Sub Main()
    Dim rng As Range, r As Long
    Set rng = Range("A1").CurrentRegion
    rng.Borders.LineStyle = xlContinuous
    rng.Rows(1).Font.Bold = True
    For r = 2 To rng.Rows.Count Step 2
        rng.Rows(r).Interior.Color = RGB(221, 235, 247)
    Next r
End Sub
