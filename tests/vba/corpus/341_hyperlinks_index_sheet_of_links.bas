' Request: Add an Index sheet at the front with a link to every other sheet.
' Category: hyperlinks
' Workbook: vba_pricing.xlsx
' Check: SheetList() = "Index,Sheet1,Pricing Table"
' Check: V("Index","A1") = "Sheets"
' Check: V("Index","A2") = "Sheet1"
' Check: V("Index","A3") = "Pricing Table"
' Check: PartHas("xl/worksheets/sheet1.xml", "location=""&apos;Pricing Table&apos;!A1""") Or PartHas("xl/worksheets/sheet1.xml", "location=""'Pricing Table'!A1""")
' Check: PartHas("xl/worksheets/sheet1.xml", "tooltip=""Go to Pricing Table""")
' Check: Bold("Index","A1")
Sub Main()
    Dim idx As Worksheet, ws As Worksheet, r As Long
    Set idx = Worksheets.Add(Before:=Worksheets(1))
    idx.Name = "Index"
    idx.Range("A1").Value = "Sheets"
    idx.Range("A1").Font.Bold = True
    r = 2
    For Each ws In ThisWorkbook.Worksheets
        If ws.Name <> idx.Name Then
            idx.Hyperlinks.Add Anchor:=idx.Cells(r, 1), Address:="", SubAddress:="'" & ws.Name & "'!A1", _
                TextToDisplay:=ws.Name, ScreenTip:="Go to " & ws.Name
            r = r + 1
        End If
    Next ws
    idx.Columns("A").AutoFit
End Sub
