' Request: Divide sales by units safely, writing 0 where it fails.
' Category: error values
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H2") = 30
' Check: V("Sheet1","H19") = 22
Sub Main()
    Dim i As Long, v As Double
    Range("H1").Value = "Unit price"
    For i = 2 To 19
        On Error Resume Next
        v = 0
        v = Cells(i, 7).Value / Cells(i, 6).Value
        On Error GoTo 0
        Cells(i, 8).Value = v
    Next i
End Sub
