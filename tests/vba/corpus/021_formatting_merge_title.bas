' Request: Insert a title row "Sales Report" merged across the table, bold size 14.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A1") = "Sales Report"
' Check: Merged("Sheet1","A1:G1")
' Check: V("Sheet1","A2") = "Sales Rep"
' Check: Bold("Sheet1","A1")
Sub Main()
    Rows(1).Insert
    With Range("A1:G1")
        .Merge
        .Value = "Sales Report"
        .Font.Bold = True
        .Font.Size = 14
        .HorizontalAlignment = xlCenter
    End With
End Sub
