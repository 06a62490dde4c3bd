' Request: Total the invoice sales per sales rep on a new sheet "Summary" with headers Rep and Total.
' Category: sums by group
' Workbook: vba_invoices.xlsx
' Check: V("Summary","A1") = "Rep"
' Check: V("Summary","A2") = "Joe"
' Check: V("Summary","B2") = 2733
' Check: V("Summary","A3") = "Moe"
' Check: V("Summary","B3") = 2793
' Check: V("Summary","A4") = "Chin"
' Check: V("Summary","B4") = 1545
' Check: IsEmpty(V("Summary","A5"))
Sub Main()
    Dim ws As Worksheet, summary As Worksheet
    Dim totals As Object, lastRow As Long, i As Long, rep As Variant, r As Long
    Set ws = ThisWorkbook.Worksheets("Sheet1")
    Set totals = CreateObject("Scripting.Dictionary")
    lastRow = ws.Cells(ws.Rows.Count, "A").End(xlUp).Row
    For i = 2 To lastRow
        rep = ws.Cells(i, 3).Value
        totals(rep) = totals(rep) + ws.Cells(i, 7).Value
    Next i
    Set summary = ThisWorkbook.Worksheets.Add(After:=ws)
    summary.Name = "Summary"
    summary.Range("A1:B1").Value = Array("Rep", "Total")
    r = 2
    For Each rep In totals.Keys
        summary.Cells(r, 1).Value = rep
        summary.Cells(r, 2).Value = totals(rep)
        r = r + 1
    Next rep
End Sub
