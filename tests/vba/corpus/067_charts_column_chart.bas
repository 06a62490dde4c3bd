' Request: Chart the weekly sales as a clustered column chart.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: ChartTitle("Sheet1") = "Weekly Sales"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=250, Top:=20, Width:=400, Height:=250)
    co.Chart.SetSourceData Source:=Range("A1:B11")
    co.Chart.ChartType = xlColumnClustered
    co.Chart.HasTitle = True
    co.Chart.ChartTitle.Text = "Weekly Sales"
End Sub
