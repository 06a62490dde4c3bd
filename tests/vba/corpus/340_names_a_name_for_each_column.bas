' Request: Name each column's data after its header and add totals that use the names.
' Category: names
' Workbook: vba_invoices.xlsx
' Check: HasName("Sales") And HasName("Invoice_No") And HasName("Sales_Rep")
' Check: PartHas("xl/workbook.xml", ">Sheet1!$G$2:$G$19</definedName>")
' Check: V("Sheet1","J1") = 7071
' Check: V("Sheet1","J2") = 18
' Check: FX("Sheet1","J1") = "=SUM(Sales)"
Sub Main()
    Dim c As Range, lastRow As Long, nm As String
    lastRow = Cells(Rows.Count, 1).End(xlUp).Row
    For Each c In Range("A1:G1")
        nm = Replace(Replace(c.Value, ".", ""), " ", "_")
        ActiveWorkbook.Names.Add Name:=nm, RefersTo:="=Sheet1!" & c.Offset(1, 0).Resize(lastRow - 1, 1).Address
    Next c
    Range("I1").Value = "Total sales"
    Range("J1").Formula = "=SUM(Sales)"
    Range("I2").Value = "Invoices"
    Range("J2").Formula = "=COUNT(Invoice_No)"
End Sub
