' Request: Hide every expense row with a subtotal under 300.
' Category: filters
' Workbook: vba_expenses.xlsx
' Check: RowHidden("Sheet1",2) = False
' Check: RowHidden("Sheet1",3) = True
' Check: RowHidden("Sheet1",4) = False
' Check: RowHidden("Sheet1",5) = False
' Check: RowHidden("Sheet1",6) = False
' Check: RowHidden("Sheet1",7) = False
' Check: RowHidden("Sheet1",8) = False
' Check: RowHidden("Sheet1",9) = False
' Check: RowHidden("Sheet1",10) = True
' Check: RowHidden("Sheet1",11) = False
' Check: RowHidden("Sheet1",12) = False
' Check: RowHidden("Sheet1",13) = False
' Check: RowHidden("Sheet1",14) = False
' Check: RowHidden("Sheet1",15) = True
' Check: RowHidden("Sheet1",16) = False
' Check: RowHidden("Sheet1",17) = True
' Check: RowHidden("Sheet1",18) = True
' Check: RowHidden("Sheet1",19) = False
' Check: RowHidden("Sheet1",20) = False
' Check: RowHidden("Sheet1",21) = True
' Check: RowHidden("Sheet1",22) = False
' Check: RowHidden("Sheet1",23) = False
' Check: RowHidden("Sheet1",24) = False
Sub Main()
    Dim i As Long, lastRow As Long
    lastRow = Cells(Rows.Count, 4).End(xlUp).Row
    Application.ScreenUpdating = False
    For i = 2 To lastRow
        Rows(i).Hidden = (Cells(i, 4).Value < 300)
    Next i
    Application.ScreenUpdating = True
End Sub
