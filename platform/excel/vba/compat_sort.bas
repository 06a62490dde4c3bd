Option VBASupport 1
Option ClassModule
' Worksheet.Sort (with its SortFields) for the engine, which has none: the
' fields are collected and Apply sorts through Range.Sort (up to three keys),
' or, for a custom order, through the engine's sort by a list of its own.

Private mKeys(0 To 2) As Object
Private mOrders(0 To 2) As Long
Private mCount As Long
Private mRange As Object
Private mHeader As Long
Private mMatchCase As Boolean
Private mCustomOrder As String
Private mTextAsNumbers(0 To 2) As Boolean

Private Sub Class_Initialize()
    mHeader = 2
End Sub

Public Property Get SortFields() As Object
    Set SortFields = Me
End Property

Public Sub Clear()
    mCount = 0
    mCustomOrder = ""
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
        If Not IsEmpty(customOrder) Then AddCustomOrder customOrder
    End If
    Set mKeys(mCount) = key.Cells(1, 1)
    mTextAsNumbers(mCount) = False
    If Not IsMissing(dataOption) Then
        If Not IsEmpty(dataOption) Then mTextAsNumbers(mCount) = (dataOption = xlSortTextAsNumbers)
    End If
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

' CustomOrder:="High,Medium,Low": the engine takes one list for the sort, which
' orders the texts of every field found in it.
Private Sub AddCustomOrder(customOrder)
    If VarType(customOrder) <> vbString Then Err.Raise 1004, , "Sort: a custom order by the number of a custom list is not supported on this engine"
    If mCustomOrder <> "" And mCustomOrder <> customOrder Then Err.Raise 1004, , "Sort: two custom sort orders in one sort are not supported on this engine"
    mCustomOrder = customOrder
End Sub

Public Sub Apply()
    Dim i As Long
    If mRange Is Nothing Then Err.Raise 1004, , "Sort.Apply: no range was set"
    For i = 0 To mCount - 1
        If mTextAsNumbers(i) Then XlC_RefuseNumbersAsText mRange, mKeys(i), mHeader
    Next i
    If mCustomOrder <> "" And mCount > 0 Then
        SortByCustomOrder
        Exit Sub
    End If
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

' The sort with the custom order as one of the engine's sort lists, added for
' the sort and taken away after it.
Private Sub SortByCustomOrder()
    Dim settings, lists, kept, listIndex As Long, target, descriptor, fields(), i As Long
    settings = CreateUnoService("com.sun.star.sheet.GlobalSheetSettings")
    kept = settings.UserLists
    lists = kept
    listIndex = UBound(lists) + 1
    ReDim Preserve lists(listIndex)
    lists(listIndex) = mCustomOrder
    settings.UserLists = lists
    ReDim fields(mCount - 1)
    For i = 0 To mCount - 1
        fields(i) = CreateUnoStruct("com.sun.star.table.TableSortField")
        fields(i).Field = mKeys(i).Column - mRange.Column
        fields(i).IsAscending = mOrders(i) <> 2
        fields(i).IsCaseSensitive = mMatchCase
    Next i
    target = ThisComponent.Sheets.getByName(mRange.Worksheet.Name).getCellRangeByPosition(mRange.Column - 1, mRange.Row - 1, mRange.Column + mRange.Columns.Count - 2, mRange.Row + mRange.Rows.Count - 2)
    descriptor = target.createSortDescriptor()
    For i = 0 To UBound(descriptor)
        Select Case descriptor(i).Name
            Case "SortFields": descriptor(i).Value = fields()
            Case "ContainsHeader": descriptor(i).Value = (mHeader = 1)
            Case "IsSortColumns": descriptor(i).Value = False
            Case "IsUserListEnabled": descriptor(i).Value = True
            Case "UserListIndex": descriptor(i).Value = listIndex
        End Select
    Next i
    On Error GoTo Restore
    target.sort(descriptor)
    settings.UserLists = kept
    Exit Sub
Restore:
    settings.UserLists = kept
    Err.Raise 1004, , "Sort: the engine could not sort by the custom order (" & Error$ & ")"
End Sub
