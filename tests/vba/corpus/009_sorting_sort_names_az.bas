' Request: Sort the shipping customers alphabetically.
' Category: sorting
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A2") = "Antioch"
' Check: V("Sheet1","B2") = 796
' Check: V("Sheet1","A19") = "Thousand Oaks"
' Check: V("Sheet1","A1") = "Customers"
Sub Main()
    Range("A1:E19").Sort Key1:=Range("A1"), Order1:=xlAscending, Header:=xlYes
End Sub
