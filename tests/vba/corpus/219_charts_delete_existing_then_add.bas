' Request: Remove any existing charts on the sheet and add one line chart of the sales.
' Category: charts
' Workbook: vba_weekly.xlsx
' Check: ChartCount("Sheet1") = 1
Sub Main()
    Dim co As ChartObject
    For Each co In ActiveSheet.ChartObjects
        co.Delete
    Next co
    ActiveSheet.ChartObjects.Add(250, 10, 400, 250).Chart.SetSourceData Range("A1:B11")
    ActiveSheet.ChartObjects(1).Chart.ChartType = xlLine
End Sub
