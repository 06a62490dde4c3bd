' Request: Draw a line chart of weekly sales and COGS, 420 by 250 points, next to the data.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "com.sun.star.chart.LineDiagram"
' Check: ChartPlace("Sheet1") Like "*,420,250"
' Check: ChartTitle("Sheet1") = "Sales and COGS"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Range("E2").Left, Range("E2").Top, 300, 200)
    With co.Chart
        .SetSourceData Source:=Range("A1:C11")
        .ChartType = xlLine
        .HasTitle = True
        .ChartTitle.Text = "Sales and COGS"
    End With
    co.Width = 420
    co.Height = 250
End Sub
