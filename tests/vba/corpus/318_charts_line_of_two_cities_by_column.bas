' Request: Compare the last two cost columns per city in a line chart.
' Category: charts
' Workbook: vba_shipping.xlsx
' Check: InStr(ChartXml(), "<c:lineChart>") > 0
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$19</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$D$2:$D$19</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$E$2:$E$19</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$E$1</c:f>") > 0
Sub Main()
    Dim src As Range, co As ChartObject
    Set src = Application.Union(Range("A1:A19"), Range("D1:E19"))
    Set co = ActiveSheet.ChartObjects.Add(360, 20, 420, 260)
    co.Chart.ChartType = xlLine
    co.Chart.SetSourceData Source:=src, PlotBy:=xlColumns
End Sub
