' Request: List each product with its first and last sale date and its revenue, from the dictionary's items.
' Category: dictionaries
' Workbook: SummerSales.xlsx
' Check: V("Sheet1", "I2") = "Doublers"
' Check: V("Sheet1", "J2") = 43963
' Check: V("Sheet1", "K2") = 44090
' Check: Near(V("Sheet1", "L2"), 240.99)
' Check: V("Sheet1", "I5") = "Quad"
' Check: V("Sheet1", "J5") = 43966
' Check: V("Sheet1", "K5") = 44041
' Check: Near(V("Sheet1", "L5"), 707.82)
' Check: V("Sheet1", "I12") = "Aspen"
' Check: V("Sheet1", "J12") = 44085
' Check: IsEmpty(V("Sheet1", "I13"))
' Check: V("Sheet1", "N1") = 11
Sub Main()
    Dim d As New Scripting.Dictionary, r As Long, product As String, info, seen, items, i As Long
    For r = 2 To 30
        product = Cells(r, 6).Value
        If d.Exists(product) Then
            info = d(product)
            If Cells(r, 1).Value < info(1) Then info(1) = Cells(r, 1).Value
            If Cells(r, 1).Value > info(2) Then info(2) = Cells(r, 1).Value
            info(3) = info(3) + Cells(r, 7).Value
        Else
            info = Array(product, Cells(r, 1).Value, Cells(r, 1).Value, Cells(r, 7).Value)
        End If
        d(product) = info
    Next r
    ' What is read out of the dictionary is a copy: changing it leaves the items as they were.
    seen = d("Quad")
    seen(3) = 0
    items = d.Items
    For i = 0 To UBound(items)
        Cells(i + 2, 9).Resize(1, 4).Value = items(i)
    Next i
    Range("J2:K13").NumberFormat = "General"
    Range("N1").Value = d.Count
End Sub
