' Request: Find the row of the customer "Modesto" and make that row bold.
' Category: lookups
' Workbook: vba_shipping.xlsx
' Check: Bold("Sheet1","A16")
' Check: Bold("Sheet1","E16")
' Check: Not Bold("Sheet1","A15")
Sub Main()
    Dim found As Range
    Set found = Columns("A").Find(What:="Modesto", LookIn:=xlValues, LookAt:=xlWhole)
    If Not found Is Nothing Then
        found.EntireRow.Font.Bold = True
    End If
End Sub
