' Request: Chart weekly sales and COGS as a line chart with circle markers, thicker lines and axis titles.
' Category: charts
' Workbook: WeeklySales.xlsx
' Check: InStr(ChartXml(), "<c:lineChart>") > 0
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$B$2:$B$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$C$2:$C$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:symbol val=""circle""/>") > 0
' Check: InStr(ChartXml(), ">Week<") > 0 And InStr(ChartXml(), ">Amount ($)<") > 0
' Check: V("Sheet1","E1") = "2 series"
Sub Main()
    Dim co As ChartObject, s As Series
    Set co = ActiveSheet.ChartObjects.Add(Left:=250, Top:=20, Width:=420, Height:=250)
    With co.Chart
        .ChartType = xlLineMarkers
        .SetSourceData Source:=Range("A1:C11")
        For Each s In .SeriesCollection
            s.MarkerStyle = xlMarkerStyleCircle
            s.Format.Line.Weight = 2.25
        Next s
        .Axes(xlCategory).HasTitle = True
        .Axes(xlCategory).AxisTitle.Text = "Week"
        .Axes(xlValue).HasTitle = True
        .Axes(xlValue).AxisTitle.Text = "Amount ($)"
        Range("E1").Value = .SeriesCollection.Count & " series"
    End With
End Sub
