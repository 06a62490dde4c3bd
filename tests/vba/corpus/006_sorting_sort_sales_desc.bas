' Request: Sort the invoices by Sales, largest first.
' Category: sorting
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","G2") = 750
' Check: V("Sheet1","G3") = 672
' Check: V("Sheet1","G19") = 128
' Check: V("Sheet1","A1") = "Invoice No."
' Check: ColSum("Sheet1","G2:G19") = 7071
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets("Sheet1")
    ws.Range("A1:G19").Sort Key1:=ws.Range("G1"), Order1:=xlDescending, Header:=xlYes
End Sub
