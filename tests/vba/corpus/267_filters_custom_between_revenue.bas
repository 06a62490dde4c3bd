' Request: Filter the sales to revenues between $50 and $100.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 4)
' Check: Not RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 3)
' Check: RowHidden("Sheet1", 26)
' Check: SheetFiltered("Sheet1")
Sub Main()
    With Worksheets("Sheet1")
        .Range("A1:G30").AutoFilter Field:=7, Criteria1:=">=50", Operator:=xlAnd, Criteria2:="<=100"
    End With
End Sub
