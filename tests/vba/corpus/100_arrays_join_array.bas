' Request: Join the product names into one comma-separated text in I1.
' Category: arrays
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Majestic, Quad, Alpine"
Sub Main()
    Dim names(1 To 3) As String
    names(1) = Range("D2").Value
    names(2) = Range("D4").Value
    names(3) = Range("D5").Value
    Range("I1").Value = Join(names, ", ")
End Sub
