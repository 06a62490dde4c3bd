' Request: Show the loans longer than average and say how many there are.
' Category: filters
' Workbook: MaturityDate.xlsx
' Check: V("Sheet1", "D1") = 4
' Check: Not RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 9)
' Check: RowHidden("Sheet1", 3)
' Check: RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 10)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""1""><dynamicFilter type=""aboveAverage"" val=""110""/>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<sheetPr filterMode=""true""")
Sub Main()
    Dim ws As Worksheet, r As Long, n As Long
    Set ws = ActiveSheet
    ws.Range("A1:B10").AutoFilter Field:=2, Criteria1:=xlFilterAboveAverage, Operator:=xlFilterDynamic
    For r = 2 To 10
        If Not ws.Rows(r).Hidden Then n = n + 1
    Next r
    ws.Range("D1").Value = n
End Sub
