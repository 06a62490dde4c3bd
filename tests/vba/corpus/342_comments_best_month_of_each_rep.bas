' Request: Put a note on each rep's best month saying which month it was.
' Category: comments
' Workbook: vba_salesrep.xlsx
' Check: NoteText("Sheet1","D2") = "Best month: Mar"
' Check: NoteText("Sheet1","F3") = "Best month: May"
' Check: NoteText("Sheet1","C10") = "Best month: Feb"
' Check: Sh("Sheet1").getAnnotations().getCount() = 10
' Check: Abs(Cell("Sheet1","D2").getAnnotation().getAnnotationShape().Size.Width - 4233) < 40
' Check: Abs(Cell("Sheet1","D2").getAnnotation().getAnnotationShape().Size.Height - 1058) < 40
Sub Main()
    Dim r As Long, best As Range, c As Range
    For r = 2 To 11
        Set best = Cells(r, 2)
        For Each c In Range(Cells(r, 2), Cells(r, 7))
            If c.Value > best.Value Then Set best = c
        Next c
        If Not best.Comment Is Nothing Then best.Comment.Delete
        best.AddComment "Best month: " & Cells(1, best.Column).Value
        best.Comment.Shape.Width = 120
        best.Comment.Shape.Height = 30
    Next r
End Sub
