' Request: For each sales channel write the number of sales, the revenue and the largest sale in I:L.
' Category: dictionaries
' Workbook: SummerSales.xlsx
' Check: V("Sheet1", "I1") = "Channel"
' Check: V("Sheet1", "I2") = "In Store Sales"
' Check: V("Sheet1", "J2") = 10
' Check: Near(V("Sheet1", "K2"), 649.16)
' Check: Near(V("Sheet1", "L2"), 160.04)
' Check: V("Sheet1", "I3") = "E-mail Coupon"
' Check: V("Sheet1", "J3") = 1
' Check: V("Sheet1", "I4") = "Web Site Sales"
' Check: V("Sheet1", "J4") = 18
' Check: Near(V("Sheet1", "K4"), 1643.37)
' Check: Near(V("Sheet1", "L4"), 479.13)
' Check: IsEmpty(V("Sheet1", "I5"))
Sub Main()
    Dim d As Object, r As Long, k As Variant, stats As Variant, amount As Double, v As Variant, outRow As Long
    Set d = CreateObject("Scripting.Dictionary")
    For r = 2 To 30
        k = Cells(r, 5).Value
        amount = Cells(r, 7).Value
        If Not d.Exists(k) Then
            d.Add k, Array(0, 0#, amount)
        End If
        stats = d(k)
        stats(0) = stats(0) + 1
        stats(1) = stats(1) + amount
        If amount > stats(2) Then stats(2) = amount
        d(k) = stats
    Next r
    Range("I1:L1").Value = Array("Channel", "Sales", "Revenue", "Largest")
    outRow = 2
    For Each k In d.Keys
        Cells(outRow, 9).Value = k
        Cells(outRow, 10).Value = d(k)(0)
        Cells(outRow, 11).Value = d(k)(1)
        Cells(outRow, 12).Value = d.Item(k)(2)
        outRow = outRow + 1
    Next k
End Sub
