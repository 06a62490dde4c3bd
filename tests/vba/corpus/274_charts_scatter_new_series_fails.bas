' Request: Add a scatter chart of height against angle, built as a new series.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Expect failure: Series.XValues (set)
' Check: V("Sheet1","C2") <> ""
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(300, 10, 400, 260)
    co.Chart.ChartType = xlXYScatterSmooth
    With co.Chart.SeriesCollection.NewSeries
        .XValues = Range("A2:A38")
        .Values = Range("C2:C38")
        .Name = "=Sheet1!$C$1"
    End With
End Sub
