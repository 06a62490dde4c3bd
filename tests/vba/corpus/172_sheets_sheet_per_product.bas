' Request: Make one sheet per product with that product's invoice lines.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: HasSheet("Alpine")
' Check: HasSheet("Bellen")
' Check: HasSheet("Carlota")
' Check: HasSheet("Majestic")
' Check: HasSheet("Quad")
' Check: V("Alpine","A4") > 10000
' Check: V("Bellen","A3") > 10000
' Check: V("Carlota","A5") > 10000
' Check: V("Majestic","A6") > 10000
' Check: V("Quad","A5") > 10000
' Check: IsEmpty(V("Alpine","A5"))
' Check: IsEmpty(V("Bellen","A4"))
' Check: IsEmpty(V("Carlota","A6"))
' Check: IsEmpty(V("Majestic","A7"))
' Check: IsEmpty(V("Quad","A6"))
' Check: V("Quad","A1") = "Invoice No."
Sub Main()
    Dim src As Worksheet, ws As Worksheet
    Dim i As Long, lastRow As Long, product As String, target As Long
    Set src = Worksheets("Sheet1")
    lastRow = src.Cells(src.Rows.Count, 1).End(xlUp).Row
    For i = 2 To lastRow
        product = src.Cells(i, 4).Value
        On Error Resume Next
        Set ws = Nothing
        Set ws = Worksheets(product)
        On Error GoTo 0
        If ws Is Nothing Then
            Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
            ws.Name = product
            src.Rows(1).Copy ws.Rows(1)
        End If
        target = ws.Cells(ws.Rows.Count, 1).End(xlUp).Row + 1
        src.Rows(i).Copy ws.Rows(target)
    Next i
End Sub
