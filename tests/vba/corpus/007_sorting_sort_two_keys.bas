' Request: Sort the invoices by sales rep A to Z and then by units, most first.
' Category: sorting
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","C2") = "Chin"
' Check: V("Sheet1","F2") = 21
' Check: V("Sheet1","F5") = 4
' Check: V("Sheet1","C6") = "Joe"
' Check: V("Sheet1","F6") = 25
' Check: V("Sheet1","C19") = "Moe"
' Check: V("Sheet1","F19") = 5
Sub Main()
    With Worksheets("Sheet1")
        .Range("A1").CurrentRegion.Sort Key1:=.Range("C2"), Order1:=xlAscending, _
            Key2:=.Range("F2"), Order2:=xlDescending, Header:=xlYes
    End With
End Sub
