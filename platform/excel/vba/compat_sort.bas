Option VBASupport 1
Option ClassModule
' Worksheet.Sort (with its SortFields) for the engine, which has none: the
' fields are collected and Apply sorts through Range.Sort (up to three keys),
' for a custom order through the engine's sort by a list of its own, and by
' colour through columns of the colours' places beside the range.

Private mKeys(0 To 2) As Object
Private mOrders(0 To 2) As Long
Private mCount As Long
Private mRange As Object
Private mHeader As Long
Private mMatchCase As Boolean
Private mCustomOrder As String
Private mTextAsNumbers(0 To 2) As Boolean
' Each field's SortOn (0 values, 1 cell colour, 2 font colour) and colour.
Private mSortOn(0 To 2) As Integer
Private mColors(0 To 2) As Long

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

'' SortFields.Add(Key, SortOn, Order, CustomOrder, DataOption); the field is
' this object, whose SortOnValue.Color is the colour of the field added last.
Public Function Add(key, Optional sortOn, Optional order, Optional customOrder, Optional dataOption) As Object
    If mCount = 3 Then Err.Raise 1004, , "Sort: more than three sort fields are not supported on this engine"
    mSortOn(mCount) = 0
    If Not IsMissing(sortOn) Then
        If Not IsEmpty(sortOn) Then mSortOn(mCount) = sortOn
    End If
    If mSortOn(mCount) < 0 Or mSortOn(mCount) > 2 Then Err.Raise 1004, , "Sort: sorting by icon is not supported on this engine"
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
    mColors(mCount) = 0
    mCount = mCount + 1
    Set Add = Me
End Function

Public Property Get SortOnValue() As Object
    Set SortOnValue = Me
End Property

Public Property Let Color(value)
    If mCount > 0 Then mColors(mCount - 1) = value
End Property

Public Property Get Color()
    If mCount > 0 Then Color = mColors(mCount - 1)
End Property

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
    XlC_NeedSortable mRange, "Apply method of Sort class failed"
    For i = 0 To mCount - 1
        If mTextAsNumbers(i) Then XlC_RefuseNumbersAsText mRange, mKeys(i), mHeader
    Next i
    If mCount = 0 Then Err.Raise 1004, , "Sort.Apply: no sort fields"
    For i = 0 To mCount - 1
        If mSortOn(i) <> 0 Then
            SortByColours
            Exit Sub
        End If
    Next i
    If mCustomOrder <> "" Then
        SortByCustomOrder
    Else
        SortBy mRange, mKeys, mOrders
    End If
End Sub

Private Sub SortBy(target, keys, orders)
    Select Case mCount
        Case 1
            target.Sort Key1:=keys(0), Order1:=orders(0), Header:=mHeader, MatchCase:=mMatchCase
        Case 2
            target.Sort Key1:=keys(0), Order1:=orders(0), Key2:=keys(1), Order2:=orders(1), Header:=mHeader, MatchCase:=mMatchCase
        Case 3
            target.Sort Key1:=keys(0), Order1:=orders(0), Key2:=keys(1), Order2:=orders(1), Key3:=keys(2), Order3:=orders(2), Header:=mHeader, MatchCase:=mMatchCase
    End Select
End Sub

' By cell or font colour, as Excel sorts: the cells of the field's colour on
' top (ascending) or at the bottom (descending), the others in their order.
' The engine sorts by values only, so each colour field is a column of 0s
' and 1s right of the range, sorted with it and cleared after; those cells
' must be empty.
Private Sub SortByColours()
    Dim rows As Long, first As Long, scratch, keys(0 To 2) As Object, orders(0 To 2) As Long
    Dim i As Long, r As Long, column As Long, ranks(), cell, matched As Boolean
    If mCustomOrder <> "" Then Err.Raise 1004, , "Sort: a colour and a custom order in one sort are not supported on this engine"
    rows = mRange.Rows.Count
    Set scratch = mRange.Offset(0, mRange.Columns.Count).Resize(rows, mCount)
    If Application.WorksheetFunction.CountA(scratch) > 0 Then Err.Raise 1004, , "Sort: sorting by colour needs empty cells right of the range on this engine (" & scratch.Address(False, False) & ")"
    first = IIf(mHeader = 1, 2, 1)
    For i = 0 To mCount - 1
        Set keys(i) = mKeys(i)
        orders(i) = mOrders(i)
        If mSortOn(i) <> 0 Then
            ReDim ranks(1 To rows, 1 To 1)
            column = mKeys(i).Column - mRange.Column + 1
            For r = first To rows
                Set cell = mRange.Cells(r, column)
                If mSortOn(i) = 1 Then matched = (cell.Interior.Color = mColors(i)) Else matched = (cell.Font.Color = mColors(i))
                ranks(r, 1) = IIf(matched = (mOrders(i) <> 2), 0, 1)
            Next r
            scratch.Columns(i + 1).Value = ranks
            Set keys(i) = scratch.Cells(1, i + 1)
            orders(i) = 1
        End If
    Next i
    On Error GoTo Cleared
    SortBy mRange.Resize(rows, mRange.Columns.Count + mCount), keys, orders
    scratch.ClearContents
    Exit Sub
Cleared:
    scratch.ClearContents
    Err.Raise 1004, , "Sort: the engine could not sort by colour (" & Error$ & ")"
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
