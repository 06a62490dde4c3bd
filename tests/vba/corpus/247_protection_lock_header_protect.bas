' Request: Protect the sheet so the numbers can't be changed by accident.
' Category: protection
' Workbook: vba_salesrep.xlsx
' Check: Sh("Sheet1").isProtected()
' Check: V("Sheet1","B2") = 696
Sub Main()
    ActiveSheet.Cells.Locked = True
    ActiveSheet.Protect DrawingObjects:=True, Contents:=True, Scenarios:=True
End Sub
