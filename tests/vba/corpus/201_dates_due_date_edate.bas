' Request: Add a due date column H, 30 days after each invoice date, formatted as a date.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H1") = "Due"
' Check: V("Sheet1","H2") = DateSerial(2011, 6, 24)
' Check: V("Sheet1","H19") = DateSerial(2011, 6, 27)
' Check: NumFmt("Sheet1","H2") = "mm/dd/yyyy"
Sub Main()
    Dim i As Long
    Cells(1, 8).Value = "Due"
    For i = 2 To 19
        Cells(i, 8).Value = DateAdd("d", 30, Cells(i, 2).Value)
    Next i
    Range("H2:H19").NumberFormat = "mm/dd/yyyy"
End Sub
