' Request: Add a Margin column (Sales minus COGS over Sales) formatted as percent, and widen column D.
' Category: formatting
' Workbook: vba_weekly.xlsx
' Check: NumFmt("Sheet1","D2") = "0.0%"
' Check: Near(V("Sheet1","D2"), (92808 - 81230.8227540488) / 92808)
' Check: HAlign("Sheet1","D1") = 2
Sub Main()
    Dim i As Long
    Range("D1").Value = "Margin"
    For i = 2 To 11
        Cells(i, 4).Value = (Cells(i, 2).Value - Cells(i, 3).Value) / Cells(i, 2).Value
    Next i
    Range("D2:D11").NumberFormat = "0.0%"
    Columns("D").ColumnWidth = 14
    Range("D1").HorizontalAlignment = xlCenter
End Sub
