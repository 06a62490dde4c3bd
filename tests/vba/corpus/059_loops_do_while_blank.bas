' Request: Number the rows of the shipping table in column F until the first blank.
' Category: loops
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","F2") = 1
' Check: V("Sheet1","F19") = 18
' Check: IsEmpty(V("Sheet1","F20"))
Sub Main()
    Dim r As Long
    r = 2
    Do While Cells(r, 1).Value <> ""
        Cells(r, 6).Value = r - 1
        r = r + 1
    Loop
    Range("F1").Value = "No."
End Sub
