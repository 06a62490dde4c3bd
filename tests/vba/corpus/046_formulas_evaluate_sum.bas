' Request: Write the total of all sales into J1 using Evaluate.
' Category: formulas
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","J1") = 7071
Sub Main()
    Range("I1").Value = "Total"
    Range("J1").Value = Evaluate("SUM(G2:G19)")
End Sub
