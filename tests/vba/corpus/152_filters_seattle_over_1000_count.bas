' Request: Filter the shipping list to customers whose Seattle cost is over 1000 and put how many there are in G1.
' Category: filters
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","G1") = 9
' Check: RowHidden("Sheet1",2) = False
' Check: RowHidden("Sheet1",3) = False
' Check: RowHidden("Sheet1",4) = False
' Check: RowHidden("Sheet1",5) = False
' Check: RowHidden("Sheet1",6) = False
' Check: RowHidden("Sheet1",7) = True
' Check: RowHidden("Sheet1",8) = True
' Check: RowHidden("Sheet1",9) = False
' Check: RowHidden("Sheet1",10) = True
' Check: RowHidden("Sheet1",11) = True
' Check: RowHidden("Sheet1",12) = True
' Check: RowHidden("Sheet1",13) = True
' Check: RowHidden("Sheet1",14) = False
' Check: RowHidden("Sheet1",15) = False
' Check: RowHidden("Sheet1",16) = True
' Check: RowHidden("Sheet1",17) = True
' Check: RowHidden("Sheet1",18) = True
' Check: RowHidden("Sheet1",19) = False
Sub Main()
    Dim ws As Worksheet, visible As Long
    Set ws = ActiveSheet
    ws.Range("A1:E19").AutoFilter Field:=2, Criteria1:=">1000"
    visible = ws.Range("A2:A19").SpecialCells(xlCellTypeVisible).Count
    ws.Range("G1").Value = visible
End Sub
