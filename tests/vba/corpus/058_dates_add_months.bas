' Request: Add a Due Date 30 days after each invoice date, formatted as dates.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H2") = 40718
' Check: NumFmt("Sheet1","H2") = "mm/dd/yyyy"
Sub Main()
    Dim i As Long
    Range("H1").Value = "Due"
    For i = 2 To 19
        Cells(i, 8).Value = DateAdd("d", 30, Cells(i, 2).Value)
    Next i
    Range("H2:H19").NumberFormat = "mm/dd/yyyy"
End Sub
