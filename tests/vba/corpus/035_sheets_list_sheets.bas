' Request: Write the names of all sheets into a new "Index" sheet.
' Category: sheets
' Workbook: vba_pricing.xlsx
' Check: SheetList() = "Index,Sheet1,Pricing Table"
' Check: V("Index","A1") = "Index"
' Check: V("Index","A3") = "Pricing Table"
Sub Main()
    Dim idx As Worksheet, ws As Worksheet, r As Long
    Set idx = Worksheets.Add(Before:=Worksheets(1))
    idx.Name = "Index"
    r = 1
    For Each ws In ThisWorkbook.Worksheets
        idx.Cells(r, 1).Value = ws.Name
        r = r + 1
    Next ws
End Sub
