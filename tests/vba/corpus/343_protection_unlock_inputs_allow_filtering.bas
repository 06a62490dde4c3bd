' Request: Protect the sheet but let people filter, sort and change only the Units.
' Category: protection
' Workbook: vba_invoices.xlsx
' Check: Sh("Sheet1").isProtected()
' Check: Not Cell("Sheet1","F2").CellProtection.IsLocked
' Check: Cell("Sheet1","E2").CellProtection.IsLocked
' Check: PartHas("xl/worksheets/sheet1.xml", "autoFilter=""0""") Or PartHas("xl/worksheets/sheet1.xml", "autoFilter=""false""")
' Check: PartHas("xl/worksheets/sheet1.xml", "sort=""0""") Or PartHas("xl/worksheets/sheet1.xml", "sort=""false""")
' Check: PartHas("xl/worksheets/sheet1.xml", "selectLockedCells=""1""") Or PartHas("xl/worksheets/sheet1.xml", "selectLockedCells=""true""")
' Check: PartHas("xl/worksheets/sheet1.xml", "<autoFilter ref=""A1:G19""")
' Check: Fill("Sheet1","F2") = RGB(255, 242, 204)
Sub Main()
    With ActiveSheet
        .Unprotect
        .Range("A1:G1").AutoFilter
        .Range("F2:F19").Locked = False
        .Range("F2:F19").Interior.Color = RGB(255, 242, 204)
        .Protect DrawingObjects:=True, Contents:=True, AllowFiltering:=True, AllowSorting:=True
        .EnableSelection = xlUnlockedCells
    End With
End Sub
