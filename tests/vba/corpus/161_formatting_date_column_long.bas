' Request: Show the expense dates like 21-Dec-2019 and centre them.
' Category: formatting
' Workbook: vba_expenses.xlsx
' Check: NumFmt("Sheet1","A2") = "dd-mmm-yyyy"
' Check: HAlign("Sheet1","A5") = 2
Sub Main()
    With ActiveSheet.Range("A2:A24")
        .NumberFormat = "dd-mmm-yyyy"
        .HorizontalAlignment = xlCenter
    End With
End Sub
