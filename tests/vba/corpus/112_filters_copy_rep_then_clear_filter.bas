' Request: Copy Joe's invoices to a new sheet called "Joe" and then remove the filter from the list.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: HasSheet("Joe")
' Check: V("Joe","A1") = "Invoice No."
' Check: V("Joe","C2") = "Joe"
' Check: Near(ColSum("Joe","G2:G19"), 2733)
' Check: Not SheetFiltered("Sheet1")
' Check: Not RowHidden("Sheet1", 3)
' Check: Not RowHidden("Sheet1", 9)
Sub Main()
    Dim src As Worksheet, dest As Worksheet
    Set src = Worksheets("Sheet1")
    src.Range("A1:G19").AutoFilter Field:=3, Criteria1:="Joe"
    Set dest = Worksheets.Add(After:=src)
    dest.Name = "Joe"
    src.Range("A1:G19").SpecialCells(xlCellTypeVisible).Copy Destination:=dest.Range("A1")
    src.AutoFilterMode = False
End Sub
