' Request: The chart should show COGS instead of sales: point its series at the COGS column.
' Category: charts
' Workbook: WeeklySales.xlsx
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$C$2:$C$11</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "$B$2:$B$11") = 0
' Check: V("Sheet1","E1") = "COGS"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(250, 20, 420, 250)
    co.Chart.ChartType = xlLineMarkers
    co.Chart.SetSourceData Source:=Range("A1:B11")
    With co.Chart.SeriesCollection(1)
        .Values = Range("C2:C11")
        .Name = "=Sheet1!$C$1"
    End With
    Range("E1").Value = co.Chart.SeriesCollection(1).Name
End Sub
