' Request: Double every value in the sales rep table using an array.
' Category: arrays
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","B2") = 1392
' Check: V("Sheet1","G11") = 944
Sub Main()
    Dim arr As Variant, r As Long, c As Long
    arr = Range("B2:G11").Value
    For r = LBound(arr, 1) To UBound(arr, 1)
        For c = LBound(arr, 2) To UBound(arr, 2)
            arr(r, c) = arr(r, c) * 2
        Next c
    Next r
    Range("B2:G11").Value = arr
End Sub
