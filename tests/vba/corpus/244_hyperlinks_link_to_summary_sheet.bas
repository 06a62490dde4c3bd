' Request: Add a Summary sheet and a link in H1 of Sheet1 that jumps to it.
' Category: hyperlinks
' Workbook: vba_invoices.xlsx
' Check: HasSheet("Summary")
' Check: V("Sheet1","H1") = "Go to summary"
' Check: Cell("Sheet1","H1").getTextFields().getCount() = 1 Or InStr(Cell("Sheet1","H1").getString(), "summary") > 0
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets("Sheet1"))
    ws.Name = "Summary"
    Worksheets("Sheet1").Hyperlinks.Add Anchor:=Worksheets("Sheet1").Range("H1"), Address:="", SubAddress:="'Summary'!A1", TextToDisplay:="Go to summary"
End Sub
