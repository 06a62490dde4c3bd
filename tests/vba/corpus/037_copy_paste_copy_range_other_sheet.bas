' Request: Copy the pricing table to a new sheet "Prices" starting at B2.
' Category: copy/paste
' Workbook: vba_pricing.xlsx
' Check: V("Prices","B2") = "Units From"
' Check: V("Prices","D6") = 152
' Check: V("Prices","C4") = 288
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Prices"
    Worksheets("Pricing Table").Range("A1:C5").Copy Destination:=ws.Range("B2")
End Sub
