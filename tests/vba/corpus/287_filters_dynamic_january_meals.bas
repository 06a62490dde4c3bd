' Request: Filter the expenses to meals in January.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: Not RowHidden("Sheet1", 11)
' Check: Not RowHidden("Sheet1", 19)
' Check: Not RowHidden("Sheet1", 24)
' Check: RowHidden("Sheet1", 3)
' Check: RowHidden("Sheet1", 6)
' Check: RowHidden("Sheet1", 12)
' Check: PartHas("xl/worksheets/sheet1.xml", "<dynamicFilter type=""M1""/>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<filterColumn colId=""2""><filters><filter val=""Meals""/></filters></filterColumn>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<sheetPr filterMode=""true""")
Sub Main()
    With Worksheets("Sheet1").Range("A1:F24")
        .AutoFilter Field:=3, Criteria1:="Meals"
        .AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodJanuary, Operator:=xlFilterDynamic
    End With
End Sub
