' Request: Delete every invoice row that belongs to Chin.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: CountOf("Sheet1","C2:C19","Chin") = 0
' Check: CountOf("Sheet1","C2:C19","Joe") > 0
' Check: Near(ColSum("Sheet1","G2:G19"), 5526)
' Check: V("Sheet1","A1") = "Invoice No."
Sub Main()
    Dim ws As Worksheet, r As Long, doomed As Range
    Set ws = Worksheets("Sheet1")
    For r = 2 To ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
        If ws.Cells(r, 3).Value = "Chin" Then
            If doomed Is Nothing Then Set doomed = ws.Rows(r) Else Set doomed = Union(doomed, ws.Rows(r))
        End If
    Next r
    If Not doomed Is Nothing Then doomed.EntireRow.Delete
End Sub
