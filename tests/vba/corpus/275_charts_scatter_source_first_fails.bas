' Request: Make a scatter chart of range against angle with a title.
' Category: charts
' Workbook: XYScatterPlot.xlsx
' Check: V("Sheet1","C2") <> ""
' Check: ChartTitle("Sheet1") = "Height by angle"
' Check: InStr(ChartXml(), "<c:scatterChart>") > 0
' Check: InStr(ChartXml(), "<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:yVal><c:numRef><c:f>Sheet1!$B$2:$B$38</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>") > 0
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
