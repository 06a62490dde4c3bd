' Request: Look up each pricing row price in VBA with WorksheetFunction.VLookup.
' Category: lookups
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","C2") = 168
' Check: V("Sheet1","D2") = 90720
' Check: V("Sheet1","C12") = 152
Sub Main()
    Dim i As Long, tbl As Range
    Set tbl = Worksheets("Pricing Table").Range("A2:C5")
    For i = 2 To 26
        With Worksheets("Sheet1")
            .Cells(i, 3).Value = Application.WorksheetFunction.VLookup(.Cells(i, 2).Value, tbl, 3, True)
            .Cells(i, 4).Value = .Cells(i, 2).Value * .Cells(i, 3).Value
        End With
    Next i
End Sub
