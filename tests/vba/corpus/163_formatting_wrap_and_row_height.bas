' Request: Wrap the header texts, make the header row 30 high and align them at the top.
' Category: formatting
' Workbook: vba_stocks.xlsx
' Check: Cell("Sheet1","B1").IsTextWrapped
' Check: Abs(Sh("Sheet1").getRows().getByIndex(0).Height - 1058) < 20
Sub Main()
    With Rows(1)
        .WrapText = True
        .RowHeight = 30
        .VerticalAlignment = xlTop
    End With
End Sub
