' Request: For each customer write the cheapest city in column F.
' Category: loops
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","F2") = "Oakland"
' Check: V("Sheet1","F6") = "Birmingham"
' Check: V("Sheet1","F19") = "Oakland"
Sub Main()
    Dim r As Long, c As Long, best As Long
    Range("F1").Value = "Cheapest"
    For r = 2 To 19
        best = 2
        For c = 3 To 5
            If Cells(r, c).Value < Cells(r, best).Value Then best = c
        Next c
        Cells(r, 6).Value = Cells(1, best).Value
    Next r
End Sub
