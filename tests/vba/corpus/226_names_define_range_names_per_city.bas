' Request: Create a named range for each city's cost column, named after the city.
' Category: names
' Workbook: vba_shipping.xlsx
' Check: HasName("Seattle")
' Check: HasName("Milwaukee")
' Check: HasName("Birmingham")
' Check: HasName("Oakland")
' Check: ThisComponent.NamedRanges.getByName("Oakland").getContent() Like "*$E$2:$E$19"
Sub Main()
    Dim c As Long
    For c = 2 To 5
        ActiveWorkbook.Names.Add Name:=Cells(1, c).Value, RefersTo:=Range(Cells(2, c), Cells(19, c))
    Next c
End Sub
