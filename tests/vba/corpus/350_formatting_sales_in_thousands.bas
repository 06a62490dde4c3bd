' Request: Show the sales in thousands, like $93K.
' Category: formatting
' Workbook: vba_weekly.xlsx
' Check: Cell("Sheet1","B2").getString() = "$93K"
' Check: Cell("Sheet1","B8").getString() = "$121K"
' Check: V("Sheet1","B2") = 92808
' Check: PartHas("xl/styles.xml", "formatCode=""$#,##0,&quot;K&quot;""")
Sub Main()
    Range("B2:B11").NumberFormat = "$#,##0,""K"""
End Sub
