' Request: Make a backup copy of the data sheet named "Backup" at the end.
' Category: sheets
' Workbook: vba_salesrep.xlsx
' Check: SheetList() = "Sheet1,Backup"
' Check: V("Backup","A2") = "Ivelisse Peel"
' Check: V("Backup","G11") = 472
Sub Main()
    Worksheets("Sheet1").Copy After:=Worksheets(Worksheets.Count)
    ActiveSheet.Name = "Backup"
End Sub
