' Request: Add three sheets named North, South and West after the data.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: SheetList() = "Sheet1,North,South,West"
Sub Main()
    Dim names, i As Long, ws As Worksheet
    names = Array("North", "South", "West")
    For i = 0 To 2
        Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
        ws.Name = names(i)
    Next i
End Sub
