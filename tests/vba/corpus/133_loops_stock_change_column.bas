' Request: Add a "Change" column with each stock's change over the year, formatted to two decimals.
' Category: loops
' Workbook: vba_stocks.xlsx
' Check: V("Sheet1","D1") = "Change"
' Check: Near(V("Sheet1","D2"), 5.1)
' Check: Near(V("Sheet1","D13"), V("Sheet1","C13") - V("Sheet1","B13"))
' Check: NumFmt("Sheet1","D2") = "0.00"
' Check: IsEmpty(V("Sheet1","D14"))
Sub Main()
    Dim r As Long, lastRow As Long
    lastRow = Range("A1").End(xlDown).Row
    Range("D1").Value = "Change"
    For r = 2 To lastRow
        Cells(r, 4).Value = Cells(r, 3).Value - Cells(r, 2).Value
    Next r
    Range("D2:D" & lastRow).NumberFormat = "0.00"
End Sub
