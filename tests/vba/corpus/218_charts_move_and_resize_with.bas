' Request: Add a column chart of units per invoice line and put it below the table, 500 wide and 300 high.
' Category: charts
' Workbook: vba_invoices.xlsx
' Check: ChartCount("Sheet1") = 1
' Check: ChartPlace("Sheet1") Like "0,*,500,300"
Sub Main()
    Dim co As ChartObject
    Set co = ActiveSheet.ChartObjects.Add(10, 10, 300, 200)
    co.Chart.SetSourceData Source:=Range("F1:F19")
    co.Chart.ChartType = xlColumnClustered
    With co
        .Left = Range("A22").Left
        .Top = Range("A22").Top
        .Width = 500
        .Height = 300
    End With
End Sub
