Option VBASupport 1
Option ClassModule
' PivotCache, PivotTable and PivotField for the engine, which has none, over
' its data pilot tables. One class plays the three parts: a cache knows its
' source, a table its fields' layout (rebuilt on every change), a field its
' table and name.

Private mKind As String
Private mSource
Private mSheet As String
Private mName As String
Private mDestination
Private mFieldNames()
Private mOrientations()
Private mFunctions()
Private mFieldCount As Long
Private mTable As Object
Private mField As String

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
    Dim c As Long, n As Long
    mKind = "table"
    Set mSource = source
    If Not IsObject(destination) Then Set destination = Application.Range(destination)
    Set mDestination = destination
    mSheet = destination.Worksheet.Name
    mFieldCount = source.Columns.Count
    ReDim mFieldNames(1 To mFieldCount)
    ReDim mOrientations(1 To mFieldCount)
    ReDim mFunctions(1 To mFieldCount)
    For c = 1 To mFieldCount
        mFieldNames(c) = CStr(source.Cells(1, c).Value)
        mOrientations(c) = 0
        mFunctions(c) = 0
    Next c
    If tableName = "" Then
        n = 1
        Do While ThisComponent.Sheets.getByName(mSheet).getDataPilotTables().hasByName("PivotTable" & n)
            n = n + 1
        Loop
        tableName = "PivotTable" & n
    End If
    mName = tableName
End Sub

Public Sub InitField(table As Object, fieldName As String)
    mKind = "field"
    Set mTable = table
    mField = fieldName
End Sub

Public Property Get Name() As String
    If mKind = "field" Then Name = mField Else Name = mName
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

Public Function PivotFields(fieldName) As Object
    Dim field As Object
    If mKind <> "table" Then Err.Raise 438, , "PivotFields belongs to a PivotTable"
    FieldIndex fieldName
    Set field = New XlCPivotTable
    field.InitField Me, CStr(fieldName)
    Set PivotFields = field
End Function

' Orientation: xlHidden 0, xlRowField 1, xlColumnField 2, xlPageField 3, xlDataField 4.
Public Sub SetLayout(fieldName, orientation, aggregate)
    Dim c As Long
    c = FieldIndex(fieldName)
    If Not IsEmpty(orientation) Then mOrientations(c) = orientation
    If Not IsEmpty(aggregate) Then mFunctions(c) = aggregate
    If mOrientations(c) = 4 And mFunctions(c) = 0 Then mFunctions(c) = -4157
    Rebuild
End Sub

Public Property Let Orientation(value)
    If mKind <> "field" Then Err.Raise 438, , "Orientation belongs to a PivotField"
    mTable.SetLayout mField, value, Empty
End Property

' PivotField.Function (rewritten to this name: the engine's Basic reserves the word).
Public Sub AggregateWith(value)
    If mKind <> "field" Then Err.Raise 438, , "Function belongs to a PivotField"
    mTable.SetLayout mField, Empty, value
End Sub

Public Property Let Position(value)
End Property

Public Property Let NumberFormat(value)
End Property

Public Property Let Caption(value)
End Property

' PivotTable.AddDataField(Field, Caption, Function)
Public Function AddDataField(field, Optional caption, Optional aggregate)
    If IsMissing(aggregate) Then aggregate = -4157
    If IsEmpty(aggregate) Then aggregate = -4157
    SetLayout field.Name, 4, aggregate
    Set AddDataField = field
End Function

Public Property Let RowAxisLayout(value)
End Property

Public Property Let TableStyle2(value)
End Property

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

' The engine's table, laid out anew from the fields.
Private Sub Rebuild()
    Dim tables, descriptor, fields, c As Long, field, origin As New com.sun.star.table.CellAddress, hasData As Boolean
    tables = ThisComponent.Sheets.getByName(mSheet).getDataPilotTables()
    If tables.hasByName(mName) Then tables.removeByName(mName)
    descriptor = tables.createDataPilotDescriptor()
    descriptor.setSourceRange(ThisComponent.Sheets.getByName(mSource.Worksheet.Name).getCellRangeByName(Replace(mSource.Address, "$", "")).getRangeAddress())
    fields = descriptor.getDataPilotFields()
    For c = 1 To mFieldCount
        If mOrientations(c) <> 0 Then
            field = fields.getByIndex(c - 1)
            field.Orientation = EngineOrientation(mOrientations(c))
            If mOrientations(c) = 4 Then
                field.Function = EngineFunction(mFunctions(c))
                hasData = True
            End If
        End If
    Next c
    If Not hasData Then Exit Sub
    origin.Sheet = ThisComponent.Sheets.getByName(mSheet).getRangeAddress().Sheet
    origin.Column = mDestination.Column - 1
    origin.Row = mDestination.Row - 1
    tables.insertNewByName(mName, origin, descriptor)
End Sub
