' Request: Show only the Quad, Sunset and Aspen sales.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 5)
' Check: Not RowHidden("Sheet1", 8)
' Check: Not RowHidden("Sheet1", 26)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 3)
' Check: RowHidden("Sheet1", 30)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filters><filter val=""Quad""/><filter val=""Sunset""/><filter val=""Aspen""/></filters>")
Sub Main()
    ActiveSheet.Range("A1:G30").AutoFilter Field:=6, Criteria1:=Array("Quad", "Sunset", "Aspen"), _
        Operator:=xlFilterValues
End Sub
