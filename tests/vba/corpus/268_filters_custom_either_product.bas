' Request: Show only the Quad and Aspen sales.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 5)
' Check: Not RowHidden("Sheet1", 26)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 3)
Sub Main()
    ActiveSheet.Range("A1").AutoFilter Field:=6, Criteria1:="Quad", Operator:=xlOr, Criteria2:="Aspen"
End Sub
