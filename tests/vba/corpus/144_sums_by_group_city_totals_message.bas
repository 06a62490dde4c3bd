' Request: Write the total shipping cost of each city into row 21 with the label "Total cost" in A21.
' Category: sums by group
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A21") = "Total cost"
' Check: V("Sheet1","B21") = 19978
' Check: V("Sheet1","C21") = 35958
' Check: V("Sheet1","D21") = 36058
' Check: V("Sheet1","E21") = 6980
Sub Main()
    Dim col As Long, lastRow As Long
    lastRow = Cells(Rows.Count, 1).End(xlUp).Row
    Cells(lastRow + 2, 1).Value = "Total cost"
    For col = 2 To 5
        Cells(lastRow + 2, col).Value = Application.WorksheetFunction.Sum(Range(Cells(2, col), Cells(lastRow, col)))
    Next col
    Rows(lastRow + 2).Font.Bold = True
End Sub
