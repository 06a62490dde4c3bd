' Request: Make the header bold with a fill, then copy that formatting to row 20 where I'll add another header.
' Category: copy/paste
' Workbook: vba_invoices.xlsx
' Check: Bold("Sheet1","A20")
' Check: Fill("Sheet1","G20") = 14599344
' Check: IsEmpty(V("Sheet1","A20"))
Sub Main()
    With Range("A1:G1")
        .Font.Bold = True
        .Interior.Color = RGB(176, 196, 222)
    End With
    Range("A1:G1").Copy
    Range("A20").PasteSpecial Paste:=xlPasteFormats
    Application.CutCopyMode = False
End Sub
