' Request: Let people type only in a new Notes column E, protect everything else.
' Category: protection
' Workbook: vba_stocks.xlsx
' Check: Sh("Sheet1").isProtected()
' Check: V("Sheet1","E1") = "Notes"
' Check: Not Cell("Sheet1","E5").CellProtection.IsLocked
' Check: Cell("Sheet1","B5").CellProtection.IsLocked
Sub Main()
    Range("E1").Value = "Notes"
    Range("E2:E13").Locked = False
    ActiveSheet.Protect
End Sub
