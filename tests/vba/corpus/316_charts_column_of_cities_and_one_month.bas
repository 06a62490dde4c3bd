' Request: Chart each customer city's costs in the third column as a column chart.
' Category: charts
' Workbook: vba_shipping.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$19</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$C$2:$C$19</c:f>") > 0
' Check: InStr(ChartXml(), "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>") > 0
' Check: InStr(ChartXml(), "Sheet1!$B$") = 0
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=360, Top:=20, Width:=420, Height:=260)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=Range("A1:A19,C1:C19")
    co.Chart.HasTitle = True
    co.Chart.ChartTitle.Text = "Costs by city"
End Sub
