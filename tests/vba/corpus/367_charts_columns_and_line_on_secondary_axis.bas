' Request: Chart sales as columns and COGS as a line with markers on a second axis, with titles.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: InStr(ChartXml(), "<c:barChart>") > 0 And InStr(ChartXml(), "<c:lineChart>") > 0
' Check: UBound(Split(ChartXml(), "<c:valAx>")) = 2
' Check: ChartTitle("Sheet1") = "Sales and COGS"
' Check: InStr(ChartXml(), ">COGS</a:t>") > 0
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=250, Top:=20, Width:=450, Height:=260)
    With co.Chart
        .ChartType = xlColumnClustered
        .SetSourceData Source:=Range("A1:C11")
        .SeriesCollection(2).ChartType = xlLineMarkers
        .SeriesCollection(2).AxisGroup = xlSecondary
        .HasTitle = True
        .ChartTitle.Text = "Sales and COGS"
        .Axes(xlValue, xlSecondary).HasTitle = True
        .Axes(xlValue, xlSecondary).AxisTitle.Text = "COGS"
    End With
End Sub
