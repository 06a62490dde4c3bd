' Request: Put a note "Over budget" on every subtotal above 1800.
' Category: comments
' Workbook: vba_expenses.xlsx
' Check: NoteText("Sheet1","D2") = ""
' Check: NoteText("Sheet1","D3") = ""
' Check: NoteText("Sheet1","D4") = ""
' Check: NoteText("Sheet1","D5") = ""
' Check: NoteText("Sheet1","D6") = ""
' Check: NoteText("Sheet1","D7") = ""
' Check: NoteText("Sheet1","D8") = ""
' Check: NoteText("Sheet1","D9") = ""
' Check: NoteText("Sheet1","D10") = ""
' Check: NoteText("Sheet1","D11") = ""
' Check: NoteText("Sheet1","D12") = "Over budget"
' Check: NoteText("Sheet1","D13") = ""
' Check: NoteText("Sheet1","D14") = ""
' Check: NoteText("Sheet1","D15") = ""
' Check: NoteText("Sheet1","D16") = ""
' Check: NoteText("Sheet1","D17") = ""
' Check: NoteText("Sheet1","D18") = ""
' Check: NoteText("Sheet1","D19") = ""
' Check: NoteText("Sheet1","D20") = ""
' Check: NoteText("Sheet1","D21") = ""
' Check: NoteText("Sheet1","D22") = ""
' Check: NoteText("Sheet1","D23") = "Over budget"
' Check: NoteText("Sheet1","D24") = ""
Sub Main()
    Dim cell As Range
    For Each cell In Range("D2:D24")
        If cell.Value > 1800 Then
            cell.ClearComments
            cell.AddComment Text:="Over budget"
        End If
    Next cell
End Sub
