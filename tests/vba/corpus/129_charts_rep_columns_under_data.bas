' Request: Chart the reps' monthly sales as columns just under the table, 500 points wide.
' Category: charts
' Workbook: vba_salesrep.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: ChartPlace("Sheet1") Like "*,500,260"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(Left:=Range("A13").Left, Top:=Range("A13").Top, Width:=480, Height:=260)
    co.Chart.SetSourceData Source:=Range("A1:G11")
    co.Chart.ChartType = xlColumnClustered
    co.Chart.Parent.Width = 500
End Sub
