' Request: Remove duplicate invoice numbers, keeping the first row of each.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","A2") = 10500
' Check: V("Sheet1","A3") = 10501
' Check: V("Sheet1","G3") = 270
' Check: V("Sheet1","A7") = 10505
' Check: IsEmpty(V("Sheet1","A8"))
' Check: V("Sheet1","A1") = "Invoice No."
Sub Main()
    ActiveSheet.Range("A1:G19").RemoveDuplicates Columns:=1, Header:=xlYes
End Sub
