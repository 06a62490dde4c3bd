' Request: Find every "Quad" invoice and make its product cell bold.
' Category: text
' Workbook: vba_invoices.xlsx
' Check: Bold("Sheet1","D4")
' Check: Bold("Sheet1","D11")
' Check: Bold("Sheet1","D14")
' Check: Bold("Sheet1","D17")
' Check: Not Bold("Sheet1","D2")
Sub Main()
    Dim c As Range, first As String
    Set c = Range("D2:D19").Find(What:="Quad", LookIn:=xlValues, LookAt:=xlWhole)
    If Not c Is Nothing Then
        first = c.Address
        Do
            c.Font.Bold = True
            Set c = Range("D2:D19").FindNext(c)
        Loop While Not c Is Nothing And c.Address <> first
    End If
End Sub
