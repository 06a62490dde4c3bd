' Request: Make a bar chart comparing each stock's January and December values, legend at the bottom.
' Category: charts
' Workbook: vba_stocks.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "bar"
' Check: LegendAtBottom("Sheet1")
Sub Main()
    With ActiveSheet.Shapes.AddChart2(216, xlBarClustered).Chart
        .SetSourceData Source:=ActiveSheet.Range("A1:C13")
        .HasLegend = True
        .Legend.Position = xlLegendPositionBottom
    End With
End Sub
