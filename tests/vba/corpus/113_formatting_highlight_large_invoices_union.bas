' Request: Highlight in yellow the amount of every invoice over 500.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: Fill("Sheet1","G2") = IIf(V("Sheet1","G2") > 500, 65535, -1)
' Check: Fill("Sheet1","G5") = IIf(V("Sheet1","G5") > 500, 65535, -1)
' Check: Fill("Sheet1","G9") = IIf(V("Sheet1","G9") > 500, 65535, -1)
' Check: Fill("Sheet1","G13") = IIf(V("Sheet1","G13") > 500, 65535, -1)
' Check: Fill("Sheet1","G19") = IIf(V("Sheet1","G19") > 500, 65535, -1)
' Check: Fill("Sheet1","F2") = -1
Sub Main()
    Dim ws As Worksheet, lastRow As Long, r As Long, hits As Range
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, "G").End(xlUp).Row
    For r = 2 To lastRow
        If ws.Cells(r, "G").Value > 500 Then
            If hits Is Nothing Then
                Set hits = ws.Cells(r, "G")
            Else
                Set hits = Union(hits, ws.Cells(r, "G"))
            End If
        End If
    Next r
    If Not hits Is Nothing Then hits.Interior.Color = vbYellow
End Sub
