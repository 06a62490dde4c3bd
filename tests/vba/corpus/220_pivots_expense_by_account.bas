' Request: Build a pivot table on a new sheet "By Account" summing the subtotal per expense account.
' Category: pivots
' Workbook: vba_expenses.xlsx
' Check: Sh("By Account").getDataPilotTables().getCount() = 1
' Check: RegionHas("By Account","A1:H30",703)
' Check: RegionHas("By Account","A1:H30",1154)
' Check: RegionHas("By Account","A1:H30",1620)
' Check: RegionHas("By Account","A1:H30",1998)
' Check: RegionHas("By Account","A1:H30",23582)
Sub Main()
    Dim pc As PivotCache, pt As PivotTable, ws As Worksheet
    Set ws = Sheets.Add(After:=Sheets(Sheets.Count))
    ws.Name = "By Account"
    Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Sheets("Sheet1").Range("A1").CurrentRegion)
    Set pt = pc.CreatePivotTable(TableDestination:=ws.Range("A3"), TableName:="AccountPivot")
    With pt
        .PivotFields("Expense Account").Orientation = xlRowField
        .AddDataField .PivotFields("Subtotal"), "Sum of Subtotal", xlSum
    End With
End Sub
