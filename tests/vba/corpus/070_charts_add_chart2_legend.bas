' Request: Insert a column chart of the stock values with a legend at the bottom and axis titles.
' Category: charts
' Workbook: vba_stocks.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: LegendAtBottom("Sheet1")
' Check: ValueAxisTitle("Sheet1") = "Value"
Sub Main()
    Dim shp As Shape
    Set shp = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered, 250, 20, 450, 260)
    With shp.Chart
        .SetSourceData Source:=Range("A1:C13")
        .HasLegend = True
        .Legend.Position = xlLegendPositionBottom
        .Axes(xlValue).HasTitle = True
        .Axes(xlValue).AxisTitle.Text = "Value"
    End With
End Sub
