' Request: Add a scratch sheet, use it for a calculation and delete it again without prompts.
' Category: sheets
' Workbook: vba_weekly.xlsx
' Check: SheetList() = "Sheet1"
' Check: V("Sheet1","B13") = 901745
Sub Main()
    Dim tmp As Worksheet, total As Double
    Set tmp = Worksheets.Add
    tmp.Range("A1").Formula = "=SUM(Sheet1!B2:B11)"
    total = tmp.Range("A1").Value
    Application.DisplayAlerts = False
    tmp.Delete
    Application.DisplayAlerts = True
    Worksheets("Sheet1").Range("A13").Value = "Total sales"
    Worksheets("Sheet1").Range("B13").Value = total
End Sub
