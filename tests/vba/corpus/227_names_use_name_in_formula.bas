' Request: Name the sales column "SalesData" and put the total in E1 using that name.
' Category: names
' Workbook: vba_weekly.xlsx
' Check: HasName("SalesData")
' Check: V("Sheet1","E1") = 901745
' Check: HasFormula("Sheet1","E1")
Sub Main()
    ThisWorkbook.Names.Add Name:="SalesData", RefersTo:="=Sheet1!$B$2:$B$11"
    Range("E1").Formula = "=SUM(SalesData)"
End Sub
