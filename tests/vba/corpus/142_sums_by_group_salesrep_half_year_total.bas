' Request: Add a column H with each rep's total for the six months, headed "Total".
' Category: sums by group
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H1") = "Total"
' Check: V("Sheet1","H2") = 2894
' Check: V("Sheet1","H3") = 2450
' Check: V("Sheet1","H4") = 2253
' Check: V("Sheet1","H5") = 2648
' Check: V("Sheet1","H6") = 2439
' Check: V("Sheet1","H7") = 2952
' Check: V("Sheet1","H8") = 2481
' Check: V("Sheet1","H9") = 2574
' Check: V("Sheet1","H10") = 3000
' Check: V("Sheet1","H11") = 2468
' Check: HasFormula("Sheet1","H2")
' Check: IsEmpty(V("Sheet1","H12"))
Sub Main()
    Dim ws As Worksheet, lastRow As Long
    Set ws = Worksheets("Sheet1")
    lastRow = ws.Cells(ws.Rows.Count, "A").End(xlUp).Row
    ws.Range("H1").Value = "Total"
    ws.Range("H2:H" & lastRow).Formula = "=SUM(B2:G2)"
    ws.Range("H1").Font.Bold = True
End Sub
