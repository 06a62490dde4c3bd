' Request: Put all Gas and Meals expenses on a sheet "Travel" (date, account and subtotal only).
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: V("Travel","A1") = "Date"
' Check: V("Travel","B1") = "Expense Account"
' Check: V("Travel","C1") = "Subtotal"
' Check: V("Travel","C2") = 313
' Check: V("Travel","C3") = 134
' Check: V("Travel","C4") = 1126
' Check: V("Travel","C5") = 263
' Check: V("Travel","C6") = 1697
' Check: V("Travel","C7") = 127
' Check: V("Travel","C8") = 1529
' Check: V("Travel","C9") = 1285
' Check: V("Travel","B2") = "Gas"
' Check: V("Travel","B3") = "Meals"
' Check: V("Travel","B4") = "Meals"
' Check: V("Travel","B5") = "Gas"
' Check: V("Travel","B6") = "Meals"
' Check: V("Travel","B7") = "Gas"
' Check: V("Travel","B8") = "Meals"
' Check: V("Travel","B9") = "Meals"
' Check: IsEmpty(V("Travel","A10"))
Sub Main()
    Dim src As Worksheet, dst As Worksheet
    Dim i As Long, n As Long, lastRow As Long
    Set src = Sheets("Sheet1")
    Set dst = Sheets.Add(After:=src)
    dst.Name = "Travel"
    dst.Range("A1:C1").Value = Array("Date", "Expense Account", "Subtotal")
    n = 2
    lastRow = src.Cells(src.Rows.Count, "A").End(xlUp).Row
    For i = 2 To lastRow
        Select Case src.Cells(i, "C").Value
            Case "Gas", "Meals"
                dst.Cells(n, 1).Value = src.Cells(i, "A").Value
                dst.Cells(n, 2).Value = src.Cells(i, "C").Value
                dst.Cells(n, 3).Value = src.Cells(i, "D").Value
                n = n + 1
        End Select
    Next i
    dst.Columns("A").NumberFormat = "yyyy-mm-dd"
End Sub
