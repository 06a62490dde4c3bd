' Request: Put the total of the amounts two rows under the last invoice.
' Category: formulas
' Workbook: vba_invoices.xlsx
' Check: FX("Sheet1","G21") = "=SUM(G2:G19)"
' Check: Near(V("Sheet1","G21"), 7071)
' Check: IsEmpty(V("Sheet1","G20"))
' Check: V("Sheet1","F21") = "Total"
Sub Main()
    Dim lastRow As Long
    lastRow = Cells(Rows.Count, "G").End(xlUp).Row
    Cells(lastRow + 2, "F").Value = "Total"
    Cells(lastRow + 2, "G").Formula = "=SUM(G2:G" & lastRow & ")"
End Sub
