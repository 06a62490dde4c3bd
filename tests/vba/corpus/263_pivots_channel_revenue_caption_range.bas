' Request: Total revenue by sales channel in a pivot at A3 of a new sheet, and note where the table ends.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: PartHas("xl/sharedStrings.xml", ">Row Labels<")
' Check: PartHas("xl/sharedStrings.xml", ">Total Revenue<")
' Check: V("By Channel","A4") = "E-mail Coupon"
' Check: Near(V("By Channel","B6"), 1643.37)
' Check: Near(V("By Channel","B7"), 2368.15)
' Check: V("By Channel","D1") = "$A$3:$B$7"
' Check: PartHas("xl/pivotTables/pivotTable1.xml", "<location ref=""A3:B7""")
Sub Main()
    Dim ws As Worksheet, pt As PivotTable
    Set ws = Worksheets.Add
    ws.Name = "By Channel"
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, "Sheet1!A1:G30").CreatePivotTable(ws.Range("A3"), "ChannelRevenue")
    pt.PivotFields("Sales Channel").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Revenue ($)"), "Total Revenue", xlSum
    ws.Range("D1").Value = pt.TableRange1.Address
End Sub
