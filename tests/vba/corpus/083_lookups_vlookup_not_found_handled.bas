' Request: Look up the shipping cost to Seattle for a list of names, writing "Not found" when missing.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","I2") = 1440
' Check: V("Sheet1","I3") = "Not found"
' Check: V("Sheet1","I4") = 785
Sub Main()
    Dim names, i As Long, res As Variant
    names = Array("Mesa", "Tucson", "Concord")
    For i = 0 To 2
        Cells(i + 2, 8).Value = names(i)
        res = Application.VLookup(names(i), Range("A2:E19"), 2, False)
        If IsError(res) Then
            Cells(i + 2, 9).Value = "Not found"
        Else
            Cells(i + 2, 9).Value = res
        End If
    Next i
End Sub
