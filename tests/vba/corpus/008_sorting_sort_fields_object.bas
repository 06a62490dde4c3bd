' Request: Sort the sales reps by January sales, highest first, using the worksheet sort object.
' Category: sorting
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A2") = "Nova Bolduc"
' Check: V("Sheet1","B2") = 767
' Check: V("Sheet1","B11") = 220
' Check: V("Sheet1","A11") = "Naoma Moyer"
Sub Main()
    Dim ws As Worksheet
    Set ws = ActiveSheet
    ws.Sort.SortFields.Clear
    ws.Sort.SortFields.Add Key:=ws.Range("B2:B11"), SortOn:=xlSortOnValues, Order:=xlDescending
    With ws.Sort
        .SetRange ws.Range("A1:G11")
        .Header = xlYes
        .Apply
    End With
End Sub
