' Request: Show only the December expenses.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: Not RowHidden("Sheet1", 1)
' Check: Not RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 10)
' Check: RowHidden("Sheet1", 11)
' Check: RowHidden("Sheet1", 24)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""0""><dynamicFilter type=""M12""/></filterColumn>")
Sub Main()
    Dim ws As Worksheet
    Set ws = ThisWorkbook.Worksheets("Sheet1")
    ws.Range("A1").CurrentRegion.AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodDecember, _
        Operator:=xlFilterDynamic
End Sub
