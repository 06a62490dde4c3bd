' Request: Total the sales until the first empty row and write it under the list with a label.
' Category: loops
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","A12") = "Total"
' Check: V("Sheet1","B12") = 901745
Sub Main()
    Dim r As Long, total As Double
    r = 2
    Do Until IsEmpty(Cells(r, 1).Value)
        total = total + Cells(r, 2).Value
        r = r + 1
    Loop
    Cells(r, 1).Value = "Total"
    Cells(r, 2).Value = total
End Sub
