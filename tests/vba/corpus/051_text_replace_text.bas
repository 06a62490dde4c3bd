' Request: Replace "Client" with "Customer" in the Vendor/Client column.
' Category: text
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","B2") = "Customer A"
' Check: V("Sheet1","B5") = "Customer B"
' Check: V("Sheet1","B4") = "Company A"
Sub Main()
    Range("B2:B24").Replace What:="Client", Replacement:="Customer", LookAt:=xlPart, MatchCase:=False
End Sub
