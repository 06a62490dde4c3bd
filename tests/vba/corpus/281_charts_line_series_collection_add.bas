' Request: Make a line chart of sales and COGS by week using SeriesCollection.Add, with a title.
' Category: charts
' Workbook: WeeklySales.xlsx
' Check: InStr(ChartXml(), "<c:lineChart>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>") > 0 And InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$B$2:$B$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$C$2:$C$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$11</c:f>") > 0
' Check: InStr(ChartXml(), ">Sales and COGS<") > 0
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=250, Top:=20, Width:=420, Height:=250)
    With co.Chart
        .ChartType = xlLine
        .SeriesCollection.Add Source:=ActiveSheet.Range("A1:C11"), Rowcol:=xlColumns, SeriesLabels:=True, CategoryLabels:=True
        .HasTitle = True
        .ChartTitle.Text = "Sales and COGS"
    End With
End Sub
