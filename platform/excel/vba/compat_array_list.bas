Option VBASupport 1
Option ClassModule
' System.Collections.ArrayList for the engine, which has none: a list indexed
' from 0 that grows as items are added. Sort orders numbers by value and texts
' as .NET compares them (without case first, then lower case before upper);
' numbers and texts together fail to compare, as there.

' .NET's errors as VBA sees them: an index out of range, items that do not compare.
Private Const kOutOfRange = -2146233086
Private Const kNotCompared = -2146233079

Private mItems()
Private mCount As Long

Private Sub Class_Initialize()
    ReDim mItems(0 To 15)
    mCount = 0
End Sub

Private Sub CheckIndex(index, size As Long)
    If index < 0 Or index >= size Then Err.Raise kOutOfRange, , "Index was out of range. Must be non-negative and less than the size of the collection. Parameter name: index"
End Sub

Private Sub Place(index As Long, value)
    If IsObject(value) Then Set mItems(index) = value Else mItems(index) = value
End Sub

' ReDim in a one-line If does not compile on the engine.
Private Sub Grow()
    If mCount > UBound(mItems) Then
        ReDim Preserve mItems(0 To 2 * mCount - 1)
    End If
End Sub

Public Function Add(value) As Long
    Grow
    Place mCount, value
    Add = mCount
    mCount = mCount + 1
End Function

Public Property Get Count() As Long
    Count = mCount
End Property

Public Function Item(index)
    CheckIndex index, mCount
    If IsObject(mItems(index)) Then Set Item = mItems(index) Else Item = mItems(index)
End Function

' list(i)(j): an element of an array item, read in place.
Public Function ItemAt(index, i, Optional j)
    CheckIndex index, mCount
    If IsMissing(j) Then ItemAt = mItems(index)(i) Else ItemAt = mItems(index)(i, j)
End Function

Public Sub SetItem(index, value)
    CheckIndex index, mCount
    Place CLng(index), value
End Sub

' list(i) = list(i) + amount in one call.
Public Sub AddTo(index, amount)
    CheckIndex index, mCount
    mItems(index) = mItems(index) + amount
End Sub

' Equal as .NET's Equals: of one kind (numbers, texts with case, dates) and value.
Private Function Same(a, b) As Boolean
    If IsObject(a) Or IsObject(b) Then
        If IsObject(a) And IsObject(b) Then Same = a Is b
    ElseIf VarType(a) = vbString Or VarType(b) = vbString Then
        If VarType(a) = VarType(b) Then Same = StrComp(a, b, 0) = 0
    ElseIf IsEmpty(a) Or IsEmpty(b) Then
        Same = IsEmpty(a) And IsEmpty(b)
    ElseIf (VarType(a) = vbDate) <> (VarType(b) = vbDate) Or (VarType(a) = vbBoolean) <> (VarType(b) = vbBoolean) Then
        Same = False
    Else
        Same = a = b
    End If
End Function

Public Function IndexOf(value) As Long
    Dim i As Long
    For i = 0 To mCount - 1
        If Same(mItems(i), value) Then
            IndexOf = i
            Exit Function
        End If
    Next i
    IndexOf = -1
End Function

Public Function Contains(value) As Boolean
    Contains = IndexOf(value) >= 0
End Function

Public Sub Insert(index, value)
    Dim i As Long
    CheckIndex index, mCount + 1
    Grow
    For i = mCount To index + 1 Step -1
        Place i, mItems(i - 1)
    Next i
    Place CLng(index), value
    mCount = mCount + 1
End Sub

Public Sub RemoveRange(index, count)
    Dim i As Long
    If index < 0 Or count < 0 Or index + count > mCount Then Err.Raise kOutOfRange, , "Index and count do not denote a valid range of elements in the list"
    For i = index To mCount - count - 1
        Place i, mItems(i + count)
    Next i
    For i = mCount - count To mCount - 1
        mItems(i) = Empty
    Next i
    mCount = mCount - count
End Sub

Public Sub RemoveAt(index)
    CheckIndex index, mCount
    RemoveRange index, 1
End Sub

' The first item equal to value goes; none, nothing happens.
Public Sub Remove(value)
    Dim i As Long
    i = IndexOf(value)
    If i >= 0 Then RemoveRange i, 1
End Sub

Public Sub Clear()
    Class_Initialize
End Sub

Public Sub Reverse()
    Dim i As Long, held
    For i = 0 To mCount \ 2 - 1
        If IsObject(mItems(i)) Then Set held = mItems(i) Else held = mItems(i)
        Place i, mItems(mCount - 1 - i)
        Place mCount - 1 - i, held
    Next i
End Sub

' -1, 0 or 1 as a sorts before, with or after b.
Private Function Compared(a, b) As Integer
    Dim textA As Boolean, textB As Boolean
    textA = VarType(a) = vbString
    textB = VarType(b) = vbString
    If IsEmpty(a) Or IsEmpty(b) Then
        Compared = IIf(IsEmpty(a), IIf(IsEmpty(b), 0, -1), 1)
    ElseIf textA <> textB Or IsObject(a) Or IsObject(b) Then
        Err.Raise kNotCompared, , "Failed to compare two elements in the array."
    ElseIf textA Then
        Compared = StrComp(a, b, 1)
        If Compared = 0 Then Compared = -StrComp(a, b, 0)
    ElseIf a < b Then
        Compared = -1
    ElseIf a > b Then
        Compared = 1
    End If
End Function

' A merge sort: stable, and quick on the engine for the lists macros keep.
Public Sub Sort()
    Dim work()
    If mCount < 2 Then Exit Sub
    ReDim work(0 To mCount - 1)
    SortPart 0, mCount - 1, work
End Sub

Private Sub SortPart(first As Long, last As Long, work())
    Dim middle As Long, i As Long, j As Long, k As Long
    If last <= first Then Exit Sub
    middle = (first + last) \ 2
    SortPart first, middle, work
    SortPart middle + 1, last, work
    i = first
    j = middle + 1
    For k = first To last
        If j > last Then
            work(k) = mItems(i)
            i = i + 1
        ElseIf i > middle Then
            work(k) = mItems(j)
            j = j + 1
        ElseIf Compared(mItems(j), mItems(i)) < 0 Then
            work(k) = mItems(j)
            j = j + 1
        Else
            work(k) = mItems(i)
            i = i + 1
        End If
    Next k
    For k = first To last
        mItems(k) = work(k)
    Next k
End Sub

Public Function ToArray()
    Dim result(), i As Long
    If mCount = 0 Then
        ToArray = Array()
        Exit Function
    End If
    ReDim result(0 To mCount - 1)
    For i = 0 To mCount - 1
        If IsObject(mItems(i)) Then Set result(i) = mItems(i) Else result(i) = mItems(i)
    Next i
    ToArray = result
End Function

Public Function Clone() As Object
    Dim copy As New XlCArrayList, i As Long
    For i = 0 To mCount - 1
        copy.Add mItems(i)
    Next i
    Set Clone = copy
End Function
