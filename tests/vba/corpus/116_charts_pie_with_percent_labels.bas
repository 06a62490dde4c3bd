' Request: Make a pie chart of sales by week with percentage labels, placed to the right of the data.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: Labels("Sheet1") Like "2;*"
' Check: ChartPlace("Sheet1") Like "*,10,360,240"
Sub Main()
    Dim ch As Chart
    Set ch = ActiveSheet.ChartObjects.Add(300, 10, 360, 240).Chart
    ch.SetSourceData Source:=ActiveSheet.Range("A1:B11")
    ch.ChartType = xlPie
    With ch.SeriesCollection(1).DataLabels
        .ShowValue = False
        .ShowPercentage = True
    End With
    ch.Parent.Left = ActiveSheet.Range("E1").Left
End Sub
