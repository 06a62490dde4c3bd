' Request: Make a line chart of sales and COGS by week titled "Weekly Sales vs COGS" to the right of the data.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartTitle("Sheet1") = "Weekly Sales vs COGS"
' Check: ChartKind("Sheet1") = "com.sun.star.chart.LineDiagram"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=Range("E2").Left, Top:=Range("E2").Top, Width:=420, Height:=250)
    With co.Chart
        .ChartType = xlLine
        .SetSourceData Source:=Range("A1:C11")
        .HasTitle = True
        .ChartTitle.Text = "Weekly Sales vs COGS"
    End With
End Sub
