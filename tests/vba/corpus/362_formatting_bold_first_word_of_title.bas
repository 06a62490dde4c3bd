' Request: Add a title in A13 with only the word "Total" in bold.
' Category: formatting
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A13") = "Total sales by rep"
' Check: PartHas("xl/sharedStrings.xml", "<r><rPr><b")
' Check: PartHas("xl/sharedStrings.xml", "Total</t></r><r><rPr><sz")
Sub Main()
    Range("A13").Value = "Total sales by rep"
    Range("A13").Characters(1, 5).Font.Bold = True
End Sub
