' Request: Duplicate the first invoice row right below it.
' Category: copy/paste
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","A3") = 10500
' Check: V("Sheet1","G3") = 750
' Check: V("Sheet1","A4") = 10501
' Check: V("Sheet1","G20") = 396
Sub Main()
    Rows(2).Copy
    Rows(3).Insert Shift:=xlDown
    Application.CutCopyMode = False
End Sub
