' Request: Add three sheets North, South and West, each with a different tab colour.
' Category: sheets
' Workbook: vba_weekly.xlsx
' Check: SheetList() = "Sheet1,North,South,West"
' Check: TabColor("North") = 255
' Check: TabColor("South") = 65280
' Check: TabColor("West") = 16711680
Sub Main()
    Dim names As Variant, colours As Variant, i As Long, ws As Worksheet
    names = Array("North", "South", "West")
    colours = Array(RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255))
    For i = 0 To 2
        Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
        ws.Name = names(i)
        ws.Tab.Color = colours(i)
    Next i
End Sub
