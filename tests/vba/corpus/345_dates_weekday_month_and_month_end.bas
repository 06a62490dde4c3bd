' Request: Add the weekday, the month and the month's last day of each invoice.
' Category: dates
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H1") = "Weekday"
' Check: V("Sheet1","H2") = "Wednesday"
' Check: V("Sheet1","I2") = "May"
' Check: Cell("Sheet1","J2").getString() = "05/31/2011"
' Check: HasFormula("Sheet1","J2")
Sub Main()
    Dim r As Long, lastRow As Long
    lastRow = Cells(Rows.Count, "A").End(xlUp).Row
    Range("H1:J1").Value = Array("Weekday", "Month", "Month End")
    For r = 2 To lastRow
        Cells(r, "H").Value = Format(Cells(r, "B").Value, "dddd")
        Cells(r, "I").Value = MonthName(Month(Cells(r, "B").Value), True)
    Next r
    Range("J2:J" & lastRow).Formula = "=EOMONTH(B2,0)"
    Range("J2:J" & lastRow).NumberFormat = "mm/dd/yyyy"
    Range("H1:J1").Font.Bold = True
    Columns("H:J").AutoFit
End Sub
