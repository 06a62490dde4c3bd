' Request: Make a backup copy of the sheet at the end called "Backup".
' Category: sheets
' Workbook: vba_stocks.xlsx
' Check: SheetList() = "Sheet1,Backup"
' Check: V("Backup","A2") = "A"
' Check: V("Backup","C13") = V("Sheet1","C13")
Sub Main()
    Worksheets("Sheet1").Copy After:=Worksheets(Worksheets.Count)
    ActiveSheet.Name = "Backup"
End Sub
