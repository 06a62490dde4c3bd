' Request: Show Client B's expenses of 2020 and write how many there are in H1.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1", "H1") = 5
' Check: Not RowHidden("Sheet1", 11)
' Check: Not RowHidden("Sheet1", 20)
' Check: RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 15)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""0""><filters><dateGroupItem year=""2020"" dateTimeGrouping=""year""/></filters></filterColumn><filterColumn colId=""1""><filters><filter val=""Client B""/></filters></filterColumn>")
Sub Main()
    Dim ws As Worksheet, lastRow As Long, r As Long, n As Long
    Set ws = ActiveSheet
    lastRow = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row
    With ws.Range("A1:F" & lastRow)
        .AutoFilter Field:=2, Criteria1:="Client B"
        .AutoFilter Field:=1, Operator:=xlFilterValues, Criteria2:=Array(0, "1/1/2020")
    End With
    For r = 2 To lastRow
        If Not ws.Rows(r).Hidden Then n = n + 1
    Next r
    ws.Range("H1").Value = n
End Sub
