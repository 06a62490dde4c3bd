' Request: Copy the whole shipping table to a new sheet "Copy" as values.
' Category: copy/paste
' Workbook: vba_shipping.xlsx
' Check: V("Copy","A1") = "Customers"
' Check: V("Copy","E19") = V("Sheet1","E19")
' Check: V("Copy","E18") = 44
' Check: V("Copy","B2") = 1447
Sub Main()
    Dim src As Range, ws As Worksheet
    Set src = Sheets("Sheet1").UsedRange
    Set ws = Sheets.Add(After:=Sheets(Sheets.Count))
    ws.Name = "Copy"
    ws.Range("A1").Resize(src.Rows.Count, src.Columns.Count).Value = src.Value
End Sub
