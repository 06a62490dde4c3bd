' Request: List the distinct expense accounts in column H, sorted A to Z.
' Category: dictionaries
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","H1") = "Accounts"
' Check: V("Sheet1","H2") = "Accommodation"
' Check: V("Sheet1","H3") = "Car Repairs"
' Check: V("Sheet1","H4") = "Flight tickets"
' Check: V("Sheet1","H5") = "Gas"
' Check: V("Sheet1","H6") = "Hiring"
' Check: V("Sheet1","H7") = "Material Purchase"
' Check: V("Sheet1","H8") = "Meals"
' Check: V("Sheet1","H9") = "Reception"
Sub Main()
    Dim d As Object, i As Long, k As Variant, r As Long
    Set d = CreateObject("Scripting.Dictionary")
    For i = 2 To 24
        If Not d.Exists(Cells(i, 3).Value) Then d.Add Cells(i, 3).Value, 1
    Next i
    Range("H1").Value = "Accounts"
    r = 2
    For Each k In d.Keys
        Cells(r, 8).Value = k
        r = r + 1
    Next k
    Range("H2:H" & r - 1).Sort Key1:=Range("H2"), Order1:=xlAscending, Header:=xlNo
End Sub
