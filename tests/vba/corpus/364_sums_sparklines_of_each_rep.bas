' Request: Add a sparkline of each rep's six months beside the numbers.
' Category: sums
' Workbook: vba_salesrep.xlsx
' Check: PartHas("xl/worksheets/sheet1.xml", "x14:sparklineGroup")
' Check: PartHas("xl/worksheets/sheet1.xml", "<xm:f>Sheet1!B2:G2</xm:f><xm:sqref>H2</xm:sqref>")
' Check: PartHas("xl/worksheets/sheet1.xml", "<xm:sqref>H11</xm:sqref>")
Sub Main()
    Range("H2:H11").SparklineGroups.Add Type:=xlSparkLine, SourceData:="B2:G11"
End Sub
