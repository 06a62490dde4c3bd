' Request: Copy the invoices of Moe to a new sheet "Moe".
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Moe","A1") = "Invoice No."
' Check: V("Moe","C2") = "Moe"
' Check: V("Moe","G2") = 270
' Check: V("Moe","C9") = "Moe"
' Check: IsEmpty(V("Moe","A10"))
' Check: ColSum("Moe","G2:G20") = 2793
Sub Main()
    Dim src As Worksheet, dst As Worksheet
    Set src = Worksheets("Sheet1")
    Set dst = Worksheets.Add(After:=src)
    dst.Name = "Moe"
    src.Range("A1:G19").AutoFilter Field:=3, Criteria1:="Moe"
    src.Range("A1:G19").SpecialCells(xlCellTypeVisible).Copy Destination:=dst.Range("A1")
    src.AutoFilterMode = False
End Sub
