' Request: Add up the units sold for each product and list them on a sheet called Units, biggest first.
' Category: sums by group
' Workbook: vba_invoices.xlsx
' Check: V("Units","A1") = "Product"
' Check: V("Units","B1") = "Units"
' Check: V("Units","A2") = "Majestic"
' Check: V("Units","A3") = "Carlota"
' Check: V("Units","A4") = "Quad"
' Check: V("Units","A5") = "Alpine"
' Check: V("Units","A6") = "Bellen"
' Check: V("Units","B2") = 69
' Check: V("Units","B3") = 65
' Check: V("Units","B4") = 50
' Check: V("Units","B5") = 41
' Check: V("Units","B6") = 38
Sub Main()
    Dim src As Worksheet, dst As Worksheet
    Dim d As Object, lastRow As Long, i As Long, k As Variant
    Set src = ThisWorkbook.Sheets("Sheet1")
    Set d = CreateObject("Scripting.Dictionary")
    lastRow = src.Cells(src.Rows.Count, 1).End(xlUp).Row
    For i = 2 To lastRow
        d(src.Cells(i, 4).Value) = d(src.Cells(i, 4).Value) + src.Cells(i, 6).Value
    Next i
    Set dst = ThisWorkbook.Sheets.Add(After:=src)
    dst.Name = "Units"
    dst.Range("A1").Value = "Product"
    dst.Range("B1").Value = "Units"
    i = 2
    For Each k In d.Keys
        dst.Cells(i, 1).Value = k
        dst.Cells(i, 2).Value = d(k)
        i = i + 1
    Next k
    dst.Range("A1:B" & i - 1).Sort Key1:=dst.Range("B2"), Order1:=xlDescending, Header:=xlYes
    dst.Columns("A:B").AutoFit
End Sub
