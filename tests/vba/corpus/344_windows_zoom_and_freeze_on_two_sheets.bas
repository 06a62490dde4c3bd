' Request: Zoom the pricing table in and hide its grid, and freeze the header of the orders at 90%.
' Category: windows
' Workbook: vba_pricing.xlsx
' Check: PartHas("xl/worksheets/sheet1.xml", "zoomScale=""90""")
' Check: PartHas("xl/worksheets/sheet2.xml", "zoomScale=""120""")
' Check: PartHas("xl/worksheets/sheet2.xml", "showGridLines=""false""") Or PartHas("xl/worksheets/sheet2.xml", "showGridLines=""0""")
' Check: Not PartHas("xl/worksheets/sheet1.xml", "showGridLines=""false""")
' Check: PartHas("xl/worksheets/sheet1.xml", "ySplit=""1""") And PartHas("xl/worksheets/sheet1.xml", "state=""frozen""")
' Check: Not PartHas("xl/worksheets/sheet2.xml", "state=""frozen""")
Sub Main()
    Worksheets("Pricing Table").Activate
    ActiveWindow.Zoom = 120
    ActiveWindow.DisplayGridlines = False
    Worksheets("Sheet1").Activate
    Range("A2").Select
    ActiveWindow.FreezePanes = True
    ActiveWindow.Zoom = 90
End Sub
