' Request: Create a sheet "Report" and put a title in A1.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: SheetList() = "Sheet1,Report"
' Check: V("Report","A1") = "Invoice report"
' Check: Bold("Report","A1")
Sub Main()
    With Worksheets.Add(After:=Worksheets(1))
        .Name = "Report"
        .Range("A1").Value = "Invoice report"
        .Range("A1").Font.Bold = True
    End With
End Sub
