' Request: Add a Status column G with a drop-down of Paid, Pending, Overdue and set all to Pending.
' Category: validation
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","G1") = "Status"
' Check: V("Sheet1","G2") = "Pending"
' Check: V("Sheet1","G24") = "Pending"
' Check: ListItems("Sheet1","G10") = """Paid"";""Pending"";""Overdue"""
Sub Main()
    Range("G1").Value = "Status"
    With Range("G2:G24")
        .Value = "Pending"
        .Validation.Delete
        .Validation.Add Type:=xlValidateList, Formula1:="Paid,Pending,Overdue"
    End With
End Sub
