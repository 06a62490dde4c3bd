' Request: Filter to the Quad web sales and list each column's filter beside the data.
' Category: filters
' Workbook: SummerSales.xlsx
' Check: V("Sheet1", "I1") = "Active filters"
' Check: V("Sheet1", "I2") = "Sales Channel: =Web Site Sales"
' Check: V("Sheet1", "I3") = "Product: =Quad"
' Check: IsEmpty(V("Sheet1", "I4"))
' Check: V("Sheet1", "J1") = 2
' Check: Not RowHidden("Sheet1", 5)
' Check: RowHidden("Sheet1", 12)
Sub Main()
    Dim ws As Worksheet, f As Filter, i As Long, n As Long
    Set ws = ActiveSheet
    ws.Range("A1:G30").AutoFilter Field:=6, Criteria1:="Quad"
    ws.Range("A1:G30").AutoFilter Field:=5, Criteria1:="Web Site Sales"
    ws.Range("I1").Value = "Active filters"
    n = 1
    For Each f In ws.AutoFilter.Filters
        i = i + 1
        If f.On Then
            n = n + 1
            ws.Cells(n, 9).Value = ws.AutoFilter.Range.Cells(1, i).Value & ": " & f.Criteria1
        End If
    Next f
    ws.Range("J1").Value = n - 1
End Sub
