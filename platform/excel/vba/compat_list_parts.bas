Option VBASupport 1
Option ClassModule
' ListColumns or ListRows of a compatibility ListObject.

Private mTable As Object
Private mColumns As Boolean

Public Sub Init(table As Object, columns As Boolean)
    Set mTable = table
    mColumns = columns
End Sub

Public Property Get Count() As Long
    Count = Size()
End Property

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function Size() As Long
    Dim a
    If mColumns Then
        a = mTable.Area()
        Size = a.EndColumn - a.StartColumn + 1
    Else
        Size = mTable.LastBodyRow() - mTable.FirstBodyRow() + 1
    End If
End Function

' A column by position or header text, a row by position.
Public Function Item(index) As Object
    Set Item = mTable.Part(mColumns, index)
End Function

' Add(Position): a new column or data row, at the end without a position.
' A row's cells below the table always move down, as ListRows.Add(…,
' AlwaysInsert:=True) moves them.
Public Function Add(Optional position, Optional alwaysInsert) As Object
    Dim n As Long
    n = Size() + 1
    If Not IsMissing(position) Then
        If Not IsEmpty(position) Then n = CLng(position)
    End If
    If mColumns Then
        mTable.InsertColumn n
    Else
        mTable.InsertRow n
    End If
    Set Add = mTable.Part(mColumns, n)
End Function

' For Each over the columns or rows (the class cannot be enumerated): an array of them.
Public Function Items()
    Dim n As Long, i As Long, result()
    n = Size()
    If n = 0 Then
        Items = Array()
        Exit Function
    End If
    ReDim result(1 To n)
    For i = 1 To n
        Set result(i) = mTable.Part(mColumns, i)
    Next i
    Items = result
End Function
