' Request: Rename the data sheet to "Invoices" and colour its tab orange.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: SheetList() = "Invoices"
' Check: TabColor("Invoices") = RGB(255, 192, 0)
Sub Main()
    With Worksheets(1)
        .Name = "Invoices"
        .Tab.Color = RGB(255, 192, 0)
    End With
End Sub
