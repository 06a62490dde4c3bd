' Request: Highlight the invoices dated May 27, 2011 in yellow.
' Category: lookups
' Workbook: vba_invoices.xlsx
' Check: Fill("Sheet1","A7") = 65535
' Check: Fill("Sheet1","G8") = 65535
' Check: Fill("Sheet1","A6") = -1
' Check: Fill("Sheet1","A9") = -1
Sub Main()
    Dim ws As Worksheet, found As Range, first As String, n As Long
    Set ws = ActiveSheet
    Set found = ws.Columns("B").Find(What:=DateSerial(2011, 5, 27), LookIn:=xlFormulas, LookAt:=xlWhole)
    If found Is Nothing Then
        MsgBox "No invoices on that date."
        Exit Sub
    End If
    first = found.Address
    Do
        ws.Range(ws.Cells(found.Row, 1), ws.Cells(found.Row, 7)).Interior.Color = vbYellow
        n = n + 1
        Set found = ws.Columns("B").FindNext(found)
    Loop While Not found Is Nothing And found.Address <> first
End Sub
