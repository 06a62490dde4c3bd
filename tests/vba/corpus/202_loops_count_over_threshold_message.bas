' Request: Count how many orders are for more than 500 rolls and write the count in F1.
' Category: loops
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","F1") = 10
Sub Main()
    Dim c As Range, n As Long
    For Each c In Range("B2:B26")
        If c.Value > 500 Then n = n + 1
    Next c
    Range("F1").Value = n
End Sub
