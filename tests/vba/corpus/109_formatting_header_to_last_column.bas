' Request: Make the header row bold with a light grey fill, across all the filled columns.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: Bold("Sheet1","A1")
' Check: Bold("Sheet1","G1")
' Check: Fill("Sheet1","G1") = 14277081
' Check: Not Bold("Sheet1","H1")
' Check: Fill("Sheet1","H1") = -1
Sub Main()
    Dim ws As Worksheet, lastCol As Long
    Set ws = ThisWorkbook.Worksheets("Sheet1")
    lastCol = ws.Cells(1, ws.Columns.Count).End(xlToLeft).Column
    With ws.Range(ws.Cells(1, 1), ws.Cells(1, lastCol))
        .Font.Bold = True
        .Interior.Color = RGB(217, 217, 217)
    End With
End Sub
