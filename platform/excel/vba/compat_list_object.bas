Option VBASupport 1
Option ClassModule
' ListObject (a table) for the engine, which has none: one of the document's
' database ranges, with its header and totals row.

Private mName As String
Private mSheet As String

Public Sub Init(sheetName As String, name As String)
    mSheet = sheetName
    mName = name
End Sub

Private Function Database()
    Database = ThisComponent.DatabaseRanges.getByName(mName)
End Function

Public Property Get Name() As String
    Name = mName
End Property

Public Property Let Name(value As String)
    If ThisComponent.DatabaseRanges.hasByName(value) Then Err.Raise 1004, , "ListObject.Name: a table named '" & value & "' already exists"
    Database().setName(value)
    mName = value
End Property

Public Property Get Range() As Object
    Dim a
    a = Database().getDataArea()
    Set Range = Worksheets(mSheet).Range(Worksheets(mSheet).Cells(a.StartRow + 1, a.StartColumn + 1), Worksheets(mSheet).Cells(a.EndRow + 1, a.EndColumn + 1))
End Property

' Table styles have no counterpart in the engine's database ranges: accepted, not drawn.
Public Property Let TableStyle(value)
End Property

Public Property Let ShowAutoFilter(value)
    Database().AutoFilter = CBool(value)
End Property

' The totals row: "Total" under the first column, SUBTOTAL(109) sums under the numeric ones.
Public Property Let ShowTotals(value)
    Dim db, a, c As Long, sheet, totalRow As Long, first As Long, cell
    If Not value Then Err.Raise 1004, , "ListObject.ShowTotals = False is not supported on this engine"
    db = Database()
    a = db.getDataArea()
    sheet = Worksheets(mSheet)
    totalRow = a.EndRow + 2
    first = a.StartRow + 2
    sheet.Cells(totalRow, a.StartColumn + 1).Value = "Total"
    For c = a.StartColumn + 2 To a.EndColumn + 1
        If IsNumeric(sheet.Cells(a.EndRow + 1, c).Value) And Not IsEmpty(sheet.Cells(a.EndRow + 1, c).Value) Then
            sheet.Cells(totalRow, c).Formula = "=SUBTOTAL(109," & sheet.Range(sheet.Cells(first, c), sheet.Cells(a.EndRow + 1, c)).Address(False, False) & ")"
        End If
    Next c
    a.EndRow = a.EndRow + 1
    db.setDataArea(a)
    db.TotalsRow = True
End Property
