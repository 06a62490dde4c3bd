' Request: Delete the orders of fewer than 100 rolls.
' Category: filters
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","B2") = 540
' Check: V("Sheet1","B3") = 360
' Check: V("Sheet1","B4") = 468
' Check: V("Sheet1","B5") = 540
' Check: V("Sheet1","B6") = 492
' Check: V("Sheet1","B7") = 204
' Check: V("Sheet1","B8") = 408
' Check: V("Sheet1","B9") = 780
' Check: V("Sheet1","B10") = 444
' Check: V("Sheet1","B11") = 432
' Check: V("Sheet1","B12") = 456
' Check: V("Sheet1","B13") = 768
' Check: V("Sheet1","B14") = 528
' Check: V("Sheet1","B15") = 624
' Check: V("Sheet1","B16") = 372
' Check: V("Sheet1","B17") = 588
' Check: V("Sheet1","B18") = 504
' Check: V("Sheet1","B19") = 504
' Check: V("Sheet1","B20") = 660
' Check: V("Sheet1","B21") = 468
' Check: V("Sheet1","B22") = 492
' Check: V("Sheet1","B23") = 204
' Check: IsEmpty(V("Sheet1","B24"))
Sub Main()
    Dim r As Long, toDelete As Range
    For r = 2 To 26
        If Cells(r, 2).Value < 100 Then
            If toDelete Is Nothing Then
                Set toDelete = Rows(r)
            Else
                Set toDelete = Union(toDelete, Rows(r))
            End If
        End If
    Next r
    If Not toDelete Is Nothing Then toDelete.Delete
End Sub
