' Request: Set the whole table to Arial 11 and the header to size 12.
' Category: formatting
' Workbook: vba_weekly.xlsx
' Check: Cell("Sheet1","B5").CharFontName = "Arial"
' Check: Cell("Sheet1","B5").CharHeight = 11
' Check: Cell("Sheet1","A1").CharHeight = 12
Sub Main()
    With ActiveSheet.UsedRange.Font
        .Name = "Arial"
        .Size = 11
    End With
    ActiveSheet.Range("A1:C1").Font.Size = 12
End Sub
