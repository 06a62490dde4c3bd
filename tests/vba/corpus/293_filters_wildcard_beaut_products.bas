' Request: Show the sales of every "Beaut" product.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 4)
' Check: Not RowHidden("Sheet1", 7)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 30)
Sub Main()
    ActiveSheet.Range("A1:G30").AutoFilter Field:=6, Criteria1:="=*Beaut*"
End Sub
