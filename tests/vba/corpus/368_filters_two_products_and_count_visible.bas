' Request: Show only the Quad and Alpine lines and write how many there are in I1.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = 7
' Check: RowHidden("Sheet1", 2) And RowHidden("Sheet1", 3)
' Check: Not RowHidden("Sheet1", 4) And Not RowHidden("Sheet1", 5) And Not RowHidden("Sheet1", 1)
' Check: PartHas("xl/worksheets/sheet1.xml", "<filter val=""Quad""/>") And PartHas("xl/worksheets/sheet1.xml", "<filter val=""Alpine""/>")
Sub Main()
    Range("A1:G19").AutoFilter Field:=4, Criteria1:=Array("Quad", "Alpine"), Operator:=xlFilterValues
    Range("I1").Value = Range("A2:A19").SpecialCells(xlCellTypeVisible).Count
End Sub
