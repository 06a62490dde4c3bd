' Request: Make the header row of the sales rep sheet bold and centred, across every month column.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: Bold("Sheet1","A1")
' Check: Bold("Sheet1","G1")
' Check: Not Bold("Sheet1","H1")
' Check: HAlign("Sheet1","G1") = 2
Sub Main()
    Dim lastCol As Long
    lastCol = Cells(1, Columns.Count).End(xlToLeft).Column
    With Range(Cells(1, 1), Cells(1, lastCol))
        .Font.Bold = True
        .HorizontalAlignment = xlCenter
    End With
End Sub
