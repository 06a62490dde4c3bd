' Request: Name the pricing table "PriceTable" via Range.Name.
' Category: names
' Workbook: vba_pricing.xlsx
' Check: HasName("PriceTable")
' Check: V("Sheet1","C2") = 168
Sub Main()
    Worksheets("Pricing Table").Range("A2:C5").Name = "PriceTable"
    Worksheets("Sheet1").Range("C2:C26").Formula = "=VLOOKUP(B2,PriceTable,3,TRUE)"
End Sub
