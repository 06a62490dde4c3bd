' Request: Show only the weeks with sales over 90000.
' Category: filters
' Workbook: vba_weekly.xlsx
' Check: Not RowHidden("Sheet1", 2)
' Check: RowHidden("Sheet1", 5)
' Check: Not RowHidden("Sheet1", 8)
' Check: RowHidden("Sheet1", 11)
Sub Main()
    ActiveSheet.Range("A1:C11").AutoFilter Field:=2, Criteria1:=">90000"
End Sub
