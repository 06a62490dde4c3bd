' Request: Find the row of "Hayward" with Match and copy its Oakland cost to H1.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","H1") = 20
Sub Main()
    Dim r As Variant
    r = Application.Match("Hayward", Range("A1:A19"), 0)
    If Not IsError(r) Then
        Range("H1").Value = Application.Index(Range("E1:E19"), r)
    End If
End Sub
