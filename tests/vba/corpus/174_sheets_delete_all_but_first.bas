' Request: Delete every sheet except the first one without asking.
' Category: sheets
' Workbook: vba_pricing.xlsx
' Check: SheetList() = "Sheet1"
Sub Main()
    Dim i As Long
    Application.DisplayAlerts = False
    For i = ThisWorkbook.Worksheets.Count To 2 Step -1
        ThisWorkbook.Worksheets(i).Delete
    Next i
    Application.DisplayAlerts = True
End Sub
