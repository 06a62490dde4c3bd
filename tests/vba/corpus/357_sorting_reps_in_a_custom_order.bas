' Request: Sort the invoices by rep in the order Moe, Chin, Joe.
' Category: sorting
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","C2") = "Moe" And V("Sheet1","G2") = 270
' Check: V("Sheet1","C9") = "Moe" And V("Sheet1","C10") = "Chin" And V("Sheet1","G10") = 525
' Check: V("Sheet1","C14") = "Joe" And V("Sheet1","G14") = 750 And V("Sheet1","C19") = "Joe"
' Check: V("Sheet1","C1") = "Sales Rep"
Sub Main()
    With ActiveSheet.Sort
        .SortFields.Clear
        .SortFields.Add Key:=Range("C2:C19"), SortOn:=xlSortOnValues, Order:=xlAscending, CustomOrder:="Moe,Chin,Joe", DataOption:=xlSortNormal
        .SetRange Range("A1:G19")
        .Header = xlYes
        .MatchCase = False
        .Orientation = xlTopToBottom
        .Apply
    End With
End Sub
