' Request: Copy the rep names and their June figures to a new sheet "June".
' Category: sheets
' Workbook: vba_salesrep.xlsx
' Check: HasSheet("June")
' Check: V("June","A1") = "Sales Rep"
' Check: V("June","B1") = "Jun"
' Check: V("June","B2") = 349
' Check: V("June","A11") = V("Sheet1","A11")
' Check: IsEmpty(V("June","C1"))
Sub Main()
    Dim src As Worksheet, dst As Worksheet, lastRow As Long, lastCol As Long
    Set src = Worksheets("Sheet1")
    lastRow = src.Cells(src.Rows.Count, 1).End(xlUp).Row
    lastCol = src.Cells(1, src.Columns.Count).End(xlToLeft).Column
    Set dst = Worksheets.Add(After:=src)
    dst.Name = "June"
    src.Range(src.Cells(1, 1), src.Cells(lastRow, 1)).Copy Destination:=dst.Range("A1")
    src.Range(src.Cells(1, lastCol), src.Cells(lastRow, lastCol)).Copy Destination:=dst.Range("B1")
End Sub
