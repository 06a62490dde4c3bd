' Request: Plot height against angle as an XY scatter, leaving out the range column.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "Sheet1!$B$") = 0
Sub Main()
    Dim ws As Worksheet, ch As ChartObject
    Set ws = ActiveSheet
    Set ch = ws.ChartObjects.Add(300, 10, 400, 260)
    With ch.Chart
        .ChartType = xlXYScatter
        .SetSourceData Source:=Union(ws.Range("A1:A38"), ws.Range("C1:C38"))
        .HasTitle = True
        .ChartTitle.Text = "Height (m) by angle"
    End With
End Sub
