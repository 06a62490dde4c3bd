' Request: Keep the header row and the first five columns in view while scrolling.
' Category: windows
' Workbook: SummerSales.xlsx
' Check: Panes() = "frozen 1x5"
' Check: PartHas("xl/worksheets/sheet1.xml", "topLeftCell=""F2""")
Sub Main()
    Worksheets("Sheet1").Activate
    With ActiveWindow
        .SplitRow = 1: .SplitColumn = 5: .FreezePanes = True
    End With
End Sub
