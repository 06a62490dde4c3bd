' Request: Put 0 in every empty Tax cell.
' Category: error handling
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","E2") = 0 And V("Sheet1","E24") = 0
' Check: V("Sheet1","D2") = 313
' Check: IsEmpty(V("Sheet1","E25"))
' Check: IsEmpty(V("Sheet1","F2"))
Sub Main()
    Dim blanks As Range
    On Error Resume Next
    Set blanks = Range("E2:E24").SpecialCells(xlCellTypeBlanks)
    On Error GoTo 0
    If Not blanks Is Nothing Then blanks.Value = 0
End Sub
