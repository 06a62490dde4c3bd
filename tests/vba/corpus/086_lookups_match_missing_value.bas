' Request: Write the Match result for a missing customer directly into a cell.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","H1") = "#ERR"
Sub Main()
    Range("H1").Value = Application.Match("Nowhere", Range("A1:A19"), 0)
End Sub
