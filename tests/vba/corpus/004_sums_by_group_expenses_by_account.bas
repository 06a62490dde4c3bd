' Request: Total the expense subtotals by expense account on a sheet "By Account", largest first.
' Category: sums by group
' Workbook: vba_expenses.xlsx
' Check: V("By Account","A2") = "Car Repairs"
' Check: V("By Account","B2") = 6511
' Check: V("By Account","A3") = "Meals"
' Check: V("By Account","B3") = 5771
' Check: ColSum("By Account","B2:B20") = 23582
' Check: HasSheet("By Account")
Sub Main()
    Dim src As Worksheet, dst As Worksheet, dict As Object
    Dim i As Long, n As Long, k, keys, j As Long, tmpK, tmpV
    Set src = Worksheets(1)
    Set dict = CreateObject("Scripting.Dictionary")
    n = src.Range("A1").CurrentRegion.Rows.Count
    For i = 2 To n
        If dict.Exists(src.Cells(i, 3).Value) Then
            dict(src.Cells(i, 3).Value) = dict(src.Cells(i, 3).Value) + src.Cells(i, 4).Value
        Else
            dict.Add src.Cells(i, 3).Value, src.Cells(i, 4).Value
        End If
    Next i
    Set dst = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    dst.Name = "By Account"
    dst.Range("A1").Value = "Account"
    dst.Range("B1").Value = "Total"
    i = 2
    For Each k In dict.Keys
        dst.Cells(i, 1).Value = k
        dst.Cells(i, 2).Value = dict(k)
        i = i + 1
    Next k
    dst.Range("A1:B" & i - 1).Sort Key1:=dst.Range("B2"), Order1:=xlDescending, Header:=xlYes
End Sub
