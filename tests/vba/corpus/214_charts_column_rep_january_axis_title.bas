' Request: Chart January sales per rep as a column chart with the value axis titled "Sales".
' Category: charts
' Workbook: vba_salesrep.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartKind("Sheet1") = "column"
' Check: ValueAxisTitle("Sheet1") = "Sales"
Sub Main()
    Dim ch As Chart
    Set ch = ActiveSheet.ChartObjects.Add(500, 20, 400, 260).Chart
    ch.ChartType = xlColumnClustered
    ch.SetSourceData Source:=Range("A1:B11")
    ch.Axes(xlValue).HasTitle = True
    ch.Axes(xlValue).AxisTitle.Text = "Sales"
End Sub
