' Request: Add a line chart of sales and COGS.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "com.sun.star.chart.LineDiagram"
Sub Main()
    With ActiveSheet.ChartObjects.Add(300, 10, 420, 260).Chart
        .ChartType = xlLine
        .SetSourceData Range("A1:C11")
    End With
End Sub
