' Request: Add a Code column H with the first three letters of the product in capitals.
' Category: text
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","H1") = "Code"
' Check: V("Sheet1","H2") = "MAJ"
' Check: V("Sheet1","H3") = "MAJ"
' Check: V("Sheet1","H4") = "QUA"
' Check: V("Sheet1","H5") = "ALP"
' Check: V("Sheet1","H6") = "CAR"
' Check: V("Sheet1","H7") = "MAJ"
' Check: V("Sheet1","H8") = "CAR"
' Check: V("Sheet1","H9") = "CAR"
' Check: V("Sheet1","H10") = "ALP"
' Check: V("Sheet1","H11") = "QUA"
' Check: V("Sheet1","H12") = "MAJ"
' Check: V("Sheet1","H13") = "BEL"
' Check: V("Sheet1","H14") = "QUA"
' Check: V("Sheet1","H15") = "BEL"
' Check: V("Sheet1","H16") = "CAR"
' Check: V("Sheet1","H17") = "QUA"
' Check: V("Sheet1","H18") = "MAJ"
' Check: V("Sheet1","H19") = "ALP"
Sub Main()
    Dim i As Long
    Range("H1").Value = "Code"
    For i = 2 To 19
        Cells(i, "H").Value = UCase(Left(Cells(i, "D").Value, 3))
    Next i
End Sub
