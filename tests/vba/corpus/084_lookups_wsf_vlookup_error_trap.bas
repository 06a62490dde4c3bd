' Request: Find the Seattle cost for "Tucson", catching the error when it is missing.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","H1") = "Tucson missing"
Sub Main()
    Dim cost As Variant
    On Error Resume Next
    cost = WorksheetFunction.VLookup("Tucson", Range("A2:E19"), 2, False)
    If Err.Number <> 0 Then
        Range("H1").Value = "Tucson missing"
        Err.Clear
    Else
        Range("H1").Value = cost
    End If
    On Error GoTo 0
End Sub
