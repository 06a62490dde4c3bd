' Request: Sort customers by their Oakland shipping cost, cheapest first.
' Category: sorting
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A2") = "Berkeley"
' Check: V("Sheet1","A3") = "Hayward"
' Check: V("Sheet1","A4") = "Daly City"
' Check: V("Sheet1","A5") = "Concord"
' Check: V("Sheet1","A6") = "Antioch"
' Check: V("Sheet1","E2") = 4
' Check: V("Sheet1","E3") = 20
' Check: V("Sheet1","E4") = 21
' Check: V("Sheet1","E5") = 25
' Check: V("Sheet1","E6") = 36
' Check: V("Sheet1","E7") = 41
' Check: V("Sheet1","E8") = 44
' Check: V("Sheet1","E9") = 44
' Check: V("Sheet1","E10") = 82
' Check: V("Sheet1","E11") = 385
' Check: V("Sheet1","E12") = 398
' Check: V("Sheet1","E13") = 404
' Check: V("Sheet1","E14") = 499
' Check: V("Sheet1","E15") = 744
' Check: V("Sheet1","E16") = 754
' Check: V("Sheet1","E17") = 758
' Check: V("Sheet1","E18") = 766
' Check: V("Sheet1","E19") = 1955
Sub Main()
    Dim lastRow As Long
    lastRow = Range("A" & Rows.Count).End(xlUp).Row
    Range("A1:E" & lastRow).Sort Key1:=Range("E2"), Order1:=xlAscending, Header:=xlYes
End Sub
