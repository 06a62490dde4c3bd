' Request: Chart the first ten cities against the costs of the last eight.
' Category: charts
' Workbook: vba_shipping.xlsx
' Expect failure: Chart.SetSourceData on a multi-area range
' Check: ChartCount("Sheet1") = 1
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(360, 20, 420, 260)
    co.Chart.ChartType = xlColumnClustered
    co.Chart.SetSourceData Source:=Union(Range("A1:A10"), Range("C11:C19"))
End Sub
