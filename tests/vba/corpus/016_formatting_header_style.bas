' Request: Make the header row bold with a dark blue fill and white text, and autofit the columns.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: Bold("Sheet1","A1")
' Check: Bold("Sheet1","G1")
' Check: Fill("Sheet1","C1") = RGB(31, 78, 121)
' Check: FontColor("Sheet1","C1") = RGB(255, 255, 255)
' Check: Not Bold("Sheet1","A2")
Sub Main()
    With Worksheets("Sheet1").Range("A1:G1")
        .Font.Bold = True
        .Interior.Color = RGB(31, 78, 121)
        .Font.Color = RGB(255, 255, 255)
    End With
    Worksheets("Sheet1").Columns("A:G").AutoFit
End Sub
