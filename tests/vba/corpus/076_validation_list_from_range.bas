' Request: Restrict the product column to the five product names listed in J1:J5.
' Category: validation
' Workbook: vba_invoices.xlsx
' Check: UCase(ListItems("Sheet1","D2")) = "$J$1:$J$5" Or UCase(ListItems("Sheet1","D2")) = "$SHEET1.$J$1:$J$5"
' Check: V("Sheet1","J2") = "Quad"
Sub Main()
    Range("J1:J5").Value = Application.Transpose(Array("Majestic", "Quad", "Alpine", "Carlota", "Bellen"))
    Range("D2:D19").Validation.Delete
    Range("D2:D19").Validation.Add Type:=xlValidateList, Formula1:="=$J$1:$J$5"
End Sub
