' Request: Chart height against angle as a smooth scatter line without markers, with axis titles.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:smooth val=""1""/>") > 0
' Check: InStr(ChartXml(), "<c:symbol val=""none""/>") > 0
' Check: InStr(ChartXml(), ">Angle (degrees)<") > 0 And InStr(ChartXml(), ">Height (m)<") > 0
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(300, 10, 400, 260)
    With co.Chart
        .ChartType = xlXYScatterSmoothNoMarkers
        With .SeriesCollection.NewSeries
            .Name = "=Sheet1!$C$1"
            .XValues = "=Sheet1!$A$2:$A$38"
            .Values = "=Sheet1!$C$2:$C$38"
            .MarkerStyle = xlMarkerStyleNone
            .Smooth = True
        End With
        .Axes(xlCategory).HasTitle = True
        .Axes(xlCategory).AxisTitle.Text = "Angle (degrees)"
        .Axes(xlValue).HasTitle = True
        .Axes(xlValue).AxisTitle.Text = "Height (m)"
    End With
End Sub
