Option VBASupport 1
Option ClassModule
' Worksheet.Sort (with its SortFields) for the engine, which has none: the
' fields are collected and Apply sorts through Range.Sort (up to three keys).

Private mKeys(0 To 2) As Object
Private mOrders(0 To 2) As Long
Private mCount As Long
Private mRange As Object
Private mHeader As Long
Private mMatchCase As Boolean

Private Sub Class_Initialize()
    mHeader = 2
End Sub

Public Property Get SortFields() As Object
    Set SortFields = Me
End Property

Public Sub Clear()
    mCount = 0
End Sub

' SortFields.Add(Key, SortOn, Order, CustomOrder, DataOption)
Public Sub Add(key, Optional sortOn, Optional order, Optional customOrder, Optional dataOption)
    If mCount = 3 Then Err.Raise 1004, , "Sort: more than three sort fields are not supported on this engine"
    If Not IsMissing(sortOn) Then
        If Not IsEmpty(sortOn) Then
            If sortOn <> 0 Then Err.Raise 1004, , "Sort: sorting by colour or icon is not supported on this engine"
        End If
    End If
    If Not IsMissing(customOrder) Then
        If Not IsEmpty(customOrder) Then Err.Raise 1004, , "Sort: custom sort orders are not supported on this engine"
    End If
    Set mKeys(mCount) = key.Cells(1, 1)
    mOrders(mCount) = 1
    If Not IsMissing(order) Then
        If Not IsEmpty(order) Then mOrders(mCount) = order
    End If
    mCount = mCount + 1
End Sub

Public Sub SetRange(target)
    Set mRange = target
End Sub

Public Property Let Header(value)
    mHeader = value
End Property

Public Property Let MatchCase(value)
    mMatchCase = value
End Property

Public Property Let Orientation(value)
    If value <> 1 Then Err.Raise 1004, , "Sort: sorting left to right is not supported on this engine"
End Property

Public Property Let SortMethod(value)
End Property

Public Sub Apply()
    If mRange Is Nothing Then Err.Raise 1004, , "Sort.Apply: no range was set"
    Select Case mCount
        Case 0
            Err.Raise 1004, , "Sort.Apply: no sort fields"
        Case 1
            mRange.Sort Key1:=mKeys(0), Order1:=mOrders(0), Header:=mHeader, MatchCase:=mMatchCase
        Case 2
            mRange.Sort Key1:=mKeys(0), Order1:=mOrders(0), Key2:=mKeys(1), Order2:=mOrders(1), Header:=mHeader, MatchCase:=mMatchCase
        Case 3
            mRange.Sort Key1:=mKeys(0), Order1:=mOrders(0), Key2:=mKeys(1), Order2:=mOrders(1), Key3:=mKeys(2), Order3:=mOrders(2), Header:=mHeader, MatchCase:=mMatchCase
    End Select
End Sub
