' Request: Set the invoices up to print: landscape, one page wide, the header row on every page, a title in the header.
' Category: page setup
' Workbook: vba_invoices.xlsx
' Check: PartHas("xl/workbook.xml", "_xlnm.Print_Area")
' Check: PartHas("xl/workbook.xml", "Sheet1!$A$1:$G$19</definedName>")
' Check: PartHas("xl/workbook.xml", "Sheet1!$1:$1</definedName>")
' Check: PartHas("xl/worksheets/sheet1.xml", "orientation=""landscape""")
' Check: PartHas("xl/worksheets/sheet1.xml", "fitToWidth=""1""") And PartHas("xl/worksheets/sheet1.xml", "fitToHeight=""0""")
' Check: PartHas("xl/worksheets/sheet1.xml", "&amp;CInvoices")
Sub Main()
    With ActiveSheet.PageSetup
        .PrintArea = "$A$1:$G$19"
        .PrintTitleRows = "$1:$1"
        .Orientation = xlLandscape
        .Zoom = False
        .FitToPagesWide = 1
        .FitToPagesTall = False
        .CenterHeader = "Invoices"
    End With
End Sub
