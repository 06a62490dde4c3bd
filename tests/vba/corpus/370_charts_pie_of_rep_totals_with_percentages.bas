' Request: Total each rep's six months and show the totals as a pie with percentages.
' Category: charts
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","H1") = "Total" And V("Sheet1","H2") = 2894
' Check: InStr(ChartXml(), "<c:pieChart>") > 0
' Check: InStr(ChartXml(), "Sheet1!$H$2:$H$11") > 0 And InStr(ChartXml(), "Sheet1!$A$2:$A$11") > 0
' Check: InStr(ChartXml(), "<c:showPercent val=""1""/>") > 0
Sub Main()
    Dim r As Long, co As ChartObject
    Range("H1").Value = "Total"
    For r = 2 To 11
        Cells(r, 8).Formula = "=SUM(B" & r & ":G" & r & ")"
    Next r
    Set co = ActiveSheet.ChartObjects.Add(Left:=420, Top:=10, Width:=360, Height:=260)
    With co.Chart
        .ChartType = xlPie
        .SetSourceData Source:=Union(Range("A1:A11"), Range("H1:H11"))
        .HasTitle = True
        .ChartTitle.Text = "Share of sales"
        .SeriesCollection(1).HasDataLabels = True
        .SeriesCollection(1).DataLabels.ShowPercentage = True
        .SeriesCollection(1).DataLabels.ShowValue = False
    End With
End Sub
