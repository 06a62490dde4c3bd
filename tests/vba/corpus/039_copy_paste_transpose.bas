' Request: Transpose the weekly sales table onto a new sheet.
' Category: copy/paste
' Workbook: vba_weekly.xlsx
' Check: V("Transposed","A1") = "Week"
' Check: V("Transposed","B1") = "Week 1"
' Check: V("Transposed","K2") = 79359
' Check: V("Transposed","A3") = "COGS"
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets(1))
    ws.Name = "Transposed"
    Worksheets("Sheet1").Range("A1:C11").Copy
    ws.Range("A1").PasteSpecial Paste:=xlPasteAll, Transpose:=True
    Application.CutCopyMode = False
End Sub
