' Request: Make a scatter chart of range against angle with a title.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Expect failure: Chart.SetSourceData on an XY scatter chart
' Check: V("Sheet1","C2") <> ""
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(300, 10, 400, 260)
    With co.Chart
        .ChartType = xlXYScatter
        .SetSourceData Source:=Range("A1:B38")
        .HasTitle = True
        .ChartTitle.Text = "Height by angle"
    End With
End Sub
