' Request: Compute the days from each invoice date to 30 June 2011 with DateDiff.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H2") = 36
' Check: V("Sheet1","H19") = 33
Sub Main()
    Dim i As Long
    Range("H1").Value = "Days"
    For i = 2 To 19
        Cells(i, 8).Value = DateDiff("d", Cells(i, 2).Value, DateSerial(2011, 6, 30))
    Next i
End Sub
