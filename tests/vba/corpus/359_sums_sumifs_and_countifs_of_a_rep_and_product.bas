' Request: How much did Moe sell of Quad, in how many lines? Put it in I1:J2.
' Category: sums
' Workbook: vba_invoices.xlsx
' Check: V("Sheet1","I1") = "Moe Quad sales" And V("Sheet1","J1") = 928
' Check: V("Sheet1","I2") = "Moe Quad lines" And V("Sheet1","J2") = 2
' Check: Not HasFormula("Sheet1","J1")
Sub Main()
    With Application.WorksheetFunction
        Range("I1").Value = "Moe Quad sales"
        Range("J1").Value = .SumIfs(Range("G2:G19"), Range("C2:C19"), "Moe", Range("D2:D19"), "Quad")
        Range("I2").Value = "Moe Quad lines"
        Range("J2").Value = .CountIfs(Range("C2:C19"), "Moe", Range("D2:D19"), "Quad")
    End With
End Sub
