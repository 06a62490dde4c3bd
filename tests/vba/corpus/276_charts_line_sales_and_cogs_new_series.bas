' Request: Build a line chart of weekly sales and COGS one series at a time, with the weeks along the bottom and axis titles.
' Category: charts
' Workbook: WeeklySales.xlsx
' Check: InStr(ChartXml(), "<c:lineChart>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>") > 0 And InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$B$2:$B$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$C$2:$C$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$11</c:f>") > 0
' Check: InStr(ChartXml(), ">Week<") > 0 And InStr(ChartXml(), ">Amount<") > 0
' Check: V("Sheet1","E1") = 2
Sub Main()
    Dim ws As Worksheet, co As ChartObject, s As Series, col As Long
    Set ws = ActiveSheet
    Set co = ws.ChartObjects.Add(Left:=250, Top:=20, Width:=420, Height:=250)
    co.Chart.ChartType = xlLine
    For col = 2 To 3
        Set s = co.Chart.SeriesCollection.NewSeries
        s.Name = "=Sheet1!" & ws.Cells(1, col).Address
        s.Values = ws.Range(ws.Cells(2, col), ws.Cells(11, col))
        s.XValues = ws.Range("A2:A11")
    Next col
    co.Chart.Axes(xlCategory).HasTitle = True
    co.Chart.Axes(xlCategory).AxisTitle.Text = "Week"
    co.Chart.Axes(xlValue).HasTitle = True
    co.Chart.Axes(xlValue).AxisTitle.Text = "Amount"
    ws.Range("E1").Value = co.Chart.SeriesCollection.Count
End Sub
