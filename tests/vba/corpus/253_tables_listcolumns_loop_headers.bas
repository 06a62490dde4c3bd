' Request: Make the invoices a table and write all its column names in row 22, one per column.
' Category: tables
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","A22") = "Invoice No."
' Check: V("Sheet1","B22") = "Date"
' Check: V("Sheet1","C22") = "Sales Rep"
' Check: V("Sheet1","D22") = "Product"
' Check: V("Sheet1","E22") = "Price"
' Check: V("Sheet1","F22") = "Units"
' Check: V("Sheet1","G22") = "Sales"
Sub Main()
    Dim lo As ListObject, lc As ListColumn, i As Long
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1:G19"), , xlYes)
    i = 1
    For Each lc In lo.ListColumns
        Cells(22, i).Value = lc.Name
        i = i + 1
    Next lc
End Sub
