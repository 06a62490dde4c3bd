' Request: Add a Contents sheet at the front listing every sheet name.
' Category: sheets
' Workbook: vba_pricing.xlsx
' Check: SheetList() = "Contents,Sheet1,Pricing Table"
' Check: V("Contents","A1") = "Sheet"
' Check: V("Contents","A2") = "Sheet1"
' Check: V("Contents","A3") = "Pricing Table"
Sub Main()
    Dim toc As Worksheet, ws As Worksheet, r As Long
    Set toc = Worksheets.Add(Before:=Worksheets(1))
    toc.Name = "Contents"
    toc.Range("A1").Value = "Sheet"
    r = 2
    For Each ws In ThisWorkbook.Worksheets
        If ws.Name <> toc.Name Then
            toc.Cells(r, 1).Value = ws.Name
            r = r + 1
        End If
    Next ws
End Sub
