' Request: Stamp the report date 31 Dec 2019 in I1 formatted as a date.
' Category: dates
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","I1") = 43830
' Check: NumFmt("Sheet1","I1") = "dd/mm/yyyy"
Sub Main()
    Range("H1").Value = "As of"
    Range("I1").Value = #12/31/2019#
    Range("I1").NumberFormat = "dd/mm/yyyy"
End Sub
