' Request: Turn the date and time texts in column A into real dates and times in column B.
' Category: dates
' Workbook: new
' Check: V("Sheet1","B1") = 40558
' Check: V("Sheet1","B2") = 40558
' Check: V("Sheet1","B3") = 40558
' Check: V("Sheet1","B4") = 40558
' Check: Near(V("Sheet1","B5"), 0.6041666666667)
' Check: Near(V("Sheet1","B6"), 0.3958333333333)
' Check: Near(V("Sheet1","B7"), 0.75)
' Check: NumFmt("Sheet1","B1") = "m/d/yyyy"
Sub Main()
    Range("A1:A7").NumberFormat = "@"
    Range("A1").Value = "1/15/2011"
    Range("A2").Value = "15-Jan-2011"
    Range("A3").Value = "January 15, 2011"
    Range("A4").Value = "2011-01-15"
    Range("A5").Value = "2:30 PM"
    Range("A6").Value = "9:30"
    Range("A7").Value = "18:00:00"
    Range("B1:B4").Formula = "=DATEVALUE(A1)"
    Range("B1:B4").NumberFormat = "m/d/yyyy"
    Range("B5:B7").Formula = "=TIMEVALUE(A5)"
    Range("B5:B7").NumberFormat = "h:mm AM/PM"
End Sub
