' Request: Turn the invoice range into a table named "Invoices".
' Category: tables
' Workbook: vba_invoices.xlsx
' Check: ThisComponent.DatabaseRanges.hasByName("Invoices")
' Check: ThisComponent.DatabaseRanges.getByName("Invoices").ContainsHeader
' Check: ThisComponent.DatabaseRanges.getByName("Invoices").getDataArea().EndRow = 18
Sub Main()
    Dim lo As ListObject
    Set lo = Worksheets("Sheet1").ListObjects.Add(xlSrcRange, Range("A1:G19"), , xlYes)
    lo.Name = "Invoices"
    lo.TableStyle = "TableStyleMedium2"
End Sub
