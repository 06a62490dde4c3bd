' Request: Add a comment "Best week" on the highest sales cell.
' Category: comments
' Workbook: vba_weekly.xlsx
' Check: NoteText("Sheet1","B8") = "Best week"
Sub Main()
    Dim best As Range, c As Range
    Set best = Range("B2")
    For Each c In Range("B2:B11")
        If c.Value > best.Value Then Set best = c
    Next c
    If Not best.Comment Is Nothing Then best.Comment.Delete
    best.AddComment "Best week"
End Sub
