' Request: Mark every invoice of Moe with "x" in column H.
' Category: lookups
' Workbook: vba_invoices.xlsx
' Check: CountOf("Sheet1","H1:H19","x") = CountOf("Sheet1","C1:C19","Moe")
' Check: V("Sheet1","H3") = "x"
' Check: IsEmpty(V("Sheet1","H2"))
Sub Main()
    Dim ws As Worksheet, found As Range, firstAddress As String
    Set ws = Worksheets("Sheet1")
    Set found = ws.Columns("C").Find(What:="Moe", LookIn:=xlValues, LookAt:=xlWhole)
    If Not found Is Nothing Then
        firstAddress = found.Address
        Do
            ws.Cells(found.Row, "H").Value = "x"
            Set found = ws.Columns("C").FindNext(found)
        Loop While Not found Is Nothing And found.Address <> firstAddress
    End If
End Sub
