Option VBASupport 1
Option ClassModule
' One ListColumn or ListRow of a compatibility ListObject.

Private mTable As Object
Private mColumn As Boolean
Private mIndex As Long

Public Sub Init(table As Object, column As Boolean, index As Long)
    Set mTable = table
    mColumn = column
    mIndex = index
End Sub

Public Property Get Index() As Long
    Index = mIndex
End Property

' A column: header, body and totals cell; a row: its cells across the table.
' Range(r, c) is one of its cells, as Range.Item(r, c).
Public Property Get Range(Optional row, Optional column) As Object
    If IsMissing(row) Then
        Set Range = Span()
    ElseIf IsMissing(column) Then
        Set Range = Span().Cells(row)
    Else
        Set Range = Span().Cells(row, column)
    End If
End Property

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function Span() As Object
    Dim a
    a = mTable.Area()
    If mColumn Then
        Set Span = mTable.Block(a.StartRow + 1, a.StartColumn + mIndex, a.EndRow + 1, a.StartColumn + mIndex)
    Else
        Set Span = mTable.Block(mTable.FirstBodyRow() + mIndex - 1, a.StartColumn + 1, mTable.FirstBodyRow() + mIndex - 1, a.EndColumn + 1)
    End If
End Function

Public Property Get DataBodyRange() As Object
    Dim a
    If Not mColumn Then Err.Raise 438, , "ListRow.DataBodyRange does not exist (use ListRow.Range)"
    a = mTable.Area()
    Set DataBodyRange = mTable.Block(mTable.FirstBodyRow(), a.StartColumn + mIndex, mTable.LastBodyRow(), a.StartColumn + mIndex)
End Property

Public Property Get Name() As String
    If Not mColumn Then Err.Raise 438, , "ListRow.Name does not exist"
    Name = XlC_CellContent(Span().Cells(1, 1))
End Property

Public Property Let Name(value As String)
    If Not mColumn Then Err.Raise 438, , "ListRow.Name does not exist"
    If StrComp(XlC_CellContent(Span().Cells(1, 1)), value, 1) <> 0 And mTable.HasHeader(value) Then Err.Raise 1004, , "ListColumn.Name: the table has a column named '" & value & "' already"
    Span().Cells(1, 1).Value = value
End Property

' Delete: the row or column goes; the table's cells below or right of it move up or left.
Public Sub Delete()
    mTable.DeletePart mColumn, mIndex
End Sub

Public Property Get TotalsCalculation() As Long
    TotalsCalculation = mTable.TotalOf(mIndex)
End Property

Public Property Let TotalsCalculation(value As Long)
    If Not mColumn Then Err.Raise 438, , "ListRow.TotalsCalculation does not exist"
    mTable.SetTotal mIndex, value
End Property
