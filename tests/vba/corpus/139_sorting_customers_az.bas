' Request: Sort the customers alphabetically, keeping each row's costs with it.
' Category: sorting
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A1") = "Customers"
' Check: V("Sheet1","A2") <= V("Sheet1","A3")
' Check: V("Sheet1","A10") <= V("Sheet1","A11")
' Check: V("Sheet1","A18") <= V("Sheet1","A19")
' Check: CountOf("Sheet1","A2:A19","Chandler") = 1
' Check: ColSum("Sheet1","E2:E19") > 0
Sub Main()
    Dim data As Range
    Set data = Range("A1").CurrentRegion
    data.Sort Key1:=Range("A2"), Order1:=xlAscending, Header:=xlYes
End Sub
