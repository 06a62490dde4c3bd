' Request: Put a thick outline around the invoice table and thin lines inside.
' Category: formatting
' Workbook: vba_invoices.xlsx
' Check: HasBorder("Sheet1","A19")
' Check: HasBorder("Sheet1","D10")
' Check: Cell("Sheet1","A19").BottomBorder.OuterLineWidth > Cell("Sheet1","D10").BottomBorder.OuterLineWidth
Sub Main()
    Dim tbl As Range
    Set tbl = Worksheets("Sheet1").Range("A1").CurrentRegion
    tbl.Borders.LineStyle = xlContinuous
    tbl.Borders.Weight = xlThin
    tbl.BorderAround LineStyle:=xlContinuous, Weight:=xlThick
End Sub
