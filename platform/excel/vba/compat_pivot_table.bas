Option VBASupport 1
Option ClassModule
' PivotCache, PivotTable and PivotField for the engine, which has none, over
' its data pilot tables. One class plays the three parts: a cache knows its
' source, a table its fields' layout (rebuilt on every change), a field its
' table and name. A field's row, column or page role and its data roles are
' apart, as in Excel: a field may be a row field and counted as data. A chart
' over a table's cells is its pivot chart, linked anew at every change.

Private mKind As String
Private mSource
' The sheet itself, not its name: a macro may rename it after making the table.
Private mSheet As Object
Private mName As String
Private mDestination
Private mFieldNames()
Private mOrientations()
Private mFunctions()
Private mFieldCount As Long
Private mDataSources() As Long
Private mDataFunctions()
Private mDataCaptions() As String
' Each data field's number format, "" for the source's.
Private mDataFormats() As String
' Each data field's values as shown: Array(calculation, base field, base
' item), the calculation Excel's (xlNormal -4143, xlPercentOfTotal 8, ...).
Private mDataShownAs()
Private mDataCount As Long
Private mTable As Object
Private mField As String
Private mDataIndex As Long
' Why the layout of a table found in the workbook could not be read; "" for a
' table whose layout is known.
Private mUnread As String
' PivotTable.PivotCache: the table the cache serves.
Private mServed As Object
' Per source field: the item a page field shows ("" for all) and the items
' hidden from the table (Chr(0) between them, "" for none).
Private mPages()
Private mMultiplePages()
Private mHidden()
' Per source field: when it took its row, column or page role; fields of one
' role stand in that order, as Excel appends a field to its area.
Private mRanks()
Private mNextRank As Long
' The grand totals shown: Excel's switches are the engine's, saved as
' colGrandTotals and rowGrandTotals.
Private mColumnGrand As Boolean
Private mRowGrand As Boolean
' The grand totals' caption, saved as grandTotalCaption.
Private mGrandName As String
' Per source field: its items' order (0 as in the source, xlAscending 1,
' xlDescending 2) and what they are sorted by (the field's own name for its
' items, a data field's caption for its values).
Private mSortOrders()
Private mSortKeys()
' Per field: how many of its items show, the largest (above 0) or the smallest
' (below 0) by the data field mShownBy; 0 for all.
Private mShownCounts()
Private mShownBy()
' Per source field: its dates grouped as Range.Group asked, Array(periods,
' start, end, days), the periods the engine's (DataPilotFieldGroupBy: days
' 8, months 16, quarters 32, years 64, ...), start and end Empty for the
' data's own; Empty for a field not grouped.
Private mGroups()
Private mManualUpdate As Boolean

Public Sub InitCache(source)
    mKind = "cache"
    Set mSource = source
End Sub

' PivotCache.CreatePivotTable(TableDestination, TableName)
Public Function CreatePivotTable(destination, Optional tableName)
    Dim table As Object
    If mKind <> "cache" Then Err.Raise 438, , "CreatePivotTable belongs to a PivotCache"
    Set table = New XlCPivotTable
    If IsMissing(tableName) Then tableName = ""
    If IsEmpty(tableName) Then tableName = ""
    table.InitTable mSource, destination, CStr(tableName)
    Set CreatePivotTable = table
End Function

Public Sub InitTable(source, destination, tableName As String)
    Dim n As Long
    mKind = "table"
    Set mSource = source
    If Not IsObject(destination) Then Set destination = Application.Range(destination)
    Set mDestination = destination
    mSheet = ThisComponent.Sheets.getByName(destination.Worksheet.Name)
    mColumnGrand = True
    mRowGrand = True
    mGrandName = "Grand Total"
    NewFields
    If tableName = "" Then
        n = 1
        Do While mSheet.getDataPilotTables().hasByName("PivotTable" & n)
            n = n + 1
        Loop
        tableName = "PivotTable" & n
    End If
    mName = tableName
    XlC_RememberPivotTable Me, destination.Worksheet.Name, mName
End Sub

' The source's fields, named by its first row, without roles or filters yet.
Private Sub NewFields()
    Dim c As Long
    mFieldCount = mSource.Columns.Count
    ReDim mFieldNames(1 To mFieldCount)
    ReDim mOrientations(1 To mFieldCount)
    ReDim mFunctions(1 To mFieldCount)
    ReDim mPages(1 To mFieldCount)
    ReDim mMultiplePages(1 To mFieldCount)
    ReDim mHidden(1 To mFieldCount)
    ReDim mRanks(1 To mFieldCount)
    ReDim mSortOrders(1 To mFieldCount)
    ReDim mSortKeys(1 To mFieldCount)
    ReDim mShownCounts(1 To mFieldCount)
    ReDim mShownBy(1 To mFieldCount)
    ReDim mGroups(1 To mFieldCount)
    For c = 1 To mFieldCount
        mFieldNames(c) = XlC_CellContent(mSource.Cells(1, c))
        mSortOrders(c) = 0
        mSortKeys(c) = ""
        mShownCounts(c) = 0
        mShownBy(c) = 0
        mOrientations(c) = 0
        mFunctions(c) = 0
        mPages(c) = ""
        mMultiplePages(c) = False
        mHidden(c) = ""
    Next c
End Sub

' Chart.PivotLayout of a chart over the pivot table `pivotName` of `sheetName`.
Public Sub InitLayout(sheetName As String, pivotName As String)
    mKind = "layout"
    mSheet = ThisComponent.Sheets.getByName(sheetName)
    mName = pivotName
End Sub

' PivotLayout.PivotTable: the engine's table by name.
Public Property Get PivotTable() As Object
    Dim table As Object
    If mKind <> "layout" Then Err.Raise 438, , "PivotTable belongs to a PivotLayout"
    Set table = New XlCPivotTable
    table.InitFound mSheet.getName(), mName
    Set PivotTable = table
End Property

' A table of the workbook (Worksheet.PivotTables, PivotLayout.PivotTable), its
' layout read from the engine's table, so that a macro changes it as one it
' made. Where the layout cannot be read as Excel's, the table gives its name,
' ranges and refresh, and a change names why.
Public Sub InitFound(sheetName As String, pivotName As String)
    Dim pilot, source, sourceSheet As Object, fields, c As Long
    mKind = "table"
    mSheet = ThisComponent.Sheets.getByName(sheetName)
    mName = pivotName
    pilot = mSheet.getDataPilotTables().getByName(pivotName)
    source = pilot.getSourceRange()
    Set sourceSheet = Worksheets(ThisComponent.Sheets.getByIndex(source.Sheet).getName())
    Set mSource = sourceSheet.Range(sourceSheet.Cells(source.StartRow + 1, source.StartColumn + 1), sourceSheet.Cells(source.EndRow + 1, source.EndColumn + 1))
    Set mDestination = FoundDestination(pilot)
    ' Excel's column grand totals are the row under the table, the engine's the
    ' column beside it.
    mColumnGrand = pilot.RowGrand
    mRowGrand = pilot.ColumnGrand
    mGrandName = pilot.GrandTotalName
    If mGrandName = "" Then mGrandName = "Grand Total"
    NewFields
    fields = pilot.getDataPilotFields()
    For c = 1 To mFieldCount
        mOrientations(c) = ExcelOrientation(fields.getByIndex(c - 1).Orientation)
        If mOrientations(c) > 0 Then ReadFilters c, fields.getByIndex(c - 1)
    Next c
    ReadRanks pilot.getRowFields(), fields
    ReadRanks pilot.getColumnFields(), fields
    ReadRanks pilot.getPageFields(), fields
    ReadGroups pilot
    mUnread = FoundDataFields(pilot)
    If mUnread = "" Then
        ReadDataFormats
        ReadShownItems fields
    End If
End Sub

' A loaded table's fields that show only their top or bottom items (by a data
' field of the table), kept when the macro changes its layout.
Private Sub ReadShownItems(fields)
    Dim c As Long, d As Long, info
    For c = 1 To mFieldCount
        If mOrientations(c) = 1 Or mOrientations(c) = 2 Then
            info = fields.getByIndex(c - 1).AutoShowInfo
            If Not IsEmpty(info) And Not IsNull(info) Then
                If info.IsEnabled And info.ItemCount > 0 Then
                    For d = mDataCount To 1 Step -1
                        If mFieldNames(mDataSources(d)) = info.DataField Or mDataCaptions(d) = info.DataField Then mShownBy(c) = d
                    Next d
                    If mShownBy(c) > 0 Then mShownCounts(c) = IIf(info.ShowItemsMode = com.sun.star.sheet.DataPilotFieldShowItemsMode.FROM_TOP, 1, -1) * info.ItemCount
                End If
            End If
        End If
    Next c
End Sub

' The formats the data fields' cells show, kept through a refresh or a later
' layout as Excel keeps a table's cell formats: a loaded table's, and those a
' macro gave its cells (DataBodyRange.NumberFormat) before the layout changes.
' General, and a share's percentage, are the table's own.
Private Sub ReadDataFormats()
    Dim pilot, result, target As Object, d As Long, format As String
    If mDataCount = 0 Or Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Sub
    pilot = mSheet.getDataPilotTables().getByName(mName)
    ' A data field gone: the cells' columns are no longer the fields'.
    If pilot.getDataFields().getCount() > mDataCount Then Exit Sub
    result = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    Set target = Worksheets(mSheet.getName())
    For d = 1 To mDataCount
        If d > pilot.getDataFields().getCount() Or result.StartColumn + d - 1 > result.EndColumn Then Exit For
        If mDataFormats(d) = "" Then
            format = target.Cells(result.StartRow + 1, result.StartColumn + d).NumberFormat
            If format <> "General" And Not (format = "0.00%" And IsShare(d)) Then mDataFormats(d) = format
        End If
    Next d
End Sub

Private Function IsShare(d As Long) As Boolean
    Select Case mDataShownAs(d)(0)
        Case 3, 4, 6, 7, 8: IsShare = True
    End Select
End Function

' Where the layer would have been asked to put the table: Excel's first cell
' of TableRange1 (under the engine's "Data" row when the row stands at the
' table's first row; the first row of the table when it went up into the row
' above, as the document's mark says).
Private Function FoundDestination(pilot) As Object
    Dim area, props, key As String, target As Object
    area = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = "OrvPivotDataRow:" & mSheet.getName() & ":" & mName
    If HasDataRow(pilot) And props.getPropertySetInfo().hasPropertyByName(key) Then
        If props.getPropertyValue(key) = area.StartRow & "," & area.StartColumn Then area.StartRow = area.StartRow + 1
    End If
    Set target = Worksheets(mSheet.getName())
    Set FoundDestination = target.Cells(area.StartRow + 1, area.StartColumn + 1)
End Function

' The table's data fields in the order it shows them, each with its source
' field, function and caption; "" when read, else why they cannot be.
Private Function FoundDataFields(pilot) As String
    Dim fields, field, c As Long, d As Long, i As Long, n As Long, caption As String, aggregate
    Dim places() As Long, cells, area, r As Long, k As Long, swap
    fields = pilot.getDataFields()
    n = fields.getCount()
    If n = 0 Then Exit Function
    ReDim mDataSources(1 To n)
    ReDim mDataFunctions(1 To n)
    ReDim mDataCaptions(1 To n)
    ReDim mDataFormats(1 To n)
    ReDim mDataShownAs(1 To n)
    ReDim places(1 To n)
    area = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    cells = mSheet.getCellRangeByPosition(area.StartColumn, area.StartRow, area.EndColumn, area.EndRow).getDataArray()
    For d = 1 To n
        field = fields.getByIndex(d - 1)
        caption = field.getName()
        c = FoundSource(pilot, caption)
        If c = 0 Then c = SourceOfItems(pilot, field)
        If c = 0 Then
            FoundDataFields = "the source field of the data field '" & caption & "' is not known"
            Exit Function
        End If
        aggregate = ExcelFunction(field.Function)
        If IsEmpty(aggregate) Then
            FoundDataFields = "the function of the data field '" & caption & "' has no counterpart"
            Exit Function
        End If
        mDataSources(d) = c
        mDataFunctions(d) = aggregate
        ' A field the engine shows by its own caption ("Sum - Sales") is named
        ' after its source field; Excel's caption is "Sum of Sales".
        If caption = mFieldNames(c) Then mDataCaptions(d) = DefaultCaption(c, aggregate) Else mDataCaptions(d) = caption
        mDataShownAs(d) = FoundShownAs(field)
        ' Shown across the columns (or down the rows): its caption's first cell.
        places(d) = &H7FFFFFFF
        For r = 0 To UBound(cells)
            For k = 0 To UBound(cells(r))
                If places(d) = &H7FFFFFFF And VarType(cells(r)(k)) = vbString Then
                    If cells(r)(k) = caption Then places(d) = k * 65536 + r
                End If
            Next k
        Next r
    Next d
    mDataCount = n
    ' Insertion sort by place; a handful of fields.
    For d = 2 To n
        i = d
        Do While i > 1
            If places(i - 1) <= places(i) Then Exit Do
            swap = places(i): places(i) = places(i - 1): places(i - 1) = swap
            swap = mDataSources(i): mDataSources(i) = mDataSources(i - 1): mDataSources(i - 1) = swap
            swap = mDataFunctions(i): mDataFunctions(i) = mDataFunctions(i - 1): mDataFunctions(i - 1) = swap
            swap = mDataCaptions(i): mDataCaptions(i) = mDataCaptions(i - 1): mDataCaptions(i - 1) = swap
            swap = mDataShownAs(i): mDataShownAs(i) = mDataShownAs(i - 1): mDataShownAs(i - 1) = swap
            i = i - 1
        Loop
    Next d
End Function

' The source field (1-based) of the data field `caption`, or 0: the field
' itself when the engine names it so, or the field that Excel's or the
' engine's caption names ("Sum of Sales", "Sum - Sales", "Sales2").
Private Function FoundSource(pilot, caption As String) As Long
    Dim fields, c As Long, name As String
    fields = pilot.getDataPilotFields()
    For c = 1 To mFieldCount
        If fields.getByIndex(c - 1).Orientation = com.sun.star.sheet.DataPilotFieldOrientation.DATA And fields.getByIndex(c - 1).getName() = caption Then
            FoundSource = c
            Exit Function
        End If
    Next c
    For c = 1 To mFieldCount
        name = mFieldNames(c)
        If name <> "" Then
            If Right(caption, Len(name) + 4) = " of " & name Or Right(caption, Len(name) + 3) = " - " & name Then FoundSource = c
            If FoundSource = 0 And Left(caption, Len(name)) = name And IsNumeric(Mid(caption, Len(name) + 1)) Then FoundSource = c
        End If
    Next c
End Function

' The one source field whose items are those of `field` (a second field of
' the same data: "Orders", a count of a row field), or 0.
Private Function SourceOfItems(pilot, field) As Long
    Dim fields, c As Long, items As String, found As Long
    fields = pilot.getDataPilotFields()
    items = Join(field.getItems().getElementNames(), Chr(0))
    For c = 1 To mFieldCount
        If Join(fields.getByIndex(c - 1).getItems().getElementNames(), Chr(0)) = items Then
            If found > 0 Then Exit Function
            found = c
        End If
    Next c
    SourceOfItems = found
End Function

Private Function ExcelOrientation(value) As Long
    Select Case value
        Case com.sun.star.sheet.DataPilotFieldOrientation.ROW: ExcelOrientation = 1
        Case com.sun.star.sheet.DataPilotFieldOrientation.COLUMN: ExcelOrientation = 2
        Case com.sun.star.sheet.DataPilotFieldOrientation.PAGE: ExcelOrientation = 3
        Case Else: ExcelOrientation = 0
    End Select
End Function

' xlSum, xlCount, xlAverage, xlMax, xlMin of the engine's function; Empty for another.
Private Function ExcelFunction(value)
    Select Case value
        Case com.sun.star.sheet.GeneralFunction.SUM: ExcelFunction = -4157
        Case com.sun.star.sheet.GeneralFunction.COUNT: ExcelFunction = -4112
        Case com.sun.star.sheet.GeneralFunction.AVERAGE: ExcelFunction = -4106
        Case com.sun.star.sheet.GeneralFunction.MAX: ExcelFunction = -4136
        Case com.sun.star.sheet.GeneralFunction.MIN: ExcelFunction = -4139
    End Select
End Function

' PivotTable.RefreshTable: the table computed anew from its source.
Public Function RefreshTable() As Boolean
    If mKind <> "table" Then Err.Raise 438, , "RefreshTable belongs to a PivotTable"
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Err.Raise 1004, , "PivotTable.RefreshTable: the table has no data field yet"
    mSheet.getDataPilotTables().getByName(mName).refresh()
    ShowAsExcel
    FitColumns
    RefreshTable = True
End Function

' PivotTable.PivotCache: the cache of the table, whose Refresh refreshes it.
Public Property Get PivotCache() As Object
    Dim cache As Object
    If mKind <> "table" Then Err.Raise 438, , "PivotCache belongs to a PivotTable"
    Set cache = New XlCPivotTable
    cache.InitCache mSource
    cache.Serve Me
    Set PivotCache = cache
End Property

' The cells a cache or a table is made from.
Public Function SourceCells() As Object
    Set SourceCells = mSource
End Function

' PivotCache.SourceData, PivotTable.SourceData (read): the source as Excel
' names it, "Sheet1!R1C1:R6C4".
Public Property Get SourceData() As String
    SourceData = mSource.Worksheet.Name & "!" & mSource.Address(True, True, xlR1C1)
    If InStr(mSource.Worksheet.Name, " ") > 0 Then SourceData = "'" & mSource.Worksheet.Name & "'!" & mSource.Address(True, True, xlR1C1)
End Property

' PivotTable.ChangePivotCache and SourceData (set): the table over other cells,
' as when its data grew or moved; its fields keep their roles, so the cells
' must head the same fields in the same order.
Public Sub ChangePivotCache(cache)
    If mKind <> "table" Then Err.Raise 438, , "ChangePivotCache belongs to a PivotTable"
    Source cache.SourceCells(), "PivotTable.ChangePivotCache"
End Sub

Public Property Let SourceData(value)
    If mKind <> "table" Then Err.Raise 438, , "SourceData (set) belongs to a PivotTable"
    Source XlC_RangeOfReference(value), "PivotTable.SourceData"
End Property

Private Sub Source(cells, member As String)
    Dim c As Long
    If cells.Columns.Count <> mFieldCount Then Err.Raise 1004, , member & ": the new source has " & cells.Columns.Count & " fields where the table has " & mFieldCount & "; a source of other fields is not supported on this engine"
    For c = 1 To mFieldCount
        If XlC_CellContent(cells.Cells(1, c)) <> mFieldNames(c) Then Err.Raise 1004, , member & ": the new source's field " & c & " is """ & XlC_CellContent(cells.Cells(1, c)) & """ where the table has """ & mFieldNames(c) & """; a source of other fields is not supported on this engine"
    Next c
    Set mSource = cells
    Rebuild member
End Sub

Public Sub Serve(table As Object)
    Set mServed = table
End Sub

' PivotCache.Refresh
Public Sub Refresh()
    If mKind <> "cache" Then Err.Raise 438, , "Refresh belongs to a PivotCache"
    If Not mServed Is Nothing Then mServed.RefreshTable
End Sub

' A field of `table`; dataIndex > 0 for one of its data fields.
Public Sub InitField(table As Object, fieldName As String, dataIndex As Long)
    mKind = "field"
    Set mTable = table
    mField = fieldName
    mDataIndex = dataIndex
End Sub

' (The engine's Basic reads "Name" at a line's start as its Name statement.)
Public Property Get Name() As String
    If mKind = "field" Then Name = FieldName() Else Name = mName
End Property

' PivotField.Name of a data field: its caption, as Caption sets it.
' PivotTable.Name: the table renamed, with the notes the saved file takes of it.
Public Property Let Name(value)
    Dim newName As String, tables
    If mKind = "field" Then
        mTable.SetCaption mField, value, mDataIndex, "PivotField.Name"
        Exit Property
    End If
    If mKind <> "table" Then Err.Raise 438, , "Name belongs to a PivotTable or a PivotField"
    newName = CStr(value)
    If newName = mName Then Exit Property
    tables = mSheet.getDataPilotTables()
    If newName = "" Or tables.hasByName(newName) Then Err.Raise 1004, , "PivotTable.Name: the sheet has a table named '" & newName & "' already, or the name is empty"
    If tables.hasByName(mName) Then tables.getByName(mName).setName(newName)
    XlC_MovePivotNotes mSheet.getName(), mName, newName
    mName = newName
    XlC_RememberPivotTable Me, mSheet.getName(), mName
End Property

' A data field's caption, or the source field's name.
Private Function FieldName() As String
    If mDataIndex > 0 Then FieldName = mTable.DataCaption(mDataIndex) Else FieldName = mField
End Function

' The same, for the field a filter of another field ranks its items by.
Public Function FieldCaption() As String
    FieldCaption = FieldName()
End Function

Public Property Get SourceName() As String
    SourceName = mField
End Property

Public Function FieldIndex(fieldName) As Long
    Dim c As Long
    For c = 1 To mFieldCount
        If StrComp(mFieldNames(c), fieldName, 1) = 0 Then
            FieldIndex = c
            Exit Function
        End If
    Next c
    Err.Raise 1004, , "PivotFields: no field named '" & fieldName & "'"
End Function

' PivotTable.DataPivotField: the field that places the data fields (Excel's
' "Values"), which stand side by side in columns, Excel's default.
Public Property Get DataPivotField() As Object
    Dim values As Object
    If mKind <> "table" Then Err.Raise 438, , "DataPivotField belongs to a PivotTable"
    Set values = New XlCPivotTable
    values.InitValues Me
    Set DataPivotField = values
End Property

Public Sub InitValues(table As Object)
    mKind = "values"
    Set mTable = table
End Sub

' DataPivotField.Orientation and Position: the data fields in columns, after
' the column fields; a table loaded with them in rows is laid out so.
Public Sub PlaceValues(orientation, position)
    Dim count As Long
    If Not IsEmpty(orientation) Then
        If orientation <> 2 Then Err.Raise 1004, , "DataPivotField.Orientation other than xlColumnField is not supported on this engine (the data fields stand side by side in columns)"
        If ValuesInRows() Then Rebuild "DataPivotField.Orientation"
    End If
    If Not IsEmpty(position) Then
        count = UBound(FieldsInOrder(2)) + 1
        If CLng(position) <> count Then Err.Raise 1004, , "DataPivotField.Position other than " & count & ", after the column fields, is not supported on this engine"
    End If
End Sub

Private Function ValuesInRows() As Boolean
    Dim fields
    If mDataCount < 2 Or Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Function
    fields = mSheet.getDataPilotTables().getByName(mName).getDataPilotFields()
    ValuesInRows = fields.getByIndex(DataLayoutIndex(fields)).Orientation = com.sun.star.sheet.DataPilotFieldOrientation.ROW
End Function

' PivotFields(name): a source field, or a data field by its caption; a source
' field by its place; without either, the source fields (PivotFields.Count,
' For Each … In PivotFields).
Public Function PivotFields(Optional fieldName) As Object
    Dim field As Object, d As Long, c As Long, all As New Collection
    If mKind <> "table" Then Err.Raise 438, , "PivotFields belongs to a PivotTable"
    If mUnread <> "" Then Err.Raise 1004, , "PivotTable.PivotFields of the table '" & mName & "' is not supported on this engine: " & mUnread
    If IsMissing(fieldName) Then
        For c = 1 To mFieldCount
            all.Add PivotFields(c)
        Next c
        Set PivotFields = all
        Exit Function
    End If
    Set field = New XlCPivotTable
    If VarType(fieldName) <> vbString Then
        If fieldName < 1 Or fieldName > mFieldCount Then Err.Raise 1004, , "PivotFields(" & fieldName & "): the table has " & mFieldCount & " fields"
        field.InitField Me, mFieldNames(CLng(fieldName)), 0
        Set PivotFields = field
        Exit Function
    End If
    For d = mDataCount To 1 Step -1
        If StrComp(mDataCaptions(d), fieldName, 1) = 0 Then
            field.InitField Me, mFieldNames(mDataSources(d)), d
            Set PivotFields = field
            Exit Function
        End If
    Next d
    FieldIndex fieldName
    field.InitField Me, CStr(fieldName), 0
    Set PivotFields = field
End Function

' DataFields(i or caption): a data field of the table; without an index, all
' of them in the table's order.
Public Function DataFields(Optional index) As Object
    Dim field As Object, d As Long, i As Long, all As New Collection
    If mKind <> "table" Then Err.Raise 438, , "DataFields belongs to a PivotTable"
    If IsMissing(index) Then
        For i = 1 To mDataCount
            all.Add DataFields(i)
        Next i
        Set DataFields = all
        Exit Function
    End If
    If VarType(index) = vbString Then
        For i = 1 To mDataCount
            If StrComp(mDataCaptions(i), index, 1) = 0 Then d = i
        Next i
    ElseIf index >= 1 And index <= mDataCount Then
        d = CLng(index)
    End If
    If d = 0 Then Err.Raise 9, , "DataFields(" & index & "): the table has no such data field"
    Set field = New XlCPivotTable
    field.InitField Me, mFieldNames(mDataSources(d)), d
    Set DataFields = field
End Function

' RowFields, ColumnFields, PageFields (index or name): the fields of that role
' in the order they took it; without an index, all of them.
Public Function RowFields(Optional index) As Object
    Set RowFields = FieldsOf(1, "RowFields", index)
End Function

Public Function ColumnFields(Optional index) As Object
    Set ColumnFields = FieldsOf(2, "ColumnFields", index)
End Function

Public Function PageFields(Optional index) As Object
    Set PageFields = FieldsOf(3, "PageFields", index)
End Function

Private Function FieldsOf(orientation As Long, member As String, Optional index) As Object
    Dim all As New Collection, c As Long, best As Long, taken As String, field As Object, n As Long
    If mKind <> "table" Then Err.Raise 438, , member & " belongs to a PivotTable"
    Do
        best = 0
        For c = 1 To mFieldCount
            If mOrientations(c) = orientation And InStr(taken, "," & c & ",") = 0 Then
                If best = 0 Then
                    best = c
                ElseIf mRanks(c) < mRanks(best) Then
                    best = c
                End If
            End If
        Next c
        If best = 0 Then Exit Do
        taken = taken & "," & best & ","
        Set field = New XlCPivotTable
        field.InitField Me, mFieldNames(best), 0
        all.Add field
    Loop
    If IsMissing(index) Then
        Set FieldsOf = all
        Exit Function
    End If
    For n = 1 To all.Count
        If VarType(index) = vbString Then
            If StrComp(all(n).Name, index, 1) = 0 Then Set FieldsOf = all(n)
        ElseIf n = index Then
            Set FieldsOf = all(n)
        End If
    Next n
    If FieldsOf Is Nothing Then Err.Raise 1004, , member & "(" & index & "): the table has no such field"
End Function

Public Function DataCaption(d As Long) As String
    DataCaption = mDataCaptions(d)
End Function

' Excel's caption of a data field: "Sum of Revenue".
Private Function DefaultCaption(c As Long, aggregate) As String
    Dim verb As String
    Select Case aggregate
        Case -4112: verb = "Count"
        Case -4106: verb = "Average"
        Case -4136: verb = "Max"
        Case -4139: verb = "Min"
        Case Else: verb = "Sum"
    End Select
    DefaultCaption = verb & " of " & mFieldNames(c)
End Function

' A new data field over source field `c`; returns its number.
Private Function AddData(c As Long, aggregate, label As String) As Long
    Dim d As Long
    If label = "" Then label = DefaultCaption(c, aggregate)
    For d = 1 To mFieldCount
        If StrComp(mFieldNames(d), label, 1) = 0 Then Err.Raise 1004, , "PivotTable.AddDataField: the caption '" & label & "' is already the name of a field"
    Next d
    For d = 1 To mDataCount
        If StrComp(mDataCaptions(d), label, 1) = 0 Then Err.Raise 1004, , "PivotTable.AddDataField: the caption '" & label & "' is already the name of a data field"
    Next d
    mDataCount = mDataCount + 1
    ReDim Preserve mDataSources(1 To mDataCount)
    ReDim Preserve mDataFunctions(1 To mDataCount)
    ReDim Preserve mDataCaptions(1 To mDataCount)
    ReDim Preserve mDataFormats(1 To mDataCount)
    ReDim Preserve mDataShownAs(1 To mDataCount)
    mDataSources(mDataCount) = c
    mDataFunctions(mDataCount) = aggregate
    mDataCaptions(mDataCount) = label
    mDataFormats(mDataCount) = ""
    mDataShownAs(mDataCount) = Array(-4143, "", "")
    AddData = mDataCount
End Function

' The last data field over source field `c`, or 0.
Private Function DataOf(c As Long) As Long
    Dim d As Long
    For d = mDataCount To 1 Step -1
        If mDataSources(d) = c Then
            DataOf = d
            Exit Function
        End If
    Next d
End Function

Private Sub RemoveData(c As Long)
    Dim d As Long, kept As Long
    For d = 1 To mDataCount
        If mDataSources(d) <> c Then
            kept = kept + 1
            mDataSources(kept) = mDataSources(d)
            mDataFunctions(kept) = mDataFunctions(d)
            mDataCaptions(kept) = mDataCaptions(d)
            mDataFormats(kept) = mDataFormats(d)
            mDataShownAs(kept) = mDataShownAs(d)
        End If
    Next d
    mDataCount = kept
End Sub

' Orientation: xlHidden 0, xlRowField 1, xlColumnField 2, xlPageField 3,
' xlDataField 4 (a data field beside the field's other role). `member` is the
' member that set it.
Public Sub SetLayout(fieldName, orientation, aggregate, dataIndex As Long, member As String)
    Dim c As Long, d As Long, following As Boolean
    c = FieldIndex(fieldName)
    If orientation = 4 Then
        If mFunctions(c) = 0 Then mFunctions(c) = -4157
        d = AddData(c, mFunctions(c), "")
    ElseIf orientation = 0 And Not IsEmpty(orientation) Then
        If dataIndex > 0 Then
            RemoveData c
        Else
            mOrientations(c) = 0
        End If
    ElseIf Not IsEmpty(orientation) Then
        If mOrientations(c) <> orientation Then
            mNextRank = mNextRank + 1
            mRanks(c) = mNextRank
        End If
        mOrientations(c) = orientation
    End If
    If Not IsEmpty(aggregate) Then
        d = dataIndex
        If d = 0 Then d = DataOf(c)
        If d = 0 Then
            mFunctions(c) = aggregate
        Else
            ' An automatic caption follows the function, as Excel's does.
            following = (mDataCaptions(d) = DefaultCaption(c, mDataFunctions(d)))
            mDataFunctions(d) = aggregate
            If following Then mDataCaptions(d) = DefaultCaption(c, aggregate)
        End If
    End If
    Rebuild member
End Sub

Public Sub SetCaption(fieldName, label, dataIndex As Long, member As String)
    Dim d As Long
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then Err.Raise 1004, , member & " is supported on data fields only on this engine"
    mDataCaptions(d) = CStr(label)
    Rebuild member
End Sub

Public Property Let Orientation(value)
    If mKind = "values" Then
        mTable.PlaceValues value, Empty
        Exit Property
    End If
    If mKind <> "field" Then Err.Raise 438, , "Orientation belongs to a PivotField"
    mTable.SetLayout mField, value, Empty, mDataIndex, "PivotField.Orientation"
End Property

' PivotField.Function (rewritten to this name: the engine's Basic reserves the word).
Public Sub AggregateWith(value)
    If mKind <> "field" Then Err.Raise 438, , "Function belongs to a PivotField"
    mTable.SetLayout mField, Empty, value, mDataIndex, "PivotField.Function"
End Sub

Public Property Get AggregateFunction()
    If mKind <> "field" Then Err.Raise 438, , "Function belongs to a PivotField"
    AggregateFunction = mTable.FunctionOf(mField, mDataIndex)
End Property

' The function of a data field (xlSum -4157, xlCount -4112, ...); a field
' that is no data field has none to read.
Public Function FunctionOf(fieldName, dataIndex As Long)
    Dim d As Long
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then Err.Raise 1004, , "PivotField.Function: '" & fieldName & "' is no data field"
    FunctionOf = mDataFunctions(d)
End Function

'' PivotField.Position: the field's place among the fields of its role.
Public Property Let Position(value)
    If mKind = "values" Then
        mTable.PlaceValues Empty, value
        Exit Property
    End If
    If mKind <> "field" Then Err.Raise 438, , "Position belongs to a PivotField"
    If mDataIndex > 0 Then Err.Raise 1004, , "PivotField.Position of a data field is not supported on this engine"
    mTable.SetPosition mField, CLng(value)
End Property

' PivotField.Orientation, read: xlDataField for a data field.
Public Property Get Orientation()
    Orientation = 2
    If mKind = "values" Then Exit Property
    If mKind <> "field" Then Err.Raise 438, , "Orientation belongs to a PivotField"
    If mDataIndex > 0 Then Orientation = 4 Else Orientation = mTable.OrientationOf(mField)
End Property

' PivotField.AutoSort Order, Field: the field's items by their names or by a
' data field's values, kept through later layouts.
' Subtotals(i) = v (i from 1, Automatic, to 12; 0 for all as an array): the
' engine's tables show a field no subtotals, which is what turning them off
' asks; turning one on is refused.
Public Sub SetSubtotals(index, value)
    Dim v
    If mKind <> "field" Then Err.Raise 438, , "Subtotals belongs to a PivotField"
    If IsArray(value) Then
        For Each v In value
            If v Then Err.Raise 1004, , "PivotField.Subtotals (on) is not supported on this engine: its tables show no subtotals"
        Next v
    ElseIf value Then
        Err.Raise 1004, , "PivotField.Subtotals(" & index & ") = True is not supported on this engine: its tables show no subtotals"
    End If
End Sub

' PivotField.PivotFilters.Add2 (and Add) of the top or bottom items by a data
' field, xlTopCount (1) and xlBottomCount (2): the field shows that many of
' its items, the largest or the smallest; other kinds of filter are refused.
Public Sub AddTopFilter(filterType, rankedField, itemCount)
    Dim ranked As Object
    If mKind <> "field" Then Err.Raise 438, , "PivotFilters belongs to a PivotField"
    If IsEmpty(filterType) Then Err.Raise 1004, , "PivotFilters.Add: this Type of filter is not supported on this engine; use xlTopCount or xlBottomCount"
    If filterType <> 1 And filterType <> 2 Then Err.Raise 1004, , "PivotFilters.Add of Type " & filterType & " is not supported on this engine; use xlTopCount or xlBottomCount"
    ' Held apart: the engine's Basic fails the call (91) of a procedure that
    ' reads a member of an argument given as no object.
    If Not IsObject(rankedField) Then Err.Raise 1004, , "PivotFilters.Add: DataField is no data field of the table"
    Set ranked = rankedField
    mTable.SetShownItems mField, IIf(filterType = 1, 1, -1) * itemCount, ranked.FieldCaption(), "PivotFilters.Add"
End Sub

' PivotField.AutoShow: xlAutomatic (-4105) shows the top (xlTop -4160) or
' bottom (xlBottom -4107) `count` items by the data field named `field`;
' xlManual (-4135) shows every item again.
Public Sub AutoShow(mode, Optional range, Optional count, Optional field)
    If mKind <> "field" Then Err.Raise 438, , "AutoShow belongs to a PivotField"
    If mode = -4135 Then
        mTable.SetShownItems mField, 0, "", "PivotField.AutoShow"
    ElseIf mode = -4105 And (range = -4160 Or range = -4107) Then
        mTable.SetShownItems mField, IIf(range = -4160, 1, -1) * count, CStr(field), "PivotField.AutoShow"
    Else
        Err.Raise 1004, , "PivotField.AutoShow " & mode & ", " & range & " is not supported on this engine; use xlAutomatic with xlTop or xlBottom, or xlManual"
    End If
End Sub

Public Sub SetShownItems(fieldName, count, rankedBy As String, member As String)
    Dim c As Long, d As Long, by As Long
    c = FieldIndex(fieldName)
    If count <> 0 Then
        If mOrientations(c) <> 1 And mOrientations(c) <> 2 Then Err.Raise 1004, , member & ": '" & mFieldNames(c) & "' is not a row or column field of the table"
        If Abs(count) < 1 Or Abs(count) <> Int(Abs(count)) Then Err.Raise 1004, , member & ": " & Abs(count) & " is not a number of items"
        For d = 1 To mDataCount
            If StrComp(rankedBy, mDataCaptions(d), 1) = 0 Then by = d
        Next d
        If by = 0 Then Err.Raise 1004, , member & ": '" & rankedBy & "' is not a data field of the table"
    End If
    mShownCounts(c) = count
    mShownBy(c) = by
    Rebuild member
End Sub

' The engine's top or bottom items of a field (by a data field the table still has).
Private Sub ShowItems(field, c As Long)
    Dim info As New com.sun.star.sheet.DataPilotFieldAutoShowInfo
    If mShownBy(c) > mDataCount Then Exit Sub
    info.IsEnabled = True
    If mShownCounts(c) > 0 Then
        info.ShowItemsMode = com.sun.star.sheet.DataPilotFieldShowItemsMode.FROM_TOP
    Else
        info.ShowItemsMode = com.sun.star.sheet.DataPilotFieldShowItemsMode.FROM_BOTTOM
    End If
    info.ItemCount = Abs(mShownCounts(c))
    info.DataField = mFieldNames(mDataSources(mShownBy(c)))
    field.AutoShowInfo = info
End Sub

Public Sub AutoSort(order, field, Optional pivotLine, Optional customSubtotal)
    If mKind <> "field" Then Err.Raise 438, , "AutoSort belongs to a PivotField"
    If mDataIndex > 0 Then Err.Raise 1004, , "PivotField.AutoSort of a data field is not supported on this engine"
    mTable.SetSort mField, order, CStr(field)
End Sub

Public Sub SetSort(fieldName, order, key As String)
    Dim c As Long, d As Long, known As Boolean
    c = FieldIndex(fieldName)
    If order <> 1 And order <> 2 Then Err.Raise 1004, , "PivotField.AutoSort: the order " & order & " is not xlAscending or xlDescending"
    known = (StrComp(key, mFieldNames(c), 1) = 0)
    For d = 1 To mDataCount
        If StrComp(key, mDataCaptions(d), 1) = 0 Then
            known = True
            key = mDataCaptions(d)
        End If
    Next d
    If Not known Then Err.Raise 1004, , "PivotField.AutoSort: '" & key & "' is neither the field nor a data field of the table"
    mSortOrders(c) = order
    mSortKeys(c) = key
    Rebuild "PivotField.AutoSort"
End Sub

' The engine's sort of a row or column field's items (a struct of its own:
' the engine's Basic cannot assign another to the same variable).
Private Sub SortItems(field, c As Long)
    Dim info As New com.sun.star.sheet.DataPilotFieldSortInfo
    info.IsAscending = (mSortOrders(c) = 1)
    If StrComp(mSortKeys(c), mFieldNames(c), 1) = 0 Then
        info.Mode = com.sun.star.sheet.DataPilotFieldSortMode.NAME
    Else
        info.Mode = com.sun.star.sheet.DataPilotFieldSortMode.DATA
        info.Field = mSortKeys(c)
    End If
    field.SortInfo = info
End Sub

Public Function OrientationOf(fieldName) As Long
    OrientationOf = mOrientations(FieldIndex(fieldName))
End Function

Public Sub SetPosition(fieldName, position As Long)
    Dim c As Long, order, n As Long, i As Long, k As Long
    c = FieldIndex(fieldName)
    If mOrientations(c) < 1 Or mOrientations(c) > 3 Then Err.Raise 1004, , "PivotField.Position: the field '" & mFieldNames(c) & "' is no row, column or page field"
    order = FieldsInOrder(mOrientations(c))
    n = UBound(order)
    If position < 1 Or position > n Then Err.Raise 1004, , "Unable to set the Position property of the PivotField class: " & position
    ' The others keep their order around the field at its new place.
    k = 0
    For i = 1 To n
        If order(i) <> c Then
            k = k + 1
            If k = position Then k = k + 1
            mRanks(order(i)) = k
        End If
    Next i
    mRanks(c) = position
    Rebuild "PivotField.Position"
End Sub

' The fields of a role (1 row, 2 column, 3 page) in their order, 1-based.
Private Function FieldsInOrder(role)
    Dim order() As Long, n As Long, c As Long, i As Long, swap As Long
    ReDim order(0 To 0)
    For c = 1 To mFieldCount
        If mOrientations(c) = role Then
            n = n + 1
            ReDim Preserve order(0 To n)
            order(n) = c
            i = n
            Do While i > 1
                If mRanks(order(i - 1)) <= mRanks(order(i)) Then Exit Do
                swap = order(i): order(i) = order(i - 1): order(i - 1) = swap
                i = i - 1
            Loop
        End If
    Next c
    FieldsInOrder = order
End Function

' The order of a role's fields in the engine's table.
Private Sub ReadRanks(list, fields)
    Dim i As Long, c As Long
    For i = 0 To list.getCount() - 1
        For c = 1 To mFieldCount
            If fields.getByIndex(c - 1).getName() = list.getByIndex(i).getName() Then
                mNextRank = mNextRank + 1
                mRanks(c) = mNextRank
            End If
        Next c
    Next i
End Sub

' PivotField.NumberFormat of a data field: its cells' format, kept through
' every later layout of the table.
Public Property Let NumberFormat(value)
    If mKind <> "field" Then Err.Raise 438, , "NumberFormat belongs to a PivotField"
    mTable.SetDataFormat mField, CStr(value), mDataIndex
End Property

Public Property Get NumberFormat() As String
    If mKind <> "field" Then Err.Raise 438, , "NumberFormat belongs to a PivotField"
    NumberFormat = mTable.DataFormatOf(mField, mDataIndex)
End Property

' A data field's format: its own, else General (a share's percentage).
Public Function DataFormatOf(fieldName, dataIndex As Long) As String
    Dim d As Long
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then Err.Raise 1004, , "PivotField.NumberFormat is supported on data fields only on this engine"
    DataFormatOf = mDataFormats(d)
    If DataFormatOf = "" Then DataFormatOf = IIf(IsShare(d), "0.00%", "General")
End Function

Public Sub SetDataFormat(fieldName, format As String, dataIndex As Long)
    Dim d As Long
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then Err.Raise 1004, , "PivotField.NumberFormat is supported on data fields only on this engine"
    mDataFormats(d) = format
    ShowAsExcel
End Sub

' The data fields' cells in their number formats. The data fields stand
' across, innermost: a field's cells are every n-th column of the values.
' The table just laid out as Excel shows it: its values in their formats, and
' its items named as Excel names them.
Private Sub ShowAsExcel()
    FormatDataCells
    NameItemsAsExcel
End Sub

' The row and column items of the table's labels, not its values, and the
' page fields' items ("(All)", "(Multiple Items)": the engine's "- all -",
' "- multiple -").
Private Sub NameItemsAsExcel()
    Dim pilot, whole, table, result, cells, r As Long, c As Long, row As Long, column As Long, excels As String
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Sub
    pilot = mSheet.getDataPilotTables().getByName(mName)
    whole = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.WHOLE)
    table = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    result = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    cells = mSheet.getCellRangeByPosition(whole.StartColumn, whole.StartRow, whole.EndColumn, whole.EndRow).getDataArray()
    For r = 0 To UBound(cells)
        row = whole.StartRow + r
        For c = 0 To UBound(cells(r))
            column = whole.StartColumn + c
            excels = ""
            If row < table.StartRow Then
                If cells(r)(c) = "- all -" Then excels = "(All)"
                If cells(r)(c) = "- multiple -" Then excels = "(Multiple Items)"
            ElseIf row < result.StartRow Or column < result.StartColumn Then
                If cells(r)(c) = "(empty)" Then excels = "(blank)"
            End If
            If excels <> "" Then mSheet.getCellByPosition(column, row).setString(excels)
        Next c
    Next r
End Sub

Private Sub FormatDataCells()
    Dim result, target As Object, d As Long, c As Long, format As String
    If mDataCount = 0 Or Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Sub
    result = mSheet.getDataPilotTables().getByName(mName).getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    Set target = Worksheets(mSheet.getName())
    For d = 1 To mDataCount
        ' Without a format of its own a data field shows General, not its
        ' source's format (the engine's: a sum of prices in the accounting
        ' format, "###" in a grand total), and a share as a percentage.
        format = mDataFormats(d)
        If format = "" Then format = IIf(IsShare(d), "0.00%", "General")
        For c = result.StartColumn + d - 1 To result.EndColumn Step mDataCount
            target.Range(target.Cells(result.StartRow + 1, c + 1), target.Cells(result.EndRow + 1, c + 1)).NumberFormat = format
        Next c
    Next d
End Sub

' PivotField.DataRange and LabelRange of a row or column field.
Public Property Get DataRange() As Object
    If mKind <> "field" Then Err.Raise 438, , "DataRange belongs to a PivotField"
    If mDataIndex > 0 Then Err.Raise 1004, , "PivotField.DataRange of a data field is not supported on this engine"
    Set DataRange = mTable.FieldCells(mField, False)
End Property

Public Property Get LabelRange() As Object
    If mKind <> "field" Then Err.Raise 438, , "LabelRange belongs to a PivotField"
    If mDataIndex > 0 Then Err.Raise 1004, , "PivotField.LabelRange of a data field is not supported on this engine"
    Set LabelRange = mTable.FieldCells(mField, True)
End Property

' PivotTable.DataBodyRange: the values, grand totals included, without headers.
Public Property Get DataBodyRange() As Object
    Dim area, target As Object
    If mKind <> "table" Then Err.Raise 438, , "DataBodyRange belongs to a PivotTable"
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Err.Raise 1004, , "PivotTable.DataBodyRange: the table has no data field yet"
    area = mSheet.getDataPilotTables().getByName(mName).getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    Set target = Worksheets(mSheet.getName())
    Set DataBodyRange = target.Range(target.Cells(area.StartRow + 1, area.StartColumn + 1), target.Cells(area.EndRow + 1, area.EndColumn + 1))
End Property

Public Property Let Caption(value)
    If mKind = "values" Then Err.Raise 1004, , "DataPivotField.Caption is not supported on this engine"
    If mKind <> "field" Then Err.Raise 438, , "Caption belongs to a PivotField"
    mTable.SetCaption mField, value, mDataIndex, "PivotField.Caption"
End Property

Public Property Let EnableMultiplePageItems(value)
    If mKind <> "field" Then Err.Raise 438, , "EnableMultiplePageItems belongs to a PivotField"
    mTable.SetMultiplePages mField, value
End Property

Public Property Get EnableMultiplePageItems() As Boolean
    If mKind <> "field" Then Err.Raise 438, , "EnableMultiplePageItems belongs to a PivotField"
    EnableMultiplePageItems = mTable.MultiplePagesOf(mField)
End Property

Public Property Get Caption() As String
    If mKind <> "field" Then Err.Raise 438, , "Caption belongs to a PivotField"
    Caption = FieldName()
End Property

' PivotField.Calculation, BaseField, BaseItem of a data field: its values as
' a share of the total, the row or the column, an index, a running total
' over the base field, or a difference from (a share of) the previous or the
' next item.
Public Property Let Calculation(value)
    If mKind <> "field" Then Err.Raise 438, , "Calculation belongs to a PivotField"
    mTable.SetShownAs mField, mDataIndex, 0, value
End Property

Public Property Get Calculation()
    If mKind <> "field" Then Err.Raise 438, , "Calculation belongs to a PivotField"
    Calculation = mTable.ShownAs(mField, mDataIndex)(0)
End Property

Public Property Let BaseField(value)
    If mKind <> "field" Then Err.Raise 438, , "BaseField belongs to a PivotField"
    mTable.SetShownAs mField, mDataIndex, 1, value
End Property

Public Property Let BaseItem(value)
    If mKind <> "field" Then Err.Raise 438, , "BaseItem belongs to a PivotField"
    mTable.SetShownAs mField, mDataIndex, 2, value
End Property

' Part `part` of the data field's ShownAs (0 the calculation, 1 the base
' field, 2 the base item) set to `value`.
Public Sub SetShownAs(fieldName, dataIndex As Long, part As Long, value)
    Dim d As Long, shown, member As String
    member = "PivotField." & Array("Calculation", "BaseField", "BaseItem")(part)
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then Err.Raise 1004, , member & " belongs to a data field"
    If part = 0 Then
        If value <> -4143 And (value < 2 Or value > 9) Then Err.Raise 1004, , member & " " & value & " is not supported on this engine"
    ElseIf part = 1 Then
        value = mFieldNames(FieldIndex(value))
    ElseIf LCase(value) <> "(previous)" And LCase(value) <> "(next)" Then
        ' Excel's file names a base item by its place among the field's items,
        ' which the saved file could not be given.
        Err.Raise 1004, , member & " " & Chr(34) & value & Chr(34) & " is not supported on this engine; use (previous) or (next)"
    End If
    shown = mDataShownAs(d)
    shown(part) = value
    mDataShownAs(d) = shown
    Rebuild member
End Sub

Public Function ShownAs(fieldName, dataIndex As Long)
    Dim d As Long
    d = dataIndex
    If d = 0 Then d = DataOf(FieldIndex(fieldName))
    If d = 0 Then
        ShownAs = Array(-4143, "", "")
    Else
        ShownAs = mDataShownAs(d)
    End If
End Function

Private Sub SetDataField(field, d As Long)
    field.Function = EngineFunction(mDataFunctions(d))
    field.setName(mDataCaptions(d))
    field.Reference = DataReference(d)
End Sub

' Whether a source field serves three times, in a role and as two data fields
' or as three: the engine's descriptor then gives the third the second's
' settings, which the laid out table's data fields take again by their places.
Private Function SourceUsedThrice() As Boolean
    Dim d As Long, e As Long, uses As Long
    For d = 1 To mDataCount
        uses = 0
        If mOrientations(mDataSources(d)) > 0 Then uses = 1
        For e = 1 To mDataCount
            If mDataSources(e) = mDataSources(d) Then uses = uses + 1
        Next e
        If uses > 2 Then SourceUsedThrice = True
    Next d
End Function

' The engine's reference of data field `d`: its types are Excel's
' calculations 2 to 9, less one.
Private Function DataReference(d As Long)
    Dim reference As New com.sun.star.sheet.DataPilotFieldReference
    If mDataShownAs(d)(0) = -4143 Then
        DataReference = reference
        Exit Function
    End If
    reference.ReferenceType = mDataShownAs(d)(0) - 1
    reference.ReferenceField = mDataShownAs(d)(1)
    ' A difference from (a share of) an item: the previous one unless the next.
    If mDataShownAs(d)(0) >= 2 And mDataShownAs(d)(0) <= 4 Then
        If LCase(mDataShownAs(d)(2)) = "(next)" Then
            reference.ReferenceItemType = com.sun.star.sheet.DataPilotFieldReferenceItemType.NEXT
        Else
            reference.ReferenceItemType = com.sun.star.sheet.DataPilotFieldReferenceItemType.PREVIOUS
        End If
    End If
    DataReference = reference
End Function

Private Function FoundShownAs(field)
    Dim reference, item As String
    reference = field.Reference
    If IsEmpty(reference) Or IsNull(reference) Then
        FoundShownAs = Array(-4143, "", "")
        Exit Function
    End If
    If reference.ReferenceType = 0 Then
        FoundShownAs = Array(-4143, "", "")
        Exit Function
    End If
    Select Case reference.ReferenceItemType
        Case com.sun.star.sheet.DataPilotFieldReferenceItemType.PREVIOUS: item = "(previous)"
        Case com.sun.star.sheet.DataPilotFieldReferenceItemType.NEXT: item = "(next)"
        Case Else: item = reference.ReferenceItemName
    End Select
    FoundShownAs = Array(reference.ReferenceType + 1, reference.ReferenceField, item)
End Function

' PivotTable.AddDataField(Field, Caption, Function): the data field.
Public Function AddDataField(field, Optional label, Optional aggregate)
    Dim d As Long, result As Object, text As String
    If IsMissing(aggregate) Then aggregate = -4157
    If IsEmpty(aggregate) Then aggregate = -4157
    If Not IsMissing(label) Then
        If Not IsEmpty(label) Then text = CStr(label)
    End If
    d = AddData(FieldIndex(field.SourceName), aggregate, text)
    Rebuild "PivotTable.AddDataField"
    Set result = New XlCPivotTable
    result.InitField Me, field.SourceName, d
    Set AddDataField = result
End Function

' TableRange1: the table without its page fields; TableRange2 with them.
' GetPivotData(DataField, Field1, Item1, … Field14, Item14): the cell of the
' table that shows the data field's total for the items given, the grand total
' for none; the data field by its caption or its source's name. 1004 where the
' table shows no such total, as in Excel. Tables of one data field only.
Public Function GetPivotData(Optional dataField, Optional field1, Optional item1, Optional field2, Optional item2, Optional field3, Optional item3, Optional field4, Optional item4, Optional field5, Optional item5, Optional field6, Optional item6, Optional field7, Optional item7, Optional field8, Optional item8, Optional field9, Optional item9, Optional field10, Optional item10, Optional field11, Optional item11, Optional field12, Optional item12, Optional field13, Optional item13, Optional field14, Optional item14) As Object
    Dim given, wanted As New Collection, i As Long, d As Long, pilot, area, r As Long, c As Long, spot, place As New com.sun.star.table.CellAddress
    If mKind <> "table" Then Err.Raise 438, , "GetPivotData belongs to a PivotTable"
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Err.Raise 1004, , "PivotTable.GetPivotData: the table has no data field yet"
    ' The engine tells a result cell's data field by the wrong axis when there are several.
    If mDataCount > 1 Then Err.Raise 1004, , "PivotTable.GetPivotData of a table of several data fields is not supported on this engine; read the cell of TableRange1 instead"
    given = Array(field1, item1, field2, item2, field3, item3, field4, item4, field5, item5, field6, item6, field7, item7, field8, item8, field9, item9, field10, item10, field11, item11, field12, item12, field13, item13, field14, item14)
    For i = 0 To UBound(given) Step 2
        If Not IsMissing(given(i)) Then wanted.Add LCase(CStr(given(i + 1))), LCase(CStr(given(i)))
    Next i
    d = 1
    If Not IsMissing(dataField) Then d = DataFieldNamed(dataField)
    pilot = mSheet.getDataPilotTables().getByName(mName)
    area = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    place.Sheet = area.Sheet
    For r = area.StartRow To area.EndRow
        For c = area.StartColumn To area.EndColumn
            place.Row = r
            place.Column = c
            spot = pilot.getPositionData(place)
            If spot.PositionType = com.sun.star.sheet.DataPilotTablePositionType.RESULT Then
                If spot.PositionData.DataFieldIndex = d - 1 Then
                    If FiltersAre(spot.PositionData.FieldFilters, wanted) Then
                        Set GetPivotData = Worksheets(mSheet.getName()).Cells(r + 1, c + 1)
                        Exit Function
                    End If
                End If
            End If
        Next c
    Next r
    Err.Raise 1004, , "PivotTable.GetPivotData: the table shows no total of '" & mDataCaptions(d) & "' for the items given"
End Function

' The data field of a caption or a source field's name.
Private Function DataFieldNamed(name) As Long
    Dim d As Long
    For d = 1 To mDataCount
        If StrComp(mDataCaptions(d), name, 1) = 0 Then
            DataFieldNamed = d
            Exit Function
        End If
    Next d
    For d = 1 To mDataCount
        If StrComp(mFieldNames(mDataSources(d)), name, 1) = 0 Then
            DataFieldNamed = d
            Exit Function
        End If
    Next d
    Err.Raise 1004, , "PivotTable.GetPivotData: the table has no data field '" & name & "'"
End Function

' Whether a result cell's fields and items are the ones wanted (field, item,
' both in lower case), no more and no fewer: an item by the name the table
' shows or its underlying value.
Private Function FiltersAre(filters, wanted As Collection) As Boolean
    Dim f, item
    If UBound(filters) + 1 <> wanted.Count Then Exit Function
    On Error GoTo Unwanted
    For Each f In filters
        item = wanted.Item(LCase(f.FieldName))
        If item <> LCase(f.MatchValueName) And item <> LCase(f.MatchValue) Then Exit Function
    Next f
    FiltersAre = True
    Exit Function
Unwanted:
End Function

Public Property Get TableRange1() As Object
    Set TableRange1 = OutputRange(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
End Property

Public Property Get TableRange2() As Object
    Set TableRange2 = OutputRange(com.sun.star.sheet.DataPilotOutputRangeType.WHOLE)
End Property

' PivotTable.RowRange: the row fields' header and items, down to the grand
' total; ColumnRange: the column fields' header and items, across to the
' grand total. A table without such fields has none (Excel's 1004).
Public Property Get RowRange() As Object
    Set RowRange = AxisRange(True)
End Property

Public Property Get ColumnRange() As Object
    Set ColumnRange = AxisRange(False)
End Property

Private Function AxisRange(rows As Boolean) As Object
    Dim tables, pilot, whole, body, target As Object, fields
    If mKind <> "table" Then Err.Raise 438, , IIf(rows, "RowRange", "ColumnRange") & " belongs to a PivotTable"
    tables = mSheet.getDataPilotTables()
    If Not tables.hasByName(mName) Then Err.Raise 1004, , "PivotTable." & IIf(rows, "RowRange", "ColumnRange") & ": the table has no data field yet"
    pilot = tables.getByName(mName)
    If rows Then fields = pilot.getRowFields() Else fields = pilot.getColumnFields()
    If fields.getCount() = 0 Then Err.Raise 1004, , "PivotTable." & IIf(rows, "RowRange", "ColumnRange") & ": the table has no " & IIf(rows, "row", "column") & " fields"
    whole = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    body = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    Set target = Worksheets(mSheet.getName())
    If rows Then
        Set AxisRange = target.Range(target.Cells(body.StartRow, whole.StartColumn + 1), target.Cells(body.EndRow + 1, body.StartColumn))
    Else
        Set AxisRange = target.Range(target.Cells(whole.StartRow + 1, body.StartColumn + 1), target.Cells(body.StartRow, body.EndColumn + 1))
    End If
End Function

Private Function OutputRange(rangeType) As Object
    Dim tables, pilot, area, target As Object
    If mKind <> "table" Then Err.Raise 438, , "TableRange belongs to a PivotTable"
    tables = mSheet.getDataPilotTables()
    If Not tables.hasByName(mName) Then Err.Raise 1004, , "PivotTable.TableRange: the table has no data field yet"
    pilot = tables.getByName(mName)
    area = pilot.getOutputRangeByType(rangeType)
    If HasDataRow(pilot) Then
        If area.StartRow = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE).StartRow Then area.StartRow = area.StartRow + 1
    End If
    Set target = Worksheets(mSheet.getName())
    Set OutputRange = target.Range(target.Cells(area.StartRow + 1, area.StartColumn + 1), target.Cells(area.EndRow + 1, area.EndColumn + 1))
End Function

' Several data fields across without a column field: the engine heads its
' table with a row of its own ("Data") that Excel's has not (the saved file is
' put right); the table as Excel has it is the cells under that row.
Private Function HasDataRow(pilot) As Boolean
    Dim columns, all, source, count As Long
    If pilot.getDataFields().getCount() < 2 Then Exit Function
    columns = pilot.getColumnFields()
    If columns.getCount() <> 1 Then Exit Function
    all = pilot.getDataPilotFields()
    source = pilot.getSourceRange()
    count = source.EndColumn - source.StartColumn + 1
    ' The engine's "Data" field is listed last, after the fields dates' groups add.
    If all.getCount() > count Then HasDataRow = columns.getByIndex(0).getName() = all.getByIndex(all.getCount() - 1).getName()
End Function

Public Property Let ColumnGrand(value)
    SetGrandTotals True, CBool(value)
End Property

Public Property Get ColumnGrand() As Boolean
    ColumnGrand = mColumnGrand
End Property

Public Property Let RowGrand(value)
    SetGrandTotals False, CBool(value)
End Property

Public Property Get RowGrand() As Boolean
    RowGrand = mRowGrand
End Property

' PivotTable.GrandTotalName: the grand totals' caption ("Grand Total").
Public Property Let GrandTotalName(value)
    If mKind <> "table" Then Err.Raise 438, , "GrandTotalName belongs to a PivotTable"
    mGrandName = CStr(value)
    If mSheet.getDataPilotTables().hasByName(mName) Then mSheet.getDataPilotTables().getByName(mName).GrandTotalName = mGrandName
End Property

Public Property Get GrandTotalName() As String
    If mKind <> "table" Then Err.Raise 438, , "GrandTotalName belongs to a PivotTable"
    GrandTotalName = mGrandName
End Property

' A table whose layout could not be read keeps its own and takes the switch
' as it stands; the others are laid out anew, their charts following.
Private Sub SetGrandTotals(ofColumns As Boolean, shown As Boolean)
    Dim pilot, member As String
    If mKind <> "table" Then Err.Raise 438, , "ColumnGrand and RowGrand belong to a PivotTable"
    If ofColumns Then
        mColumnGrand = shown
        member = "PivotTable.ColumnGrand"
    Else
        mRowGrand = shown
        member = "PivotTable.RowGrand"
    End If
    If mUnread = "" Then
        Rebuild member
    ElseIf mSheet.getDataPilotTables().hasByName(mName) Then
        pilot = mSheet.getDataPilotTables().getByName(mName)
        pilot.ColumnGrand = mRowGrand
        pilot.RowGrand = mColumnGrand
    End If
End Sub

' PivotTable.ManualUpdate: Excel's way to lay a table out once after several
' changes; this table is laid out anew at each change all the same.
Public Property Let ManualUpdate(value)
    If mKind <> "table" Then Err.Raise 438, , "ManualUpdate belongs to a PivotTable"
    mManualUpdate = CBool(value)
End Property

Public Property Get ManualUpdate() As Boolean
    ManualUpdate = mManualUpdate
End Property

' PivotTable.AddFields RowFields, ColumnFields, PageFields, AddToTable: each
' a field's name or an array of names, in that order; unless AddToTable, the
' table's other row, column and page fields leave those roles, as in Excel.
Public Sub AddFields(Optional rowFields, Optional columnFields, Optional pageFields, Optional addToTable)
    Dim c As Long
    If mKind <> "table" Then Err.Raise 438, , "AddFields belongs to a PivotTable"
    If Not XlC_Given(addToTable) Then addToTable = False
    If Not CBool(addToTable) Then
        For c = 1 To mFieldCount
            If mOrientations(c) >= 1 And mOrientations(c) <= 3 Then mOrientations(c) = 0
        Next c
    End If
    If XlC_Given(rowFields) Then GiveRole rowFields, 1
    If XlC_Given(columnFields) Then GiveRole columnFields, 2
    If XlC_Given(pageFields) Then GiveRole pageFields, 3
    Rebuild "PivotTable.AddFields"
End Sub

Private Sub GiveRole(names, orientation As Long)
    Dim name, c As Long
    If Not IsArray(names) Then names = Array(names)
    For Each name In names
        c = FieldIndex(name)
        mNextRank = mNextRank + 1
        mRanks(c) = mNextRank
        mOrientations(c) = orientation
    Next name
End Sub

' xlCompactRow 0, xlTabularRow 1, xlOutlineRow 2: noted for the saved file;
' the tabular and outline tables are headed by their fields' names (not "Row
' Labels", "Column Labels"), and the outline one shows each outer item on a
' row of its own above its next field's items.
Public Sub RowAxisLayout(value)
    If mKind <> "table" Then Err.Raise 438, , "RowAxisLayout belongs to a PivotTable"
    Select Case value
        Case 0: SetTableNote "OrvPivotLayout:", "compact"
        Case 1: SetTableNote "OrvPivotLayout:", "tabular"
        Case 2: SetTableNote "OrvPivotLayout:", "outline"
        Case Else: Err.Raise 1004, , "PivotTable.RowAxisLayout " & value & " is not a layout; use xlCompactRow, xlTabularRow or xlOutlineRow"
    End Select
    Rebuild "RowAxisLayout"
End Sub

' An outer row field of the outline layout: each item on a row of its own.
Private Sub SetOutlineLayout(field)
    Dim info As New com.sun.star.sheet.DataPilotFieldLayoutInfo
    info.LayoutMode = com.sun.star.sheet.DataPilotFieldLayoutMode.OUTLINE_SUBTOTALS_TOP
    field.LayoutInfo = info
End Sub

' The compact table's header over its one row (column) field, "Row Labels"
' ("Column Labels") unless set: noted for the saved file.
Public Property Let CompactLayoutRowHeader(value)
    SetHeader "OrvPivotRowHeader:", "CompactLayoutRowHeader", value
End Property

Public Property Get CompactLayoutRowHeader() As String
    CompactLayoutRowHeader = TableNote("OrvPivotRowHeader:", "Row Labels")
End Property

Public Property Let CompactLayoutColumnHeader(value)
    SetHeader "OrvPivotColumnHeader:", "CompactLayoutColumnHeader", value
End Property

Public Property Get CompactLayoutColumnHeader() As String
    CompactLayoutColumnHeader = TableNote("OrvPivotColumnHeader:", "Column Labels")
End Property

Private Sub SetHeader(prefix As String, member As String, value)
    If mKind <> "table" Then Err.Raise 438, , member & " belongs to a PivotTable"
    SetTableNote prefix, CStr(value)
    Rebuild member
End Sub

' Whether the table's columns are fitted to it at each layout and refresh, as
' Excel's new tables are, or keep their widths: noted for the saved file.
Public Property Let HasAutoFormat(value)
    If mKind <> "table" Then Err.Raise 438, , "HasAutoFormat belongs to a PivotTable"
    SetTableNote "OrvPivotWidths:", IIf(CBool(value), "fitted", "kept")
End Property

Public Property Get HasAutoFormat() As Boolean
    If mKind <> "table" Then Err.Raise 438, , "HasAutoFormat belongs to a PivotTable"
    HasAutoFormat = TableNote("OrvPivotWidths:", "fitted") <> "kept"
End Property

Private Sub FitColumns()
    Dim area
    If TableNote("OrvPivotWidths:", "fitted") = "kept" Or Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Sub
    area = mSheet.getDataPilotTables().getByName(mName).getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.WHOLE)
    mSheet.getCellRangeByPosition(area.StartColumn, area.StartRow, area.EndColumn, area.EndRow).getColumns().OptimalWidth = True
End Sub

' The table's options the engine's tables have as Excel's new ones do: set
' to that they pass, set otherwise they fail naming the member.

Public Property Let InGridDropZones(value)
    TableOption "InGridDropZones", value, False
End Property

Public Property Let PrintTitles(value)
    TableOption "PrintTitles", value, False
End Property

Public Property Let DisplayErrorString(value)
    TableOption "DisplayErrorString", value, False
End Property

Public Property Let DisplayNullString(value)
    TableOption "DisplayNullString", value, True
End Property

Public Property Let ShowDrillIndicators(value)
    TableOption "ShowDrillIndicators", value, True
End Property

Public Property Let DisplayFieldCaptions(value)
    TableOption "DisplayFieldCaptions", value, True
End Property

' The rest of the macro recorder's block of options, at Excel's defaults.
Public Property Let EnableDrilldown(value)
    TableOption "EnableDrilldown", value, True
End Property

Public Property Let MergeLabels(value)
    TableOption "MergeLabels", value, False
End Property

Public Property Let PreserveFormatting(value)
    TableOption "PreserveFormatting", value, True
End Property

Public Property Let SaveData(value)
    TableOption "SaveData", value, True
End Property

Public Property Let RepeatItemsOnEachPrintedPage(value)
    TableOption "RepeatItemsOnEachPrintedPage", value, True
End Property

Public Property Let TotalsAnnotation(value)
    TableOption "TotalsAnnotation", value, False
End Property

Public Property Let DisplayMemberPropertyTooltips(value)
    TableOption "DisplayMemberPropertyTooltips", value, False
End Property

Public Property Let DisplayContextTooltips(value)
    TableOption "DisplayContextTooltips", value, True
End Property

Public Property Let PrintDrillIndicators(value)
    TableOption "PrintDrillIndicators", value, False
End Property

Public Property Let AllowMultipleFilters(value)
    TableOption "AllowMultipleFilters", value, False
End Property

Public Property Let SortUsingCustomLists(value)
    TableOption "SortUsingCustomLists", value, True
End Property

Public Property Let FieldListSortAscending(value)
    TableOption "FieldListSortAscending", value, False
End Property

Public Property Let ShowValuesRow(value)
    TableOption "ShowValuesRow", value, False
End Property

Public Property Let CalculatedMembersInFilters(value)
    TableOption "CalculatedMembersInFilters", value, False
End Property

Public Property Let ErrorString(value)
    TableSetting "ErrorString", value, ""
End Property

' xlDownThenOver 2, the report filters one under another.
Public Property Let PageFieldOrder(value)
    TableSetting "PageFieldOrder", value, 2
End Property

Public Property Let PageFieldWrapCount(value)
    TableSetting "PageFieldWrapCount", value, 0
End Property

Public Property Let CompactRowIndent(value)
    TableSetting "CompactRowIndent", value, 1
End Property

' PivotCache.RefreshOnFileOpen, MissingItemsLimit (xlMissingItemsDefault -1),
' at Excel's defaults.
Public Property Let RefreshOnFileOpen(value)
    If mKind <> "cache" Then Err.Raise 438, , "RefreshOnFileOpen belongs to a PivotCache"
    If CBool(value) Then Err.Raise 1004, , "PivotCache.RefreshOnFileOpen = True is not supported on this engine"
End Property

Public Property Let MissingItemsLimit(value)
    If mKind <> "cache" Then Err.Raise 438, , "MissingItemsLimit belongs to a PivotCache"
    If value <> -1 Then Err.Raise 1004, , "PivotCache.MissingItemsLimit " & value & " is not supported on this engine"
End Property

Public Property Let NullString(value)
    If mKind <> "table" Then Err.Raise 438, , "NullString belongs to a PivotTable"
    If CStr(value) <> "" Then Err.Raise 1004, , "PivotTable.NullString """ & value & """ is not supported on this engine: its tables leave empty cells empty"
End Property

Private Sub TableOption(member As String, value, engines As Boolean)
    If mKind <> "table" Then Err.Raise 438, , member & " belongs to a PivotTable"
    If CBool(value) <> engines Then Err.Raise 1004, , "PivotTable." & member & " = " & CBool(value) & " is not supported on this engine"
End Sub

Private Sub TableSetting(member As String, value, engines)
    If mKind <> "table" Then Err.Raise 438, , member & " belongs to a PivotTable"
    If value <> engines Then Err.Raise 1004, , "PivotTable." & member & " = " & value & " is not supported on this engine"
End Sub

' An outer field's item shown once (xlDoNotRepeatLabels 1) or on every row of
' it (xlRepeatLabels 2), in the tabular and outline layouts, where the
' engine's row fields repeat their items' labels; the compact layout shows each item once on a
' row of its own either way (the macro recorder sets xlRepeatLabels on every
' table it makes). Noted for the layout set after it too.
Public Sub RepeatAllLabels(value)
    If mKind <> "table" Then Err.Raise 438, , "RepeatAllLabels belongs to a PivotTable"
    Select Case value
        Case 1: SetTableNote "OrvPivotRepeat:", ""
        Case 2: SetTableNote "OrvPivotRepeat:", "repeat"
        Case Else: Err.Raise 1004, , "PivotTable.RepeatAllLabels " & value & " does not exist; use xlRepeatLabels or xlDoNotRepeatLabels"
    End Select
    If TableNote("OrvPivotLayout:", "compact") <> "compact" Then Rebuild "RepeatAllLabels"
End Sub

' The table's style, which the engine does not keep: noted for the saved file.
Public Property Let TableStyle2(value)
    Dim style As String
    If mKind <> "table" Then Err.Raise 438, , "TableStyle2 belongs to a PivotTable"
    style = CStr(value)
    If style <> "" And Not (style Like "PivotStyleLight#*" Or style Like "PivotStyleMedium#*" Or style Like "PivotStyleDark#*") Then Err.Raise 1004, , "PivotTable.TableStyle2 '" & style & "' is not a built-in pivot table style"
    SetTableNote "OrvPivotStyle:", style
End Property

Public Property Get TableStyle2() As String
    If mKind <> "table" Then Err.Raise 438, , "TableStyle2 belongs to a PivotTable"
    TableStyle2 = TableNote("OrvPivotStyle:", "PivotStyleLight16")
End Property

' The style's banded rows and columns, noted for the saved file as the style
' is: two digits, rows then columns.
Public Property Let ShowTableStyleRowStripes(value)
    SetStripes 1, CBool(value)
End Property

Public Property Get ShowTableStyleRowStripes() As Boolean
    ShowTableStyleRowStripes = Mid(Stripes(), 1, 1) = "1"
End Property

Public Property Let ShowTableStyleColumnStripes(value)
    SetStripes 2, CBool(value)
End Property

Public Property Get ShowTableStyleColumnStripes() As Boolean
    ShowTableStyleColumnStripes = Mid(Stripes(), 2, 1) = "1"
End Property

Private Function Stripes() As String
    If mKind <> "table" Then Err.Raise 438, , "ShowTableStyleRowStripes and ShowTableStyleColumnStripes belong to a PivotTable"
    Stripes = TableNote("OrvPivotStripes:", "00")
End Function

Private Sub SetStripes(which As Long, banded As Boolean)
    Dim value As String
    value = Stripes()
    Mid(value, which, 1) = IIf(banded, "1", "0")
    SetTableNote "OrvPivotStripes:", value
End Sub

' The table's note of the kind `prefix` for the saved file, or `fallback`.
Private Function TableNote(prefix As String, fallback As String) As String
    Dim props, key As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = prefix & mSheet.getName() & ":" & mName
    TableNote = fallback
    If props.getPropertySetInfo().hasPropertyByName(key) Then TableNote = props.getPropertyValue(key)
End Function

Private Sub SetTableNote(prefix As String, value As String)
    Dim props, key As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = prefix & mSheet.getName() & ":" & mName
    If props.getPropertySetInfo().hasPropertyByName(key) Then props.removeProperty(key)
    ' 128: a property that may be removed again
    props.addProperty(key, 128, value)
End Sub

' xlSum -4157, xlCount -4112, xlAverage -4106, xlMax -4136, xlMin -4139.
Private Function EngineFunction(value)
    Select Case value
        Case -4157: EngineFunction = com.sun.star.sheet.GeneralFunction.SUM
        Case -4112: EngineFunction = com.sun.star.sheet.GeneralFunction.COUNT
        Case -4106: EngineFunction = com.sun.star.sheet.GeneralFunction.AVERAGE
        Case -4136: EngineFunction = com.sun.star.sheet.GeneralFunction.MAX
        Case -4139: EngineFunction = com.sun.star.sheet.GeneralFunction.MIN
        Case Else: Err.Raise 1004, , "PivotField.Function " & value & " is not supported on this engine"
    End Select
End Function

Private Function EngineOrientation(value)
    Select Case value
        Case 1: EngineOrientation = com.sun.star.sheet.DataPilotFieldOrientation.ROW
        Case 2: EngineOrientation = com.sun.star.sheet.DataPilotFieldOrientation.COLUMN
        Case 3: EngineOrientation = com.sun.star.sheet.DataPilotFieldOrientation.PAGE
        Case 4: EngineOrientation = com.sun.star.sheet.DataPilotFieldOrientation.DATA
        Case Else: EngineOrientation = com.sun.star.sheet.DataPilotFieldOrientation.HIDDEN
    End Select
End Function

' The engine's table, laid out anew from the fields: at the destination with
' Excel's headers ("Row Labels", "Column Labels", "Sum of X" when one field
' stands in each; the fields' names in the tabular and outline layouts), page fields in
' the rows above it. The pivot charts of the
' table follow it, as Excel's do; `member` changed the layout.
Private Sub Rebuild(member As String)
    Dim tables, descriptor, fields, c As Long, d As Long, field, origin As New com.sun.star.table.CellAddress
    Dim rows As Long, columns As Long, pages As Long, charts As Collection, chart, written, above As Boolean
    Dim role As Long, order, i As Long, layout As String, namedHeaders As Boolean
    tables = mSheet.getDataPilotTables()
    ReadDataFormats
    layout = TableNote("OrvPivotLayout:", "compact")
    namedHeaders = layout <> "compact"
    ' Found before the table goes: a chart is known by the table's cells it shows.
    Set charts = ChartsShowingTable()
    If mDataCount = 0 And charts.Count > 0 Then Err.Raise 1004, , member & " leaving a pivot table without data fields is not supported on this engine when a pivot chart shows the table"
    If tables.hasByName(mName) Then
        ReadGroups tables.getByName(mName)
        written = WrittenAbove(tables.getByName(mName))
        tables.removeByName(mName)
        Rewrite written
    End If
    If mDataCount = 0 Then
        MarkDataRowAbove False, 0, 0
        Exit Sub
    End If
    descriptor = tables.createDataPilotDescriptor()
    descriptor.setSourceRange(ThisComponent.Sheets.getByName(mSource.Worksheet.Name).getCellRangeByName(Replace(mSource.Address, "$", "")).getRangeAddress())
    descriptor.ShowFilterButton = False
    descriptor.GrandTotalName = mGrandName
    descriptor.ColumnGrand = mRowGrand
    descriptor.RowGrand = mColumnGrand
    fields = descriptor.getDataPilotFields()
    For c = 1 To mFieldCount
        Select Case mOrientations(c)
            Case 1: rows = rows + 1 + GroupFieldsAdded(c)
            Case 2: columns = columns + 1 + GroupFieldsAdded(c)
            Case 3: pages = pages + 1
        End Select
    Next c
    ' Each role's fields in their order: the engine appends a field to its area.
    For role = 1 To 3
        order = FieldsInOrder(role)
        For i = 1 To UBound(order)
            c = order(i)
            field = fields.getByIndex(c - 1)
            field.Orientation = EngineOrientation(role)
            If role = 1 And rows = 1 And Not namedHeaders Then field.setName(TableNote("OrvPivotRowHeader:", "Row Labels"))
            If role = 2 And columns = 1 And Not namedHeaders Then field.setName(TableNote("OrvPivotColumnHeader:", "Column Labels"))
            If role = 1 And namedHeaders And TableNote("OrvPivotRepeat:", "") = "repeat" Then field.RepeatItemLabels = True
            If role = 1 And layout = "outline" And i < UBound(order) Then SetOutlineLayout field
            If mSortOrders(c) <> 0 And role < 3 Then SortItems field, c
            If mShownCounts(c) <> 0 And role < 3 Then ShowItems field, c
            If role < 3 Then OrderByList field, c
            If role < 3 And Not IsEmpty(mGroups(c)) Then GroupByDates fields, c
        Next i
    Next role
    ' A field that already has a role becomes a second field of the same data.
    For d = 1 To mDataCount
        field = descriptor.getDataPilotFields().getByIndex(mDataSources(d) - 1)
        field.Orientation = com.sun.star.sheet.DataPilotFieldOrientation.DATA
        SetDataField field, d
    Next d
    ' Several data fields stand side by side, one column each, as in Excel (the
    ' engine would stack them in rows).
    If mDataCount > 1 Then fields.getByIndex(DataLayoutIndex(fields)).Orientation = com.sun.star.sheet.DataPilotFieldOrientation.COLUMN
    origin.Sheet = mSheet.getRangeAddress().Sheet
    origin.Column = mDestination.Column - 1
    origin.Row = mDestination.Row - 1
    If pages > 0 Then origin.Row = origin.Row - pages - 1
    If origin.Row < 0 Then origin.Row = 0
    tables.insertNewByName(mName, origin, descriptor)
    ' The engine's own "Data" row goes into a free row above, so the table's
    ' cells lie where Excel has them.
    If mDataCount > 1 And columns = 0 And pages = 0 And origin.Row > 0 Then
        If RowFree(tables.getByName(mName), origin.Row - 1) Then
            tables.removeByName(mName)
            origin.Row = origin.Row - 1
            tables.insertNewByName(mName, origin, descriptor)
            above = True
        End If
    End If
    If SourceUsedThrice() Then
        For d = 1 To mDataCount
            SetDataField tables.getByName(mName).getDataFields().getByIndex(d - 1), d
        Next d
    End If
    MarkDataRowAbove above, origin.Row, origin.Column
    ApplyFilters
    ShowAsExcel
    FitColumns
    For Each chart In charts
        LinkChart chart, mSheet, mName, member
    Next chart
End Sub

' ---- dates grouped (Range.Group on a field's cells)

' Range.Group on a row or column field's cells: its dates grouped by the
' periods asked (Excel's Periods: seconds, minutes, hours, days, months,
' quarters, years), from `start` to `finish` (True for the data's own), days
' `days` at a time.
' A row or column field's dates grouped through its own cells (Excel's
' DataRange.Cells(1).Group), which the table need not show yet: the engine's
' table is laid out once it has a data field.
Public Sub GroupItems(start, finish, by, periods)
    If mKind <> "field" Or mDataIndex > 0 Then Err.Raise 1004, , "Group method of Range class failed: the cells are no row or column field's items"
    If IsEmpty(periods) Then Err.Raise 1004, , "Range.Group of numbers in a pivot table is not supported on this engine"
    mTable.GroupDates mField, start, finish, by, periods
End Sub

Public Sub GroupDates(fieldName, start, finish, days, periods)
    Dim c As Long, i As Long, by As Long
    c = FieldIndex(fieldName)
    If mOrientations(c) <> 1 And mOrientations(c) <> 2 Then Err.Raise 1004, , "Range.Group: the field '" & fieldName & "' is not a row or column field"
    If Not IsArray(periods) Then Err.Raise 1004, , "Range.Group: Periods must be an array of seven switches"
    If UBound(periods) - LBound(periods) <> 6 Then Err.Raise 1004, , "Range.Group: Periods must be an array of seven switches"
    For i = 0 To 6
        If periods(LBound(periods) + i) Then by = by + 2 ^ i
    Next i
    If by = 0 Then Err.Raise 1004, , "Range.Group: no period to group by"
    mGroups(c) = Array(by, OwnBound(start), OwnBound(finish), days)
    Rebuild "Range.Group"
End Sub

' A group's start or end: Empty for the data's own (True, or none given).
Private Function OwnBound(value)
    OwnBound = Empty
    If VarType(value) = vbBoolean Or IsEmpty(value) Then Exit Function
    OwnBound = CDbl(CDate(value))
End Function

' The fields a field's date groups add to its role: one per period coarser
' than its finest (months and years: a field of years before the months).
Private Function GroupFieldsAdded(c As Long) As Long
    Dim bit As Long
    If IsEmpty(mGroups(c)) Then Exit Function
    For bit = 0 To 6
        If mGroups(c)(0) And 2 ^ bit Then GroupFieldsAdded = GroupFieldsAdded + 1
    Next bit
    GroupFieldsAdded = GroupFieldsAdded - 1
End Function

' Field `c` of a new table's fields grouped: the finest period in the field
' itself, each coarser one a field of its own, as Excel groups them.
Private Sub GroupByDates(fields, c As Long)
    Dim info As New com.sun.star.sheet.DataPilotFieldGroupInfo, bit As Long, group
    group = mGroups(c)
    info.HasDateValues = True
    info.HasAutoStart = IsEmpty(group(1))
    If Not info.HasAutoStart Then info.Start = group(1)
    info.HasAutoEnd = IsEmpty(group(2))
    If Not info.HasAutoEnd Then info.End = group(2)
    For bit = 0 To 6
        If group(0) And 2 ^ bit Then
            info.GroupBy = 2 ^ bit
            info.Step = 0
            If bit = 3 And Not IsEmpty(group(3)) Then info.Step = group(3)
            fields.getByIndex(c - 1).createDateGroup(info)
        End If
    Next bit
End Sub

' The date groups of the table in the workbook, kept through a later layout:
' a macro may group through one object and change the table through another,
' and a loaded table keeps its groups. The fields of coarser periods stand
' after the source's; they are the one grouped field's.
Private Sub ReadGroups(pilot)
    Dim fields, info, c As Long, i As Long, grouped As Long, fresh As Long, added As Long, start, finish, group
    fields = pilot.getDataPilotFields()
    For c = 1 To mFieldCount
        ' The engine reads HasDateValues False; only dates' groups have periods.
        info = fields.getByIndex(c - 1).GroupInfo
        If info.GroupBy <> 0 Then
            grouped = IIf(grouped = 0, c, -1)
            ' A group the macro has just asked for stands as asked.
            If IsEmpty(mGroups(c)) Then
                start = Empty
                finish = Empty
                If Not info.HasAutoStart Then start = info.Start
                If Not info.HasAutoEnd Then finish = info.End
                mGroups(c) = Array(info.GroupBy, start, finish, info.Step)
                fresh = c
            End If
        End If
    Next c
    If grouped <= 0 Or fresh <> grouped Then Exit Sub
    For i = mFieldCount To fields.getCount() - 1
        If fields.getByIndex(i).getName() <> "Data" Then
            added = added Or fields.getByIndex(i).GroupInfo.GroupBy
        End If
    Next i
    group = mGroups(grouped)
    mGroups(grouped) = Array(group(0) Or added, group(1), group(2), group(3))
End Sub

' PivotField.DataRange: a row or column field's items in the table, without
' the grand total; LabelRange: its header. Its place among its role's fields
' counts the fields its and earlier fields' date groups added (groups made
' through another object of the table read from the table).
Public Function FieldCells(fieldName, label As Boolean) As Object
    Dim c As Long, role As Long, order, i As Long, place As Long, pilot, whole, body, target As Object, last As Long
    Dim member As String
    member = "PivotField." & IIf(label, "LabelRange", "DataRange")
    c = FieldIndex(fieldName)
    role = mOrientations(c)
    If role <> 1 And role <> 2 Then Err.Raise 1004, , member & " of the field '" & fieldName & "', which is not a row or column field, is not supported on this engine"
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Err.Raise 1004, , member & ": the table has no data field yet"
    pilot = mSheet.getDataPilotTables().getByName(mName)
    ReadGroups pilot
    order = FieldsInOrder(role)
    For i = 1 To UBound(order)
        place = place + GroupFieldsAdded(order(i))
        If order(i) = c Then Exit For
        place = place + 1
    Next i
    whole = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    body = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    Set target = Worksheets(mSheet.getName())
    If role = 1 Then
        If label Then
            Set FieldCells = target.Cells(body.StartRow, whole.StartColumn + 1 + place)
        Else
            last = body.EndRow + 1
            If mColumnGrand Then last = last - 1
            Set FieldCells = target.Range(target.Cells(body.StartRow + 1, whole.StartColumn + 1 + place), target.Cells(last, whole.StartColumn + 1 + place))
        End If
    ElseIf label Then
        Set FieldCells = target.Cells(whole.StartRow + 1, body.StartColumn + 1 + place)
    Else
        last = body.EndColumn + 1
        If mRowGrand Then last = last - 1
        Set FieldCells = target.Range(target.Cells(whole.StartRow + 2 + place, body.StartColumn + 1), target.Cells(whole.StartRow + 2 + place, last))
    End If
End Function

' The row or column field whose items or header hold the cell `address`
' (a cell range address), or "".
Public Function FieldAt(address) As String
    Dim role As Long, order, i As Long, cells As Object
    ' Set first: on the engine an object keeps its procedures' last results.
    FieldAt = ""
    For role = 1 To 2
        order = FieldsInOrder(role)
        For i = 1 To UBound(order)
            For Each cells In Array(FieldCells(mFieldNames(order(i)), True), FieldCells(mFieldNames(order(i)), False))
                If address.StartColumn + 1 >= cells.Column And address.StartColumn + 1 < cells.Column + cells.Columns.Count And address.StartRow + 1 >= cells.Row And address.StartRow + 1 < cells.Row + cells.Rows.Count Then
                    FieldAt = mFieldNames(order(i))
                    Exit Function
                End If
            Next cells
        Next i
    Next role
End Function

' Whether `row` is empty over the columns of the table.
Private Function RowFree(pilot, row As Long) As Boolean
    Dim area, sheet, c As Long
    area = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    sheet = mSheet
    For c = area.StartColumn To area.EndColumn
        If sheet.getCellByPosition(c, row).getType() <> com.sun.star.table.CellContentType.EMPTY Then Exit Function
    Next c
    RowFree = True
End Function

' The cells a macro wrote into the engine's "Data" row when that row stands
' above the destination (outside Excel's table), as (column, row, formula)
' triples, kept over the table's removal; Empty for none.
Private Function WrittenAbove(pilot)
    Dim area, sheet, cell, c As Long, found(), count As Long
    area = pilot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    If area.StartRow <> mDestination.Row - 2 Or Not HasDataRow(pilot) Then Exit Function
    sheet = mSheet
    For c = area.StartColumn To area.EndColumn
        cell = sheet.getCellByPosition(c, area.StartRow)
        If cell.getType() <> com.sun.star.table.CellContentType.EMPTY And cell.getFormula() <> "Data" Then
            ReDim Preserve found(count)
            found(count) = Array(c, area.StartRow, cell.getFormula())
            count = count + 1
        End If
    Next c
    If count > 0 Then WrittenAbove = found
End Function

Private Sub Rewrite(written)
    Dim i As Long, sheet
    If Not IsArray(written) Then Exit Sub
    sheet = mSheet
    For i = 0 To UBound(written)
        sheet.getCellByPosition(written(i)(0), written(i)(1)).setFormula(written(i)(2))
    Next i
End Sub

' The saved file's repair finds the tables whose "Data" row stands above their
' destination by this property: "row,column" of the engine's table (0-based).
Private Sub MarkDataRowAbove(above As Boolean, row As Long, column As Long)
    Dim props, key As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = "OrvPivotDataRow:" & mSheet.getName() & ":" & mName
    If props.getPropertySetInfo().hasPropertyByName(key) Then props.removeProperty(key)
    ' 128: a property that may be removed again
    If above Then props.addProperty(key, 128, row & "," & column)
End Sub

' The chart documents, on any sheet, of the pivot charts of this table.
Private Function ChartsShowingTable() As Collection
    Dim charts As Collection, s As Long, objects, i As Long, doc
    Set charts = New Collection
    For s = 0 To ThisComponent.Sheets.getCount() - 1
        objects = ThisComponent.Sheets.getByIndex(s).getCharts()
        For i = 0 To objects.getCount() - 1
            doc = objects.getByIndex(i).getEmbeddedObject()
            If PivotOfChart(doc) = mSheet.getName() & Chr(0) & mName Then charts.Add doc
        Next i
    Next s
    Set ChartsShowingTable = charts
End Function

' Where among a table's or a descriptor's `fields` the engine's field that
' places the data fields ("Data") stands, after the source's fields. Its
' place, not the field: the engine's Basic keeps a function's last result,
' and a descriptor's field kept so kept the descriptor and its cache of the
' source after the table had gone (a later table over the same cells was then
' left out of the saved file).
Private Function DataLayoutIndex(fields) As Long
    Dim i As Long
    For i = fields.getCount() - 1 To mFieldCount Step -1
        If fields.getByIndex(i).getName() = "Data" Then
            DataLayoutIndex = i
            Exit Function
        End If
    Next i
    Err.Raise 1004, , "PivotTable: the engine offers no layout of several data fields"
End Function

' ---- filters: page fields' items and hidden items

' The page item and the hidden items of a field of the table in the workbook.
Private Sub ReadFilters(c As Long, field)
    Dim items, names, i As Long, shown As String, count As Long
    items = field.getItems()
    names = items.getElementNames()
    For i = 0 To UBound(names)
        If items.getByName(names(i)).IsHidden Then
            mHidden(c) = mHidden(c) & IIf(mHidden(c) = "", "", Chr(0)) & names(i)
        Else
            shown = names(i)
            count = count + 1
        End If
    Next i
    ' A page field showing one item shows it as its page.
    If mOrientations(c) = 3 Then
        If field.UseSelectedPage Then
            mPages(c) = field.SelectedPage
            mHidden(c) = ""
        ElseIf count = 1 And mHidden(c) <> "" Then
            mPages(c) = shown
            mHidden(c) = ""
        End If
    End If
End Sub

' The engine's items of source field `c` of the laid out table.
Private Function ItemsOf(c As Long, member As String)
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Err.Raise 1004, , member & ": the table has no data field yet"
    ItemsOf = mSheet.getDataPilotTables().getByName(mName).getDataPilotFields().getByIndex(c - 1).getItems()
End Function

' The item of field `c` named `item` as the engine names it (Excel's names
' are not case sensitive); raises when the field has none.
Private Function ItemName(c As Long, item, member As String) As String
    Dim names, i As Long
    names = ItemsOf(c, member).getElementNames()
    For i = 0 To UBound(names)
        If StrComp(names(i), CStr(item), 1) = 0 Then
            ItemName = names(i)
            Exit Function
        End If
    Next i
    Err.Raise 1004, , member & ": the field '" & mFieldNames(c) & "' has no item '" & item & "'"
End Function

Private Function IsHiddenItem(c As Long, item As String) As Boolean
    IsHiddenItem = InStr(Chr(0) & mHidden(c) & Chr(0), Chr(0) & item & Chr(0)) > 0
End Function

' PivotField.CurrentPage: the item a page field shows; "(All)" for all.
Public Sub SetPage(fieldName, item)
    Dim c As Long
    c = FieldIndex(fieldName)
    If mOrientations(c) <> 3 Then Err.Raise 1004, , "PivotField.CurrentPage: the field '" & mFieldNames(c) & "' is no page field"
    If StrComp(CStr(item), "(All)", 1) = 0 Then mPages(c) = "" Else mPages(c) = ItemName(c, item, "PivotField.CurrentPage")
    Rebuild "PivotField.CurrentPage"
End Sub

' PivotField.EnableMultiplePageItems: whether the page field's list lets
' several items be chosen (PivotItems(…).Visible), "(Multiple Items)" shown.
Public Sub SetMultiplePages(fieldName, value)
    mMultiplePages(FieldIndex(fieldName)) = CBool(value)
End Sub

Public Function MultiplePagesOf(fieldName) As Boolean
    MultiplePagesOf = mMultiplePages(FieldIndex(fieldName))
End Function

Public Function PageOf(fieldName) As String
    Dim c As Long
    c = FieldIndex(fieldName)
    If mOrientations(c) <> 3 Then Err.Raise 1004, , "PivotField.CurrentPage: the field '" & mFieldNames(c) & "' is no page field"
    If mPages(c) = "" Then PageOf = "(All)" Else PageOf = mPages(c)
End Function

' PivotItem.Visible. Excel leaves a field at least one item to show.
Public Sub SetItemVisible(fieldName, item, visible As Boolean)
    Dim c As Long, name As String, names, i As Long, shown As Long, kept As String
    c = FieldIndex(fieldName)
    name = ItemName(c, item, "PivotItem.Visible")
    If visible = Not IsHiddenItem(c, name) Then Exit Sub
    If visible Then
        names = Split(mHidden(c), Chr(0))
        For i = 0 To UBound(names)
            If names(i) <> name Then kept = kept & IIf(kept = "", "", Chr(0)) & names(i)
        Next i
        mHidden(c) = kept
    Else
        names = ItemsOf(c, "PivotItem.Visible").getElementNames()
        For i = 0 To UBound(names)
            If Not IsHiddenItem(c, CStr(names(i))) And names(i) <> name Then shown = shown + 1
        Next i
        If shown = 0 Then Err.Raise 1004, , "Unable to set the Visible property of the PivotItem class: '" & name & "' is the field's last item shown"
        mHidden(c) = mHidden(c) & IIf(mHidden(c) = "", "", Chr(0)) & name
    End If
    Rebuild "PivotItem.Visible"
End Sub

' The field's items in the order the table shows them: by name, from Z where
' the field is sorted so; items that all belong to one of Excel's built-in
' lists (months, weekdays) in the list's order, as Excel sorts them.
Public Function ItemNames(fieldName)
    Dim c As Long, listed As Boolean
    c = FieldIndex(fieldName)
    ItemNames = OrderedItems(ItemsOf(c, "PivotField.PivotItems"), c, listed)
End Function

' The names of `items`, field `c`'s, in the order the table shows them.
Private Function OrderedItems(items, c As Long, listed As Boolean)
    Dim names, ranks, i As Long, j As Long, name, rank As Long, descending As Boolean
    names = items.getElementNames()
    ranks = ListRanks(names, c)
    listed = Not IsEmpty(ranks)
    descending = mSortOrders(c) = 2
    For i = 1 To UBound(names)
        name = names(i)
        If listed Then rank = ranks(i)
        j = i - 1
        Do While j >= 0
            If listed Then
                If (ranks(j) > rank) = descending Then Exit Do
                ranks(j + 1) = ranks(j)
            ElseIf (StrComp(names(j), name, 1) > 0) = descending Then
                Exit Do
            End If
            names(j + 1) = names(j)
            j = j - 1
        Loop
        names(j + 1) = name
        If listed Then ranks(j + 1) = rank
    Next i
    OrderedItems = names
End Function

' Each item's place in the one built-in list all of field `c`'s items belong
' to (a blank item last), or Empty: the field is sorted by a data field, or
' its items are not all of one list.
Private Function ListRanks(names, c As Long)
    Dim ranks(), i As Long, kind As Long
    ListRanks = Empty ' the engine's Basic gives an unset result as no object
    If mSortOrders(c) <> 0 And StrComp(mSortKeys(c), mFieldNames(c), 1) <> 0 Then Exit Function
    If UBound(names) < 0 Then Exit Function
    ReDim ranks(UBound(names))
    For i = 0 To UBound(names)
        If names(i) = "" Or names(i) = "(empty)" Then
            ranks(i) = 999
        Else
            ranks(i) = ListRank(names(i))
            If ranks(i) = 0 Then Exit Function
            If kind = 0 Then kind = ranks(i) \ 100
            If ranks(i) \ 100 <> kind Then Exit Function
        End If
    Next i
    If kind <> 0 Then ListRanks = ranks
End Function

' Excel's built-in lists: months 101-112 (short or long names), weekdays
' 201-207 from Sunday; 0 for a name in none.
Private Function ListRank(name) As Long
    Dim lists, entries, k As Long, i As Long
    lists = Array("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", _
        "January February March April May June July August September October November December", _
        "Sun Mon Tue Wed Thu Fri Sat", "Sunday Monday Tuesday Wednesday Thursday Friday Saturday")
    For k = 0 To 3
        entries = Split(lists(k), " ")
        For i = 0 To UBound(entries)
            If StrComp(entries(i), name, 1) = 0 Then
                ListRank = (k \ 2 + 1) * 100 + i + 1
                Exit Function
            End If
        Next i
    Next k
End Function

' The engine sorts items by name alone: a row or column field of a built-in
' list's items takes the list's order by the items' places, given to the
' table's description before it is laid out. A field sorted by name keeps
' its order and names itself as the sort's field, from which the saved
' file's sort is written.
Private Sub OrderByList(field, c As Long)
    Dim items, names, listed As Boolean, i As Long
    Dim info As New com.sun.star.sheet.DataPilotFieldSortInfo
    items = field.getItems()
    names = OrderedItems(items, c, listed)
    If Not listed Then Exit Sub
    info.Mode = com.sun.star.sheet.DataPilotFieldSortMode.MANUAL
    info.IsAscending = (mSortOrders(c) <> 2)
    info.Field = IIf(mSortOrders(c) = 0, "", mFieldNames(c))
    field.SortInfo = info
    For i = 0 To UBound(names)
        items.getByName(names(i)).Position = i
    Next i
End Sub

Public Function ItemVisible(fieldName, item) As Boolean
    Dim c As Long
    c = FieldIndex(fieldName)
    ItemVisible = Not IsHiddenItem(c, ItemName(c, item, "PivotItem.Visible"))
End Function

' PivotField.ClearAllFilters (a field's name), PivotTable.ClearAllFilters ("").
Public Sub ClearFilters(fieldName)
    Dim c As Long, only As Long
    If fieldName <> "" Then only = FieldIndex(fieldName)
    For c = 1 To mFieldCount
        If only = 0 Or c = only Then
            mPages(c) = ""
            mHidden(c) = ""
            mShownCounts(c) = 0
        End If
    Next c
    Rebuild "ClearAllFilters"
End Sub

' The filters on the laid out table.
Private Sub ApplyFilters()
    Dim fields, field, items, names, c As Long, i As Long
    If Not mSheet.getDataPilotTables().hasByName(mName) Then Exit Sub
    fields = mSheet.getDataPilotTables().getByName(mName).getDataPilotFields()
    For c = 1 To mFieldCount
        If mOrientations(c) > 0 Then
            field = fields.getByIndex(c - 1)
            items = field.getItems()
            If mPages(c) <> "" And mOrientations(c) = 3 Then
                ' The engine filters by a page field's item as by the others hidden.
                names = items.getElementNames()
                For i = 0 To UBound(names)
                    If names(i) <> mPages(c) Then items.getByName(names(i)).IsHidden = True
                Next i
                field.SelectedPage = mPages(c)
                field.UseSelectedPage = True
            End If
            If mHidden(c) <> "" Then
                names = Split(mHidden(c), Chr(0))
                For i = 0 To UBound(names)
                    If items.hasByName(names(i)) Then items.getByName(names(i)).IsHidden = True
                Next i
            End If
        End If
    Next c
End Sub

' PivotField.PivotItems(name)
' PivotField.PivotItems(name or index); without one, all of them (Count,
' Item, For Each).
Public Function PivotItems(Optional item) As Object
    Dim result As Object, all As New Collection, name, names
    If mKind <> "field" Then Err.Raise 438, , "PivotItems belongs to a PivotField"
    If mDataIndex > 0 Then Err.Raise 1004, , "PivotField.PivotItems of a data field is not supported on this engine"
    If IsMissing(item) Then
        For Each name In mTable.ItemNames(mField)
            all.Add PivotItems(CStr(name))
        Next name
        Set PivotItems = all
        Exit Function
    End If
    If VarType(item) <> vbString Then
        names = mTable.ItemNames(mField)
        If item < 1 Or item > UBound(names) + 1 Then Err.Raise 9, , "PivotItems(" & item & "): the field has no such item"
        item = names(item - 1)
    End If
    Set result = New XlCPivotItem
    result.Init mTable, mField, CStr(item)
    mTable.ItemVisible mField, item
    Set PivotItems = result
End Function

Public Property Let CurrentPage(value)
    If mKind <> "field" Then Err.Raise 438, , "CurrentPage belongs to a PivotField"
    mTable.SetPage mField, value
End Property

Public Property Get CurrentPage()
    If mKind <> "field" Then Err.Raise 438, , "CurrentPage belongs to a PivotField"
    CurrentPage = mTable.PageOf(mField)
End Property

Public Sub ClearAllFilters()
    Select Case mKind
        Case "field": mTable.ClearFilters mField
        Case "table": ClearFilters ""
        Case Else: Err.Raise 438, , "ClearAllFilters belongs to a PivotTable or a PivotField"
    End Select
End Sub

' ---- pivot charts

' The name of the pivot table whose cells hold `area` (a cell range address), or "".
Public Function PivotAt(area) As String
    Dim tables, names, i As Long, table
    ' Set first: on the engine an object keeps its procedures' last results.
    PivotAt = ""
    tables = ThisComponent.Sheets.getByIndex(area.Sheet).getDataPilotTables()
    names = tables.getElementNames()
    For i = 0 To UBound(names)
        table = tables.getByName(names(i)).getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
        If area.StartRow >= table.StartRow And area.EndRow <= table.EndRow And area.StartColumn >= table.StartColumn And area.EndColumn <= table.EndColumn Then
            PivotAt = names(i)
            Exit Function
        End If
    Next i
End Function

' Whether `fields` of `pivot` hold a field of the source, not only the engine's
' "Data" field (listed after the source's columns), which places the data fields.
Private Function HasSourceField(pivot, fields) As Boolean
    Dim all, source, layout As String, i As Long
    all = pivot.getDataPilotFields()
    source = pivot.getSourceRange()
    If all.getCount() > source.EndColumn - source.StartColumn + 1 Then layout = all.getByIndex(source.EndColumn - source.StartColumn + 1).getName()
    For i = 0 To fields.getCount() - 1
        If fields.getByIndex(i).getName() <> layout Then HasSourceField = True
    Next i
End Function

' A chart over any of a pivot table's cells is the pivot chart of the whole
' table, as in Excel: one series a column of its data, named by the column's
' item (or the data field), the row items its categories, without the grand
' total row and columns. The chart follows the table's layout: `member` made
' it, and is named when the chart cannot show it.
Public Sub LinkChart(doc, sheet, pivotName As String, member As String)
    Dim pivot, table, result, args(3) As New com.sun.star.beans.PropertyValue, lastRow As Long, lastColumn As Long
    pivot = sheet.getDataPilotTables().getByName(pivotName)
    table = pivot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.TABLE)
    result = pivot.getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.RESULT)
    ' Excel's categories would be the items of every row field, in levels; the engine's chart takes one column.
    If result.StartColumn - table.StartColumn > 1 Then Err.Raise 1004, , member & " on a pivot table of several row fields is not supported on this engine when a pivot chart shows the table"
    lastRow = result.EndRow
    lastColumn = result.EndColumn
    If pivot.RowGrand And HasSourceField(pivot, pivot.getRowFields()) And lastRow > result.StartRow Then lastRow = lastRow - 1
    ' Several data fields across have a grand total column each.
    If pivot.ColumnGrand And HasSourceField(pivot, pivot.getColumnFields()) Then
        If pivot.getDataFields().getCount() > 1 And pivot.getColumnFields().getCount() > 1 Then
            lastColumn = lastColumn - pivot.getDataFields().getCount()
        Else
            lastColumn = lastColumn - 1
        End If
        If lastColumn < result.StartColumn Then lastColumn = result.StartColumn
    End If
    args(0).Name = "CellRangeRepresentation"
    args(0).Value = sheet.getCellRangeByPosition(table.StartColumn, result.StartRow - 1, lastColumn, lastRow).AbsoluteName
    args(1).Name = "DataRowSource"
    args(1).Value = com.sun.star.chart.ChartDataRowSource.COLUMNS
    args(2).Name = "FirstCellAsLabel"
    args(2).Value = True
    args(3).Name = "HasCategories"
    args(3).Value = result.StartColumn > table.StartColumn
    doc.setArguments(args)
End Sub

' "sheet" & Chr(0) & "pivot" of the pivot table whose cells hold the first
' values of the chart document `doc`, or "": the table it shows.
Public Function PivotOfChart(doc) As String
    Dim types, series, sequences, reference As String, sheetName As String, rest As String, pivot As String, i As Long
    ' Set first: on the engine an object keeps its procedures' last results.
    PivotOfChart = ""
    If doc.hasInternalDataProvider() Then Exit Function
    types = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    If UBound(types) < 0 Then Exit Function
    series = types(0).getDataSeries()
    If UBound(series) < 0 Then Exit Function
    sequences = series(0).getDataSequences()
    For i = 0 To UBound(sequences)
        If sequences(i).getValues().Role = "values-y" Then reference = sequences(i).getValues().getSourceRangeRepresentation()
    Next i
    If reference = "" Then Exit Function
    ' "$Sheet1.$F$4:$F$6" or "$'By Region'.$B$4:$B$6"
    If Left(reference, 1) = "$" Then reference = Mid(reference, 2)
    If Left(reference, 1) = "'" Then
        i = 2
        Do While i <= Len(reference)
            If Mid(reference, i, 1) = "'" Then
                If Mid(reference, i + 1, 1) <> "'" Then Exit Do
                i = i + 1
            End If
            i = i + 1
        Loop
        sheetName = Replace(Mid(reference, 2, i - 2), "''", "'")
        rest = Mid(reference, i + 2)
    Else
        sheetName = Left(reference, InStr(reference, ".") - 1)
        rest = Mid(reference, InStr(reference, ".") + 1)
    End If
    If Not ThisComponent.Sheets.hasByName(sheetName) Then Exit Function
    If InStr(rest, ".") > 0 Then rest = Left(rest, InStr(rest, ":")) & Mid(rest, InStrRev(rest, ".") + 1)
    pivot = PivotAt(ThisComponent.Sheets.getByName(sheetName).getCellRangeByName(Replace(rest, "$", "")).getRangeAddress())
    If pivot <> "" Then PivotOfChart = sheetName & Chr(0) & pivot
End Function
