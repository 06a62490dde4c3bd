' Request: Filter the sales to June, note the filter's operator, then show every row again.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: V("Sheet1", "I1") = 7
' Check: V("Sheet1", "I2") = "all rows"
' Check: Not RowHidden("Sheet1", 2)
' Check: Not RowHidden("Sheet1", 5)
' Check: Not PartHas("xl/worksheets/sheet1.xml", "dateGroupItem")
Sub Main()
    Dim ws As Worksheet, f As Filter
    Set ws = ActiveSheet
    ws.Range("A1:G30").AutoFilter 1, , xlFilterValues, Array(1, DateSerial(2020, 6, 15))
    Set f = ws.AutoFilter.Filters(1)
    If f.On Then
        ws.Range("I1").Value = f.Operator
    End If
    If ws.FilterMode Then ws.ShowAllData
    ws.Range("I2").Value = IIf(ws.FilterMode, "filtered", "all rows")
End Sub
