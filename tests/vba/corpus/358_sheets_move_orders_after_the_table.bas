' Request: Put the pricing table first and colour its tab green.
' Category: sheets
' Workbook: vba_pricing.xlsx
' Check: SheetList() = "Pricing Table,Sheet1"
' Check: TabColor("Pricing Table") = RGB(0, 176, 80)
' Check: V("Sheet1","B2") = 540
Sub Main()
    Worksheets("Sheet1").Move After:=Worksheets(Worksheets.Count)
    Worksheets("Pricing Table").Tab.Color = RGB(0, 176, 80)
    Worksheets("Pricing Table").Activate
End Sub
