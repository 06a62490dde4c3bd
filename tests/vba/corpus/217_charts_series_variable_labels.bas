' Request: Chart the weekly sales as columns and label each column with its value above it.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: Labels("Sheet1") Like "1;*"
Sub Main()
    Dim co As ChartObject, s As Series
    Set co = ActiveSheet.ChartObjects.Add(300, 10, 450, 260)
    co.Chart.SetSourceData Source:=Range("A1:B11")
    co.Chart.ChartType = xlColumnClustered
    Set s = co.Chart.SeriesCollection(1)
    s.HasDataLabels = True
    s.DataLabels.Position = xlLabelPositionOutsideEnd
End Sub
