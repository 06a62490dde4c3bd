' Request: Make a horizontal bar chart of shipping to Seattle with data labels.
' Category: charts
' Workbook: vba_shipping.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "bar"
' Check: FirstSeriesLabelled("Sheet1")
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(320, 20, 400, 300)
    With co.Chart
        .ChartType = xlBarClustered
        .SetSourceData Range("A1:B19")
        .SeriesCollection(1).HasDataLabels = True
    End With
End Sub
