' Request: A pivot of sales by rep and product in table form, without rep subtotals, numbers with thousands separators.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Check: V("Pivot","A3") = "Sales Rep" And V("Pivot","B3") = "Product" And V("Pivot","C3") = "Total Sales"
' Check: V("Pivot","A4") = "Chin" And V("Pivot","B4") = "Alpine" And V("Pivot","C4") = 352
' Check: V("Pivot","B5") = "Carlota" And IsEmpty(V("Pivot","A5"))
' Check: V("Pivot","A8") = "Joe" And V("Pivot","B8") = "Alpine"
' Check: V("Pivot","A18") = "Grand Total" And V("Pivot","C18") = 7071
' Check: Cell("Pivot","C18").getString() = "7,071"
' Check: Cell("Pivot","C11").getString() = "1,110"
' Check: IsEmpty(V("Pivot","A19"))
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, ws As Worksheet
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1:G19"))
    Set ws = Worksheets.Add(After:=Worksheets("Sheet1"))
    ws.Name = "Pivot"
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A3"), TableName:="RepProduct")
    With pt
        .PivotFields("Sales Rep").Orientation = xlRowField
        .PivotFields("Product").Orientation = xlRowField
        .PivotFields("Sales Rep").Subtotals(1) = False
        .AddDataField .PivotFields("Sales"), "Total Sales", xlSum
        .DataFields("Total Sales").NumberFormat = "#,##0"
        .RowAxisLayout xlTabularRow
    End With
End Sub
