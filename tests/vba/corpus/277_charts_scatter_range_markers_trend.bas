' Request: Plot range against launch angle as a scatter with circle markers and a polynomial trend line, built from a new series.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$B$2:$B$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>") > 0
' Check: InStr(ChartXml(), "<c:symbol val=""circle""/>") > 0
' Check: InStr(ChartXml(), "<c:trendlineType val=""poly""/>") > 0 And InStr(ChartXml(), "<c:order val=""2""/>") > 0
' Check: InStr(ChartXml(), "<c:dispEq val=""1""/>") > 0
Sub Main()
    Dim ch As Chart, s As Series
    Set ch = ActiveSheet.ChartObjects.Add(300, 10, 400, 260).Chart
    ch.ChartType = xlXYScatter
    Set s = ch.SeriesCollection.NewSeries
    With s
        .Name = "=Sheet1!$B$1"
        .XValues = ActiveSheet.Range("A2:A38")
        .Values = ActiveSheet.Range("B2:B38")
        .MarkerStyle = xlMarkerStyleCircle
        .MarkerSize = 6
    End With
    s.Trendlines.Add Type:=xlPolynomial, Order:=2, DisplayEquation:=True
End Sub
