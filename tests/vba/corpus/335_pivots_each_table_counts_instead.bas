' Request: On the pivot of revenue by channel, count the orders instead of summing the revenue, for every pivot on the sheet, and say how many pivots there were.
' Category: pivots
' Workbook: SummerSales.xlsx
' Check: PartHas("xl/sharedStrings.xml", ">Count of Revenue ($)<")
' Check: V("By Channel","A4") = "E-mail Coupon"
' Check: V("By Channel","D1") = 1
' Check: V("By Channel","B7") = 29
Sub Main()
    Dim ws As Worksheet, pt As PivotTable, each_pt As PivotTable
    Set ws = Worksheets.Add
    ws.Name = "By Channel"
    Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, "Sheet1!A1:G30").CreatePivotTable(ws.Range("A3"))
    pt.PivotFields("Sales Channel").Orientation = xlRowField
    pt.AddDataField pt.PivotFields("Revenue ($)")
    For Each each_pt In ws.PivotTables
        each_pt.PivotFields("Sum of Revenue ($)").Function = xlCount
        each_pt.PivotCache.Refresh
    Next each_pt
    ws.Range("D1").Value = ws.PivotTables.Count
End Sub
