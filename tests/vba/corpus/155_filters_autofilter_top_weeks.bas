' Request: Show only the three best sales weeks.
' Category: filters
' Workbook: vba_weekly.xlsx
' Check: RowHidden("Sheet1",2) = True
' Check: RowHidden("Sheet1",3) = False
' Check: RowHidden("Sheet1",4) = True
' Check: RowHidden("Sheet1",5) = True
' Check: RowHidden("Sheet1",6) = True
' Check: RowHidden("Sheet1",7) = True
' Check: RowHidden("Sheet1",8) = False
' Check: RowHidden("Sheet1",9) = True
' Check: RowHidden("Sheet1",10) = False
' Check: RowHidden("Sheet1",11) = True
Sub Main()
    ActiveSheet.Range("A1:C11").AutoFilter Field:=2, Criteria1:="3", Operator:=xlTop10Items
End Sub
