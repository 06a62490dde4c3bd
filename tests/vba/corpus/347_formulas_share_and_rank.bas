' Request: Show each week's share of all sales and its rank.
' Category: formulas
' Workbook: vba_weekly.xlsx
' Check: Cell("Sheet1","D2").getString() = "10.3%"
' Check: V("Sheet1","E2") = 5
' Check: V("Sheet1","E8") = 1
' Check: FX("Sheet1","D3") = "=B3/SUM($B$2:$B$11)"
' Check: PartHas("xl/styles.xml", "formatCode=""0.0%""")
Sub Main()
    Range("D1").Value = "Share"
    Range("E1").Value = "Rank"
    Range("D2:D11").Formula = "=B2/SUM($B$2:$B$11)"
    Range("D2:D11").NumberFormat = "0.0%"
    Range("E2:E11").Formula = "=RANK(B2,$B$2:$B$11)"
End Sub
