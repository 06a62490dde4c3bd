' Request: Find the customer "Modesto" and write its row number in H1.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","H1") = 16
Sub Main()
    Dim f As Range
    Set f = Columns(1).Find(What:="Modesto", LookAt:=xlWhole)
    If f Is Nothing Then
        Range("H1").Value = 0
    Else
        Range("H1").Value = f.Row
    End If
End Sub
