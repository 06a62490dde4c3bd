' Request: Add a Month column H with the month name of each invoice date.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H1") = "Month"
' Check: V("Sheet1","H2") = "May"
' Check: V("Sheet1","H3") = "May"
' Check: V("Sheet1","H4") = "May"
' Check: V("Sheet1","H5") = "May"
' Check: V("Sheet1","H6") = "May"
' Check: V("Sheet1","H7") = "May"
' Check: V("Sheet1","H8") = "May"
' Check: V("Sheet1","H9") = "May"
' Check: V("Sheet1","H10") = "May"
' Check: V("Sheet1","H11") = "May"
' Check: V("Sheet1","H12") = "May"
' Check: V("Sheet1","H13") = "May"
' Check: V("Sheet1","H14") = "May"
' Check: V("Sheet1","H15") = "May"
' Check: V("Sheet1","H16") = "May"
' Check: V("Sheet1","H17") = "May"
' Check: V("Sheet1","H18") = "May"
' Check: V("Sheet1","H19") = "May"
Sub Main()
    Dim i As Long
    Range("H1").Value = "Month"
    For i = 2 To 19
        Range("H" & i).Value = Format(Range("B" & i).Value, "mmmm")
    Next i
End Sub
