' Request: Sort the invoices by sales rep A to Z and within each rep by sales from largest to smallest.
' Category: sorting
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","C2") = "Chin"
' Check: V("Sheet1","C3") = "Chin"
' Check: V("Sheet1","C4") = "Chin"
' Check: V("Sheet1","C5") = "Chin"
' Check: V("Sheet1","C6") = "Joe"
' Check: V("Sheet1","C7") = "Joe"
' Check: V("Sheet1","C8") = "Joe"
' Check: V("Sheet1","C9") = "Joe"
' Check: V("Sheet1","C10") = "Joe"
' Check: V("Sheet1","C11") = "Joe"
' Check: V("Sheet1","C12") = "Moe"
' Check: V("Sheet1","C13") = "Moe"
' Check: V("Sheet1","C14") = "Moe"
' Check: V("Sheet1","C15") = "Moe"
' Check: V("Sheet1","C16") = "Moe"
' Check: V("Sheet1","C17") = "Moe"
' Check: V("Sheet1","C18") = "Moe"
' Check: V("Sheet1","C19") = "Moe"
' Check: V("Sheet1","G2") = 540
' Check: V("Sheet1","G3") = 525
' Check: V("Sheet1","G4") = 352
' Check: V("Sheet1","G5") = 128
' Check: V("Sheet1","G6") = 750
' Check: V("Sheet1","G7") = 544
' Check: V("Sheet1","G8") = 483
' Check: V("Sheet1","G9") = 396
' Check: V("Sheet1","G10") = 360
' Check: V("Sheet1","G11") = 200
' Check: V("Sheet1","G12") = 672
' Check: V("Sheet1","G13") = 625
' Check: V("Sheet1","G14") = 391
' Check: V("Sheet1","G15") = 275
' Check: V("Sheet1","G16") = 270
' Check: V("Sheet1","G17") = 256
' Check: V("Sheet1","G18") = 154
' Check: V("Sheet1","G19") = 150
Sub Main()
    Dim ws As Worksheet
    Set ws = ThisWorkbook.Worksheets("Sheet1")
    With ws.Sort
        .SortFields.Clear
        .SortFields.Add Key:=ws.Range("C2:C19"), SortOn:=xlSortOnValues, Order:=xlAscending
        .SortFields.Add Key:=ws.Range("G2:G19"), SortOn:=xlSortOnValues, Order:=xlDescending
        .SetRange ws.Range("A1:G19")
        .Header = xlYes
        .Apply
    End With
End Sub
