' Request: Chart the weekly sales as columns with a title, the legend at the bottom and the values on the bars.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartTitle("Sheet1") = "Weekly Sales"
' Check: LegendAtBottom("Sheet1")
' Check: FirstSeriesLabelled("Sheet1")
' Check: ChartKind("Sheet1") = "column"
Sub Main()
    Dim ch As Chart
    Set ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered, 250, 20, 420, 260).Chart
    ch.SetSourceData Source:=Range("A1:B11")
    ch.SetElement msoElementChartTitleAboveChart
    ch.ChartTitle.Text = "Weekly Sales"
    ch.SetElement msoElementLegendBottom
    ch.SetElement msoElementDataLabelOutSideEnd
End Sub
