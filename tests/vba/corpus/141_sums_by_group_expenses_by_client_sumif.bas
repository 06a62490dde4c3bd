' Request: Next to the expenses, build a little summary in H1:I4 with each client and their total subtotal using SUMIF formulas.
' Category: sums by group
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = "Client"
' Check: V("Sheet1","I1") = "Total"
' Check: V("Sheet1","H2") = "Client A"
' Check: V("Sheet1","H3") = "Client B"
' Check: V("Sheet1","H4") = "Company A"
' Check: V("Sheet1","H5") = "Company B"
' Check: V("Sheet1","I2") = 4649
' Check: V("Sheet1","I3") = 12458
' Check: V("Sheet1","I4") = 4458
' Check: V("Sheet1","I5") = 2017
' Check: HasFormula("Sheet1","I3")
Sub Main()
    Dim ws As Worksheet
    Dim clients As Variant, i As Long
    Set ws = ActiveSheet
    clients = Array("Client A", "Client B", "Company A", "Company B")
    ws.Range("H1").Value = "Client"
    ws.Range("I1").Value = "Total"
    For i = 0 To UBound(clients)
        ws.Cells(i + 2, "H").Value = clients(i)
        ws.Cells(i + 2, "I").Formula = "=SUMIF($B$2:$B$24,H" & i + 2 & ",$D$2:$D$24)"
    Next i
    ws.Range("H1:I1").Font.Bold = True
End Sub
