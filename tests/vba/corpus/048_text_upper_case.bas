' Request: Convert the customer names to upper case.
' Category: text
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A2") = "CHANDLER"
' Check: V("Sheet1","A19") = "THOUSAND OAKS"
' Check: V("Sheet1","A1") = "Customers"
Sub Main()
    Dim c As Range
    For Each c In Range("A2:A19")
        c.Value = UCase(c.Value)
    Next c
End Sub
