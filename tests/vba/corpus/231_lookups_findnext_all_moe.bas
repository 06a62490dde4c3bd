' Request: Colour every cell that says "Moe" light blue.
' Category: lookups
' Workbook: vba_invoices.xlsx
' Check: Fill("Sheet1","C2") = -1
' Check: Fill("Sheet1","C3") = 15128749
' Check: Fill("Sheet1","C4") = 15128749
' Check: Fill("Sheet1","C5") = 15128749
' Check: Fill("Sheet1","C6") = 15128749
' Check: Fill("Sheet1","C7") = 15128749
' Check: Fill("Sheet1","C8") = 15128749
' Check: Fill("Sheet1","C9") = -1
' Check: Fill("Sheet1","C10") = -1
' Check: Fill("Sheet1","C11") = -1
' Check: Fill("Sheet1","C12") = -1
' Check: Fill("Sheet1","C13") = 15128749
' Check: Fill("Sheet1","C14") = 15128749
' Check: Fill("Sheet1","C15") = -1
' Check: Fill("Sheet1","C16") = -1
' Check: Fill("Sheet1","C17") = -1
' Check: Fill("Sheet1","C18") = -1
' Check: Fill("Sheet1","C19") = -1
Sub Main()
    Dim c As Range, firstAddress As String
    With Worksheets("Sheet1").UsedRange
        Set c = .Find("Moe", LookIn:=xlValues, LookAt:=xlWhole)
        If Not c Is Nothing Then
            firstAddress = c.Address
            Do
                c.Interior.Color = RGB(173, 216, 230)
                Set c = .FindNext(c)
                If c Is Nothing Then Exit Do
            Loop While c.Address <> firstAddress
        End If
    End With
End Sub
