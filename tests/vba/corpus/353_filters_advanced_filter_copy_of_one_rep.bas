' Request: Copy Moe's invoices next to the data with an advanced filter.
' Category: filters
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","K1") = "Invoice No." And V("Sheet1","Q1") = "Sales"
' Check: V("Sheet1","K2") = 10501 And V("Sheet1","M2") = "Moe" And V("Sheet1","Q2") = 270
' Check: V("Sheet1","K9") = 10504 And V("Sheet1","Q9") = 256
' Check: IsEmpty(V("Sheet1","K10"))
' Check: Not RowHidden("Sheet1", 2)
Sub Main()
    Range("I1").Value = "Sales Rep"
    Range("I2").Value = "Moe"
    Range("A1:G19").AdvancedFilter Action:=xlFilterCopy, CriteriaRange:=Range("I1:I2"), CopyToRange:=Range("K1"), Unique:=False
End Sub
