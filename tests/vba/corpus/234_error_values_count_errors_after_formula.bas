' Request: Compute price per unit as Sales/Units in H, then count any error cells into J1.
' Category: error values
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H2") = 30
' Check: V("Sheet1","H3") = 30
' Check: V("Sheet1","H4") = 32
' Check: V("Sheet1","H5") = 22
' Check: V("Sheet1","H6") = 25
' Check: V("Sheet1","H7") = 30
' Check: V("Sheet1","H8") = 25
' Check: V("Sheet1","H9") = 25
' Check: V("Sheet1","H10") = 22
' Check: V("Sheet1","H11") = 32
' Check: V("Sheet1","H12") = 30
' Check: V("Sheet1","H13") = 23
' Check: V("Sheet1","H14") = 32
' Check: V("Sheet1","H15") = 23
' Check: V("Sheet1","H16") = 25
' Check: V("Sheet1","H17") = 32
' Check: V("Sheet1","H18") = 30
' Check: V("Sheet1","H19") = 22
' Check: V("Sheet1","J1") = 0
Sub Main()
    Dim c As Range, n As Long
    Range("H2:H19").Formula = "=G2/F2"
    For Each c In Range("H2:H19")
        If IsError(c.Value) Then n = n + 1
    Next c
    Range("J1").Value = n
End Sub
