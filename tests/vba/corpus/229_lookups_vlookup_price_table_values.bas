' Request: Fill in the price for each order from the pricing table as plain numbers (no formulas).
' Category: lookups
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","C2") = 168
' Check: V("Sheet1","C3") = 168
' Check: V("Sheet1","C4") = 198
' Check: V("Sheet1","C5") = 168
' Check: V("Sheet1","C6") = 198
' Check: V("Sheet1","C7") = 198
' Check: V("Sheet1","C8") = 168
' Check: V("Sheet1","C9") = 168
' Check: V("Sheet1","C10") = 187
' Check: V("Sheet1","C11") = 168
' Check: V("Sheet1","C12") = 152
' Check: V("Sheet1","C13") = 168
' Check: V("Sheet1","C14") = 168
' Check: V("Sheet1","C15") = 168
' Check: V("Sheet1","C16") = 152
' Check: V("Sheet1","C17") = 168
' Check: V("Sheet1","C18") = 152
' Check: V("Sheet1","C19") = 168
' Check: V("Sheet1","C20") = 152
' Check: V("Sheet1","C21") = 168
' Check: V("Sheet1","C22") = 168
' Check: V("Sheet1","C23") = 152
' Check: V("Sheet1","C24") = 168
' Check: V("Sheet1","C25") = 168
' Check: V("Sheet1","C26") = 187
' Check: Not HasFormula("Sheet1","C2")
Sub Main()
    Dim tbl As Range, i As Long
    Set tbl = Worksheets("Pricing Table").Range("A2:C5")
    For i = 2 To 26
        Cells(i, 3).Value = Application.WorksheetFunction.VLookup(Cells(i, 2).Value, tbl, 3, True)
    Next i
End Sub
