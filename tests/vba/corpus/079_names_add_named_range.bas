' Request: Name the sales column "SalesData" and total it with the name.
' Category: names
' Workbook: vba_invoices.xlsx
' Check: HasName("SalesData")
' Check: V("Sheet1","J1") = 7071
Sub Main()
    ThisWorkbook.Names.Add Name:="SalesData", RefersTo:="=Sheet1!$G$2:$G$19"
    Range("I1").Value = "Total"
    Range("J1").Formula = "=SUM(SalesData)"
End Sub
