' Request: Show the web site sales above $60.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: Not RowHidden("Sheet1", 5)
' Check: Not RowHidden("Sheet1", 29)
' Check: RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 9)
' Check: RowHidden("Sheet1", 12)
' Check: PartHas("xl/worksheets/sheet1.xml", "<customFilter operator=""greaterThan"" val=""60""/>")
Sub Main()
    Dim rng As Range
    Set rng = Worksheets("Sheet1").Range("A1:G30")
    rng.AutoFilter Field:=5, Criteria1:="Web Site Sales"
    rng.AutoFilter Field:=7, Criteria1:=">60"
End Sub
