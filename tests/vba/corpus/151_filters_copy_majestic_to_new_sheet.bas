' Request: Copy all Majestic invoice lines to a new sheet named Majestic, with the header row.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Majestic","A1") = "Invoice No."
' Check: V("Majestic","G2") = 750
' Check: V("Majestic","G3") = 270
' Check: V("Majestic","G4") = 150
' Check: V("Majestic","G5") = 540
' Check: V("Majestic","G6") = 360
' Check: IsEmpty(V("Majestic","A7"))
' Check: Not SheetFiltered("Sheet1")
' Check: Not RowHidden("Sheet1",3)
Sub Main()
    Dim src As Worksheet, dst As Worksheet
    Set src = Worksheets("Sheet1")
    Set dst = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    dst.Name = "Majestic"
    src.Range("A1").AutoFilter Field:=4, Criteria1:="Majestic"
    src.AutoFilter.Range.SpecialCells(xlCellTypeVisible).Copy dst.Range("A1")
    src.AutoFilterMode = False
    dst.Columns.AutoFit
End Sub
