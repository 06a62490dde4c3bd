' Request: Round every COGS value to whole numbers.
' Category: loops
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","C2") = 81231
' Check: V("Sheet1","C11") = 50690
Sub Main()
    Dim cell As Range
    For Each cell In Range("C2:C11").Cells
        cell.Value = Round(cell.Value, 0)
    Next cell
End Sub
