' Request: Plot range against launch angle as a smoothed scatter with diamond markers, a quadratic trend line with R squared, and axis titles.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$B$2:$B$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:symbol val=""diamond""/>") > 0
' Check: InStr(ChartXml(), "<c:smooth val=""1""/>") > 0
' Check: InStr(ChartXml(), "<c:trendlineType val=""poly""/>") > 0 And InStr(ChartXml(), "<c:order val=""2""/>") > 0
' Check: InStr(ChartXml(), "<c:dispRSqr val=""1""/>") > 0
' Check: InStr(ChartXml(), ">Angle (degrees)<") > 0 And InStr(ChartXml(), ">Range (m)<") > 0
Sub Main()
    Dim ch As Chart
    Set ch = ActiveSheet.ChartObjects.Add(300, 10, 400, 260).Chart
    ch.SetSourceData Source:=ActiveSheet.Range("A1:B38")
    ch.ChartType = xlXYScatter
    With ch.SeriesCollection(1)
        .MarkerStyle = xlMarkerStyleDiamond
        .Smooth = True
        .Trendlines.Add Type:=xlPolynomial, Order:=2, DisplayRSquared:=True
    End With
    With ch.Axes(xlCategory)
        .HasTitle = True
        .AxisTitle.Text = "Angle (degrees)"
    End With
    With ch.Axes(xlValue)
        .HasTitle = True
        .AxisTitle.Text = "Range (m)"
    End With
End Sub
