' Request: Show the January sales per rep as a pie chart.
' Category: charts
' Workbook: vba_salesrep.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "com.sun.star.chart.PieDiagram"
Sub Main()
    Dim ch As ChartObject
    Set ch = Worksheets("Sheet1").ChartObjects.Add(400, 20, 350, 250)
    ch.Chart.ChartType = xlPie
    ch.Chart.SetSourceData Worksheets("Sheet1").Range("A1:B11")
End Sub
