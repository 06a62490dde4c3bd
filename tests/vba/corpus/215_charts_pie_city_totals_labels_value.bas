' Request: Total each city's shipping costs in row 21 and show them in a pie chart with value labels.
' Category: charts
' Workbook: vba_shipping.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: V("Sheet1","B21") = 19978
' Check: FirstSeriesLabelled("Sheet1")
' Check: InStr(ChartXml(), "<c:cat><c:strRef><c:f>Sheet1!$B$1:$E$1</c:f>") > 0
' Check: InStr(ChartXml(), "<c:val><c:numRef><c:f>Sheet1!$B$21:$E$21</c:f>") > 0
' Check: InStr(ChartXml(), "<c:pieChart>") > 0
Sub Main()
    Dim c As Long, cht As ChartObject
    Range("A21").Value = "Total"
    For c = 2 To 5
        Cells(21, c).Value = Application.Sum(Range(Cells(2, c), Cells(19, c)))
    Next c
    Set cht = ActiveSheet.ChartObjects.Add(Left:=350, Top:=30, Width:=360, Height:=260)
    cht.Chart.ChartType = xlPie
    cht.Chart.SetSourceData Source:=Union(Range("B1:E1"), Range("B21:E21"))
    cht.Chart.SeriesCollection(1).HasDataLabels = True
End Sub
