Option VBASupport 1
Option ClassModule
' Scripting.Dictionary for the engine, which has none: keys keep their order
' of insertion; a Collection indexes them (it compares case-insensitively, so a
' hit is confirmed against the stored key, and case variants fall back to a scan).

Private mKeys()
Private mItems()
Private mCount As Long
Private mIndex As Collection
Private mCompare As Integer

Private Sub Class_Initialize()
    ReDim mKeys(0 To 15)
    ReDim mItems(0 To 15)
    mCount = 0
    mCompare = 0
    Set mIndex = New Collection
End Sub

' Calls cost much on the engine, so the lookup below does its work inline.
Private Function KeyText(key) As String
    Dim t As Integer
    t = VarType(key)
    If t = 8 Then
        KeyText = "s" & key
    ElseIf t = 7 Then
        KeyText = "d" & CStr(CDbl(key))
    ElseIf t = 11 Then
        KeyText = "b" & CStr(key)
    ElseIf IsNumeric(key) And Not IsObject(key) Then
        KeyText = "n" & CStr(CDbl(key))
    Else
        If IsObject(key) Then Err.Raise 5, , "Scripting.Dictionary: object keys are not supported on this engine"
        KeyText = "o" & CStr(key)
    End If
End Function

Private Function IndexOf(key) As Long
    Dim found As Long, i As Long, t As Integer, text As String
    t = VarType(key)
    If t = 8 Then text = "s" & key Else text = KeyText(key)
    found = -1
    On Error GoTo Missing
    found = mIndex.Item(text)
    On Error GoTo 0
    If t = 8 And VarType(mKeys(found)) = 8 Then
        If StrComp(mKeys(found), key, mCompare) = 0 Then
            IndexOf = found
            Exit Function
        End If
        ' A key that differs from a stored one only in case: look through them all.
        For i = 0 To mCount - 1
            If VarType(mKeys(i)) = 8 Then
                If StrComp(mKeys(i), key, mCompare) = 0 Then
                    IndexOf = i
                    Exit Function
                End If
            End If
        Next i
        IndexOf = -1
        Exit Function
    End If
    IndexOf = found
    Exit Function
Missing:
    IndexOf = -1
End Function

' The engine shares an array between the variables it is assigned to where VBA
' copies it, so an array item goes in and comes out as a copy of its own (of
' one or two dimensions, arrays in it copied too): "a = d(k): a(1) = 5" leaves
' d(k) as it was until "d(k) = a", as in Excel. Callers test IsArray first
' (calls cost much on the engine) and hand over a variable, not an element of
' one: the engine misreads a two-dimensional array passed as mItems(i).
Private Function Copied(source)
    Dim out(), i As Long, j As Long, held
    Select Case Dimensions(source)
        Case 1
            If UBound(source) < LBound(source) Then
                Copied = Array()
                Exit Function
            End If
            ReDim out(LBound(source) To UBound(source))
            For i = LBound(source) To UBound(source)
                If IsObject(source(i)) Then
                    Set out(i) = source(i)
                ElseIf IsArray(source(i)) Then
                    held = source(i)
                    out(i) = Copied(held)
                Else
                    out(i) = source(i)
                End If
            Next i
        Case 2
            ReDim out(LBound(source, 1) To UBound(source, 1), LBound(source, 2) To UBound(source, 2))
            For i = LBound(source, 1) To UBound(source, 1)
                For j = LBound(source, 2) To UBound(source, 2)
                    If IsObject(source(i, j)) Then
                        Set out(i, j) = source(i, j)
                    ElseIf IsArray(source(i, j)) Then
                        held = source(i, j)
                        out(i, j) = Copied(held)
                    Else
                        out(i, j) = source(i, j)
                    End If
                Next j
            Next i
        Case Else
            Err.Raise 1004, , "Scripting.Dictionary: array items of more than two dimensions are not supported on this engine"
    End Select
    Copied = out
End Function

' How many dimensions an array has (up to three are told apart). Inside the
' class "item(i)" would call its Item, so the array is named otherwise.
Private Function Dimensions(source) As Long
    Dim bound As Long
    On Error GoTo Done
    Dimensions = 0
    bound = UBound(source, 1)
    Dimensions = 1
    bound = UBound(source, 2)
    Dimensions = 2
    bound = UBound(source, 3)
    Dimensions = 3
Done:
End Function

Private Sub Append(key, item)
    If mCount > UBound(mKeys) Then
        ReDim Preserve mKeys(0 To 2 * mCount - 1)
        ReDim Preserve mItems(0 To 2 * mCount - 1)
    End If
    mKeys(mCount) = key
    If IsObject(item) Then
        Set mItems(mCount) = item
    Else
        If IsArray(item) Then mItems(mCount) = Copied(item) Else mItems(mCount) = item
    End If
    On Error Resume Next
    mIndex.Add mCount, KeyText(key)
    On Error GoTo 0
    mCount = mCount + 1
End Sub

Public Sub Add(key, item)
    If IndexOf(key) >= 0 Then Err.Raise 457, , "This key is already associated with an element of this collection"
    Append key, item
End Sub

Public Function Exists(key) As Boolean
    Exists = (IndexOf(key) >= 0)
End Function

' A function, not a property: the engine passes a property read with an
' argument on to another call (IsArray(d(k)), UBound(d(k))) as the wrong value.
Public Function Item(key)
    Dim i As Long, held
    i = IndexOf(key)
    If i < 0 Then
        Append key, Empty
        Item = Empty
    ElseIf IsObject(mItems(i)) Then
        Set Item = mItems(i)
    Else
        held = mItems(i)
        If IsArray(held) Then Item = Copied(held) Else Item = held
    End If
End Function

' d(key)(i) and d(key)(i, j): an element of an array item, read in place. A
' missing key is added with Empty, as d(key) adds it.
Public Function ItemAt(key, i, Optional j)
    Dim n As Long
    n = IndexOf(key)
    If n < 0 Then
        Append key, Empty
        n = mCount - 1
    End If
    If IsMissing(j) Then
        ItemAt = mItems(n)(i)
    Else
        ItemAt = mItems(n)(i, j)
    End If
End Function

' d(key) = value and d.Item(key) = value: replaces or adds.
Public Sub SetItem(key, item)
    Dim i As Long
    i = IndexOf(key)
    If i < 0 Then
        Append key, item
    ElseIf IsObject(item) Then
        Set mItems(i) = item
    Else
        If IsArray(item) Then mItems(i) = Copied(item) Else mItems(i) = item
    End If
End Sub

' d(key) = d(key) + amount in one call.
Public Sub AddTo(key, amount)
    Dim i As Long
    i = IndexOf(key)
    If i < 0 Then
        Append key, Empty + amount
    Else
        mItems(i) = mItems(i) + amount
    End If
End Sub

Public Property Get Count() As Long
    Count = mCount
End Property

Public Property Get CompareMode() As Integer
    CompareMode = mCompare
End Property

Public Property Let CompareMode(mode As Integer)
    If mCount > 0 Then Err.Raise 5, , "Scripting.Dictionary: CompareMode cannot change once keys are added"
    mCompare = mode
End Property

Public Function Keys()
    Dim result()
    Dim i As Long
    If mCount = 0 Then
        Keys = Array()
        Exit Function
    End If
    ReDim result(0 To mCount - 1)
    For i = 0 To mCount - 1
        result(i) = mKeys(i)
    Next i
    Keys = result
End Function

Public Function Items()
    Dim result(), held
    Dim i As Long
    If mCount = 0 Then
        Items = Array()
        Exit Function
    End If
    ReDim result(0 To mCount - 1)
    For i = 0 To mCount - 1
        If IsObject(mItems(i)) Then
            Set result(i) = mItems(i)
        Else
            held = mItems(i)
            If IsArray(held) Then result(i) = Copied(held) Else result(i) = held
        End If
    Next i
    Items = result
End Function

Public Sub Remove(key)
    Dim i As Long
    Dim j As Long
    i = IndexOf(key)
    If i < 0 Then Err.Raise 32811, , "Scripting.Dictionary: the key was not found"
    For j = i To mCount - 2
        mKeys(j) = mKeys(j + 1)
        If IsObject(mItems(j + 1)) Then
            Set mItems(j) = mItems(j + 1)
        Else
            mItems(j) = mItems(j + 1)
        End If
    Next j
    mCount = mCount - 1
    Reindex
End Sub

Private Sub Reindex()
    Dim j As Long
    Set mIndex = New Collection
    On Error Resume Next
    For j = 0 To mCount - 1
        mIndex.Add j, KeyText(mKeys(j))
    Next j
    On Error GoTo 0
End Sub

' d.Key(key) = newKey: the item keeps its place under the new key; a
' missing key fails with 32811, a new key already there with 457.
Public Sub RenameKey(key, newKey)
    Dim i As Long, j As Long
    i = IndexOf(key)
    If i < 0 Then Err.Raise 32811, , "Scripting.Dictionary: the key was not found"
    j = IndexOf(newKey)
    If j >= 0 And j <> i Then Err.Raise 457, , "This key is already associated with an element of this collection"
    mKeys(i) = newKey
    Reindex
End Sub

Public Sub RemoveAll()
    Class_Initialize
End Sub
