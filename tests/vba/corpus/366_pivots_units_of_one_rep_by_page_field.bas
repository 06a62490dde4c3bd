' Request: A pivot of units by product, filtered to Joe with a report filter.
' Category: pivots
' Workbook: vba_invoices.xlsx
' Check: V("Joe","A1") = "Sales Rep" And V("Joe","B1") = "Joe"
' Check: V("Joe","A4") = "Alpine" And V("Joe","B4") = 18
' Check: V("Joe","A7") = "Majestic" And V("Joe","B7") = 37
' Check: V("Joe","A9") = "Grand Total" And V("Joe","B9") = 101
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, ws As Worksheet
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Worksheets("Sheet1").Range("A1:G19"))
    Set ws = Worksheets.Add(After:=Worksheets("Sheet1"))
    ws.Name = "Joe"
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A3"), TableName:="JoeUnits")
    With pt
        .PivotFields("Sales Rep").Orientation = xlPageField
        .PivotFields("Product").Orientation = xlRowField
        .AddDataField .PivotFields("Units"), "Sum of Units", xlSum
        .PivotFields("Sales Rep").CurrentPage = "Joe"
    End With
End Sub
