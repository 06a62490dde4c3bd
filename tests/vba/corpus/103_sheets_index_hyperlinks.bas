' Request: Build an index sheet with a link to each sheet.
' Category: sheets
' Workbook: vba_pricing.xlsx
' Check: V("Contents","A1") = "Sheet1"
' Check: V("Contents","A2") = "Pricing Table"
' Check: InStr(Cell("Contents","A2").getTextFields().createEnumeration().nextElement().URL, "#") = 1
Sub Main()
    Dim idx As Worksheet, ws As Worksheet, r As Long
    Set idx = Worksheets.Add(Before:=Worksheets(1))
    idx.Name = "Contents"
    r = 1
    For Each ws In Worksheets
        If ws.Name <> idx.Name Then
            idx.Hyperlinks.Add Anchor:=idx.Cells(r, 1), Address:="", SubAddress:="'" & ws.Name & "'!A1", TextToDisplay:=ws.Name
            r = r + 1
        End If
    Next ws
End Sub
