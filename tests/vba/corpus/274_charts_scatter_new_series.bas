' Request: Add a scatter chart of height against angle, built as a new series.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "<c:smooth val=""1""/>") > 0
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
