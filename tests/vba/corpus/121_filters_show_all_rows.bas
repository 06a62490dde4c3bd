' Request: Filter the invoices to Moe, then take the filter off again so every row shows.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: Not SheetFiltered("Sheet1")
' Check: Not RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 19)
Sub Main()
    With Worksheets("Sheet1")
        .Range("A1").CurrentRegion.AutoFilter Field:=3, Criteria1:="Moe"
        If .AutoFilterMode Then .AutoFilterMode = False
    End With
End Sub
