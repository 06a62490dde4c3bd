' Request: Copy every invoice with more than 20 units to a sheet "Big Orders" with a loop.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Big Orders","A1") = "Invoice No."
' Check: V("Big Orders","F2") = 25
' Check: V("Big Orders","F3") = 21
' Check: V("Big Orders","F6") = 21
' Check: IsEmpty(V("Big Orders","A7"))
Sub Main()
    Dim src As Worksheet, dst As Worksheet, i As Long, r As Long
    Set src = Sheets("Sheet1")
    Set dst = Sheets.Add(After:=Sheets(Sheets.Count))
    dst.Name = "Big Orders"
    src.Rows(1).Copy dst.Rows(1)
    r = 2
    For i = 2 To 19
        If src.Cells(i, 6).Value > 20 Then
            src.Rows(i).Copy dst.Rows(r)
            r = r + 1
        End If
    Next i
End Sub
