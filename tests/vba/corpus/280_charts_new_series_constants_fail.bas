' Request: Add a target line of 500 for every week to a new chart.
' Category: charts
' Workbook: WeeklySales.xlsx
' Expect failure: Series.Values (set) with constants
' Check: V("Sheet1","B2") <> ""
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(250, 20, 420, 250)
    co.Chart.ChartType = xlLine
    With co.Chart.SeriesCollection.NewSeries
        .Name = "=Sheet1!$B$1"
        .Values = Array(500, 500, 500, 500, 500, 500, 500, 500, 500, 500)
    End With
End Sub
