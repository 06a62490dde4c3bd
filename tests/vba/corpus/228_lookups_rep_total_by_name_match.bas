' Request: Look up Dotty Dorn's March sales and write it in J1.
' Category: lookups
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","J1") = 519
Sub Main()
    Dim rowNum As Variant
    rowNum = Application.Match("Dotty Dorn", Range("A:A"), 0)
    If Not IsError(rowNum) Then
        Range("J1").Value = Cells(rowNum, "D").Value
    Else
        Range("J1").Value = "not found"
    End If
End Sub
