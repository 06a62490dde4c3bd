' Request: Add a margin column D = (sales - COGS) / sales, showing "n/a" if anything goes wrong.
' Category: error values
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","D1") = "Margin"
' Check: Near(V("Sheet1","D2"), 0.1247433114165934)
' Check: Near(V("Sheet1","D3"), 0.6822196814678638)
' Check: Near(V("Sheet1","D4"), 0.8862370513033728)
' Check: Near(V("Sheet1","D5"), 0.08501088175922865)
' Check: Near(V("Sheet1","D6"), 0.6032304890697807)
' Check: Near(V("Sheet1","D7"), 0.6993572739226379)
' Check: Near(V("Sheet1","D8"), 0.33853996247551726)
' Check: Near(V("Sheet1","D9"), 0.252537048894478)
' Check: Near(V("Sheet1","D10"), 0.963300707742513)
' Check: Near(V("Sheet1","D11"), 0.3612563438364445)
' Check: HasFormula("Sheet1","D2")
Sub Main()
    Range("D1").Value = "Margin"
    Range("D2:D11").Formula = "=IFERROR((B2-C2)/B2,""n/a"")"
    Range("D2:D11").NumberFormat = "0.0%"
End Sub
