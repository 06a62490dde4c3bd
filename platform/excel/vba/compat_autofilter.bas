Option VBASupport 1
Option ClassModule
' Worksheet.AutoFilter over the engine's filter of the sheet's list (its unnamed
' database range). The engine holds one flat list of conditions, AND binding
' before OR, and honours only the first value of a multi-value condition, so
' each column's criterion is a set of alternatives multiplied out with those of
' the other columns. A dynamic criterion (a date period, above or below the
' average) becomes its bounds. The engine cannot save such a filter, so the
' sheet's autoFilter element as Excel writes it is kept as a document property,
' with the conditions it stands for; every save writes it into the sheet while
' the engine's filter is still made of those conditions.

Private mSheet As Object

' The class's name, which TypeName does not give (it reads "Object").
Public Property Get XlCClass() As String
    XlCClass = "XlCAutoFilter"
End Property

Public Sub Init(sheet As Object)
    Set mSheet = sheet
End Sub

Private Function SheetIndex() As Long
    SheetIndex = ThisComponent.Sheets.getByName(mSheet.Name).getRangeAddress().Sheet
End Function

Public Function Active() As Boolean
    Dim all
    ' Set first: on the engine an object keeps its procedures' last results.
    Active = False
    all = ThisComponent.getPropertyValue("UnnamedDatabaseRanges")
    If all.hasByTable(SheetIndex()) Then Active = all.getByTable(SheetIndex()).AutoFilter
End Function

Private Function List()
    List = ThisComponent.getPropertyValue("UnnamedDatabaseRanges").getByTable(SheetIndex())
End Function

Private Function Area()
    Area = List().getDataArea()
End Function

Public Property Get Range() As Object
    Dim a
    a = Area()
    Set Range = mSheet.Range(mSheet.Cells(a.StartRow + 1, a.StartColumn + 1), mSheet.Cells(a.EndRow + 1, a.EndColumn + 1))
End Property

Public Property Get Count() As Long
    Dim a
    a = Area()
    Count = a.EndColumn - a.StartColumn + 1
End Property

' Filters(i) is the criterion of the list's i-th column; Filters.Count counts them.
Public Function Filters(Optional index)
    Dim filter As Object, element As String, kind As Long, values
    If IsMissing(index) Then
        Set Filters = Me
        Exit Function
    End If
    If index < 1 Or index > Count() Then Err.Raise 9, , "Subscript out of range"
    Set filter = New XlCFilter
    element = ColumnOf(KeptElement(), index - 1)
    If InStr(element, "<dynamicFilter") > 0 Then
        kind = KindOf(element)
        filter.Init True, 11, kind, Empty
    ElseIf InStr(element, "<dateGroupItem ") > 0 Then
        If InStr(element, "<filter ") > 0 Then values = ListedValues(element) Else values = Empty
        filter.Init True, 7, values, GroupPairs(element)
    ElseIf InStr(element, "<filters>") > 0 And InStr(InStr(element, "<filter ") + 1, element, "<filter ") > 0 Then
        filter.Init True, 7, ListedValues(element), Empty
    Else
        FilterFromEngine filter, index - 1
    End If
    Set Filters = filter
End Function

' The criteria of every column, for For Each.
Public Function Items()
    Dim all(), i As Long
    ReDim all(Count() - 1)
    For i = 1 To Count()
        Set all(i - 1) = Filters(i)
    Next i
    Items = all
End Function

' The values of a filters element, as Excel reads them back ("=a").
Private Function ListedValues(element As String)
    Dim parts, values(), i As Long, text As String
    parts = Split(element, "<filter val=""")
    ReDim values(UBound(parts) - 1)
    For i = 1 To UBound(parts)
        text = Left(parts(i), InStr(parts(i), """") - 1)
        text = Replace(Replace(Replace(Replace(text, "&quot;", """"), "&gt;", ">"), "&lt;", "<"), "&amp;", "&")
        values(i - 1) = "=" & text
    Next i
    ListedValues = values
End Function

Public Property Get FilterMode() As Boolean
    Dim fields
    fields = EngineFields()
    FilterMode = UBound(fields) >= 0
End Property

Private Function EngineFields()
    EngineFields = List().getReferredCells().createFilterDescriptor(False).getFilterFields3()
End Function

' Every row shows again; the list keeps its buttons. Excel refuses it on a
' sheet with nothing filtered.
Public Sub ShowAllData()
    Dim cells
    If Not Active() Then Err.Raise 1004, , "ShowAllData method of Worksheet class failed"
    If Not FilterMode() Then Err.Raise 1004, , "ShowAllData method of Worksheet class failed"
    ShowAll
    Forget
End Sub

Private Sub ShowAll()
    Dim cells, descriptor
    cells = List().getReferredCells()
    descriptor = cells.createFilterDescriptor(True)
    descriptor.ContainsHeader = True
    cells.filter(descriptor)
End Sub

' The kept element goes with the sheet's filter.
Public Sub Forget()
    Keep ""
End Sub

Private Function StateKey() As String
    StateKey = "OrvAutoFilter:" & mSheet.Name
End Function

' The engine's conditions by field, operator and connection.
Private Function Signature() As String
    Dim fields, i As Long, text As String
    fields = EngineFields()
    For i = 0 To UBound(fields)
        text = text & fields(i).Field & ":" & fields(i).Operator & ":" & fields(i).Connection & ";"
    Next i
    Signature = text
End Function

' The kept element, while the engine's filter is still the one it was kept for.
Private Function KeptElement() As String
    Dim props, stored As String, at As Long
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If Not props.getPropertySetInfo().hasPropertyByName(StateKey()) Then Exit Function
    stored = props.getPropertyValue(StateKey())
    at = InStr(stored, Chr(10))
    If at = 0 Then Exit Function
    If Left(stored, at - 1) = Signature() Then KeptElement = Mid(stored, at + 1)
End Function

Private Sub Keep(element As String)
    Dim props
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName(StateKey()) Then props.removeProperty(StateKey())
    ' 128: a property that may be removed again
    If element <> "" Then props.addProperty(StateKey(), 128, Signature() & Chr(10) & element)
End Sub

' The filterColumn of `column` in an autoFilter element, or "".
Private Function ColumnOf(element As String, column As Long) As String
    Dim start As Long, finish As Long
    start = InStr(element, "<filterColumn colId=""" & column & """")
    If start = 0 Then Exit Function
    finish = InStr(start, element, "</filterColumn>")
    If finish = 0 Then Exit Function
    ColumnOf = Mid(element, start, finish + Len("</filterColumn>") - start)
End Function

Private Function Escaped(text) As String
    Escaped = Replace(Replace(Replace(Replace(CStr(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;"), """", "&quot;")
End Function

Private Function ColumnName(column As Long) As String
    Dim n As Long
    n = column + 1
    Do While n > 0
        ColumnName = Chr(65 + (n - 1) Mod 26) & ColumnName
        n = (n - 1) \ 26
    Loop
End Function

Private Function RefText() As String
    Dim a
    a = Area()
    RefText = ColumnName(a.StartColumn) & (a.StartRow + 1) & ":" & ColumnName(a.EndColumn) & (a.EndRow + 1)
End Function

' A value or a list of values ("a" or "=a") as the filter items of Excel's filters element.
Private Function ValueItems(values) As String
    Dim i As Long, text As String, item As String, items
    If IsArray(values) Then items = values Else items = Array(values)
    For i = LBound(items) To UBound(items)
        item = CStr(items(i))
        If Left(item, 1) = "=" Then item = Mid(item, 2)
        text = text & "<filter val=""" & Escaped(item) & """/>"
    Next i
    ValueItems = text
End Function

' One criterion text (">=10", "=*North*", "<>x") as a customFilter.
Private Function CustomElement(text As String) As String
    Dim operators, names, i As Long
    operators = Array(">=", "<=", "<>", ">", "<", "=")
    names = Array("greaterThanOrEqual", "lessThanOrEqual", "notEqual", "greaterThan", "lessThan", "")
    For i = 0 To 5
        If Left(text, Len(operators(i))) = operators(i) Then
            CustomElement = "<customFilter" & IIf(names(i) = "", "", " operator=""" & names(i) & """") & " val=""" & _
                Escaped(Mid(text, Len(operators(i)) + 1)) & """/>"
            Exit Function
        End If
    Next i
    CustomElement = "<customFilter val=""" & Escaped(text) & """/>"
End Function

' A column's criterion in the engine's own filter, as Excel writes it.
Private Function DerivedColumn(column As Long) As String
    Dim filter As Object, inner As String, text As String
    Set filter = New XlCFilter
    FilterFromEngine filter, column
    If Not filter.IsOn Then Exit Function
    Select Case filter.Operator
        Case 0
            text = filter.Criteria1
            If Left(text, 1) = "=" And InStr(text, "*") = 0 And InStr(text, "?") = 0 Then
                inner = "<filters>" & ValueItems(text) & "</filters>"
            Else
                inner = "<customFilters>" & CustomElement(text) & "</customFilters>"
            End If
        Case 1, 2
            inner = "<customFilters" & IIf(filter.Operator = 1, " and=""1""", "") & ">" & CustomElement(filter.Criteria1) & _
                CustomElement(filter.Criteria2) & "</customFilters>"
        Case 3 To 6
            inner = "<top10" & IIf(filter.Operator = 4 Or filter.Operator = 6, " top=""0""", "") & _
                IIf(filter.Operator >= 5, " percent=""1""", "") & " val=""" & Escaped(filter.Criteria1) & """/>"
        Case 7
            inner = "<filters>" & ValueItems(filter.Criteria1) & "</filters>"
    End Select
    DerivedColumn = "<filterColumn colId=""" & column & """>" & inner & "</filterColumn>"
End Function

' Excel's dynamic filter types by XlDynamicFilterCriteria (1 to 34).
Private Function KindName(kind As Long) As String
    KindName = Array("today", "yesterday", "tomorrow", "thisWeek", "lastWeek", "nextWeek", "thisMonth", _
        "lastMonth", "nextMonth", "thisQuarter", "lastQuarter", "nextQuarter", "thisYear", "lastYear", _
        "nextYear", "yearToDate", "Q1", "Q2", "Q3", "Q4", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", _
        "M9", "M10", "M11", "M12", "aboveAverage", "belowAverage")(kind - 1)
End Function

Private Function KindOf(element As String) As Long
    Dim kind As Long
    For kind = 1 To 34
        If InStr(element, "type=""" & KindName(kind) & """") > 0 Then
            KindOf = kind
            Exit Function
        End If
    Next kind
End Function

' A number as the file writes it: invariant, without a leading blank.
Private Function NumberText(value As Double) As String
    NumberText = Trim(Str(value))
End Function

Private Function IsoText(serial As Double) As String
    IsoText = Format(CDate(serial), "yyyy-mm-dd") & "T00:00:00"
End Function

' The bounds [low, high) of a period relative to today.
Private Sub Period(kind As Long, low As Double, high As Double)
    Dim today As Double, y As Long, m As Long, q As Long, weekStart As Double
    today = CDbl(Date)
    y = Year(Date)
    m = Month(Date)
    q = ((m - 1) \ 3) * 3 + 1
    weekStart = today - (Weekday(Date) - 1)
    Select Case kind
        Case 1: low = today: high = today + 1
        Case 2: low = today - 1: high = today
        Case 3: low = today + 1: high = today + 2
        Case 4: low = weekStart: high = weekStart + 7
        Case 5: low = weekStart - 7: high = weekStart
        Case 6: low = weekStart + 7: high = weekStart + 14
        Case 7: low = CDbl(DateSerial(y, m, 1)): high = CDbl(DateSerial(y, m + 1, 1))
        Case 8: low = CDbl(DateSerial(y, m - 1, 1)): high = CDbl(DateSerial(y, m, 1))
        Case 9: low = CDbl(DateSerial(y, m + 1, 1)): high = CDbl(DateSerial(y, m + 2, 1))
        Case 10: low = CDbl(DateSerial(y, q, 1)): high = CDbl(DateSerial(y, q + 3, 1))
        Case 11: low = CDbl(DateSerial(y, q - 3, 1)): high = CDbl(DateSerial(y, q, 1))
        Case 12: low = CDbl(DateSerial(y, q + 3, 1)): high = CDbl(DateSerial(y, q + 6, 1))
        Case 13: low = CDbl(DateSerial(y, 1, 1)): high = CDbl(DateSerial(y + 1, 1, 1))
        Case 14: low = CDbl(DateSerial(y - 1, 1, 1)): high = CDbl(DateSerial(y, 1, 1))
        Case 15: low = CDbl(DateSerial(y + 1, 1, 1)): high = CDbl(DateSerial(y + 2, 1, 1))
        Case 16: low = CDbl(DateSerial(y, 1, 1)): high = today + 1
    End Select
End Sub

' One condition of the engine's filter on column `column`.
Private Function Condition(column As Long, operator As Long, value, numeric As Boolean)
    Dim c, v(0)
    c = createUnoStruct("com.sun.star.sheet.TableFilterField3")
    v(0) = createUnoStruct("com.sun.star.sheet.FilterFieldValue")
    v(0).IsNumeric = numeric
    If numeric Then
        v(0).FilterType = com.sun.star.sheet.FilterFieldType.NUMERIC
        v(0).NumericValue = value
    Else
        v(0).FilterType = com.sun.star.sheet.FilterFieldType.STRING
        v(0).StringValue = value
    End If
    c.Field = column
    c.Operator = operator
    c.Values = v()
    Condition = c
End Function

' The numbers of the column's data cells.
Private Function Numbers(column As Long)
    Dim a, data, r As Long, found(), n As Long
    a = Area()
    n = -1
    If a.EndRow > a.StartRow Then
        data = ThisComponent.Sheets.getByName(mSheet.Name).getCellRangeByPosition(a.StartColumn + column, _
            a.StartRow + 1, a.StartColumn + column, a.EndRow).getDataArray()
        ReDim found(UBound(data))
        For r = 0 To UBound(data)
            If VarType(data(r)(0)) = vbDouble Then
                n = n + 1
                found(n) = data(r)(0)
            End If
        Next r
    End If
    If n < 0 Then
        Numbers = Array()
    Else
        ReDim Preserve found(n)
        Numbers = found
    End If
End Function

' The alternatives of a dynamic criterion on `column` (each a list of
' conditions that all hold), and the element the file keeps for it.
Private Function DynamicAlternatives(column As Long, kind As Long, element As String)
    Dim values, alternatives(), n As Long, i As Long, sum As Double, average As Double, low As Double, high As Double
    Dim first As Long, months As Long, years As New Collection, y
    values = Numbers(column)
    Select Case kind
        Case 33, 34
            For i = 0 To UBound(values)
                sum = sum + values(i)
            Next i
            If UBound(values) >= 0 Then average = sum / (UBound(values) + 1)
            element = "<dynamicFilter type=""" & KindName(kind) & """ val=""" & NumberText(average) & """/>"
            DynamicAlternatives = Array(Array(Condition(column, IIf(kind = 33, com.sun.star.sheet.FilterOperator2.GREATER, _
                com.sun.star.sheet.FilterOperator2.LESS), average, True)))
        Case 17 To 32
            element = "<dynamicFilter type=""" & KindName(kind) & """/>"
            If kind <= 20 Then
                first = (kind - 17) * 3 + 1: months = 3
            Else
                first = kind - 20: months = 1
            End If
            On Error Resume Next
            For i = 0 To UBound(values)
                years.Add Year(CDate(values(i))), CStr(Year(CDate(values(i))))
            Next i
            On Error GoTo 0
            n = -1
            For Each y In years
                n = n + 1
                ReDim Preserve alternatives(n)
                alternatives(n) = Array(Condition(column, com.sun.star.sheet.FilterOperator2.GREATER_EQUAL, CDbl(DateSerial(y, first, 1)), True), _
                    Condition(column, com.sun.star.sheet.FilterOperator2.LESS, CDbl(DateSerial(y, first + months, 1)), True))
            Next y
            ' No dates at all: a condition nothing meets.
            If n < 0 Then alternatives = Array(Array(Condition(column, com.sun.star.sheet.FilterOperator2.LESS, -1E+300, True)))
            DynamicAlternatives = alternatives
        Case 1 To 16
            Period kind, low, high
            element = "<dynamicFilter type=""" & KindName(kind) & """ val=""" & NumberText(low) & """ valIso=""" & _
                IsoText(low) & """ maxVal=""" & NumberText(high) & """ maxValIso=""" & IsoText(high) & """/>"
            DynamicAlternatives = Array(Array(Condition(column, com.sun.star.sheet.FilterOperator2.GREATER_EQUAL, low, True), _
                Condition(column, com.sun.star.sheet.FilterOperator2.LESS, high, True)))
    End Select
End Function

' xlFilterValues: the cells whose text is one of the values.
Private Function ValueAlternatives(column As Long, criteria)
    Dim alternatives(), items, i As Long
    If IsArray(criteria) Then items = criteria Else items = Array(criteria)
    If UBound(items) < LBound(items) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    ReDim alternatives(UBound(items) - LBound(items))
    For i = LBound(items) To UBound(items)
        alternatives(i - LBound(items)) = Array(Condition(column, com.sun.star.sheet.FilterOperator2.EQUAL, CStr(items(i)), False))
    Next i
    ValueAlternatives = alternatives
End Function

Private Function GroupingName(level As Long) As String
    GroupingName = Array("year", "month", "day", "hour", "minute", "second")(level)
End Function

' A date of Criteria2 as a serial: a date, or a text in Excel's own order
' whatever the locale ("m/d/yyyy", optionally " h:mm[:ss]").
Private Function GroupDate(value) As Double
    Dim parts, dateParts, timeParts, i As Long, fields(5) As Long
    If VarType(value) = vbDate Or IsNumeric(value) And VarType(value) <> vbString Then
        GroupDate = CDbl(value)
        Exit Function
    End If
    parts = Split(Trim(CStr(value)), " ")
    dateParts = Split(parts(0), "/")
    If UBound(dateParts) <> 2 Or UBound(parts) > 1 Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    If UBound(parts) = 1 Then timeParts = Split(parts(1), ":") Else timeParts = Array()
    If UBound(timeParts) > 2 Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    For i = 0 To 2
        If Not IsNumeric(dateParts(i)) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        fields(i) = CLng(dateParts(i))
    Next i
    For i = 0 To UBound(timeParts)
        If Not IsNumeric(timeParts(i)) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        fields(3 + i) = CLng(timeParts(i))
    Next i
    If fields(0) < 1 Or fields(0) > 12 Or fields(1) < 1 Or fields(1) > 31 Or fields(3) > 23 Or fields(4) > 59 Or fields(5) > 59 Then
        Err.Raise 1004, , "AutoFilter method of Range class failed"
    End If
    GroupDate = CDbl(DateSerial(fields(2), fields(0), fields(1))) + CDbl(TimeSerial(fields(3), fields(4), fields(5)))
End Function

' The first moment of the date group of `level` (0 year … 5 second) holding
' `serial`, and the first moment after it.
Private Sub GroupBounds(level As Long, serial As Double, low As Double, high As Double)
    Dim d As Date, dayStart As Double
    d = CDate(serial)
    dayStart = CDbl(DateSerial(Year(d), Month(d), Day(d)))
    Select Case level
        Case 0: low = CDbl(DateSerial(Year(d), 1, 1)): high = CDbl(DateSerial(Year(d) + 1, 1, 1))
        Case 1: low = CDbl(DateSerial(Year(d), Month(d), 1)): high = CDbl(DateSerial(Year(d), Month(d) + 1, 1))
        Case 2: low = dayStart: high = dayStart + 1
        Case 3: low = dayStart + CDbl(TimeSerial(Hour(d), 0, 0)): high = low + 1 / 24
        Case 4: low = dayStart + CDbl(TimeSerial(Hour(d), Minute(d), 0)): high = low + 1 / 1440
        Case 5: low = dayStart + CDbl(TimeSerial(Hour(d), Minute(d), Second(d))): high = low + 1 / 86400
    End Select
End Sub

' A date group as Excel's dateGroupItem: the fields down to its level.
Private Function GroupItem(level As Long, serial As Double) As String
    Dim d As Date, text As String
    d = CDate(serial)
    text = "<dateGroupItem year=""" & Year(d) & """"
    If level >= 1 Then text = text & " month=""" & Month(d) & """"
    If level >= 2 Then text = text & " day=""" & Day(d) & """"
    If level >= 3 Then text = text & " hour=""" & Hour(d) & """"
    If level >= 4 Then text = text & " minute=""" & Minute(d) & """"
    If level >= 5 Then text = text & " second=""" & Second(d) & """"
    GroupItem = text & " dateTimeGrouping=""" & GroupingName(level) & """/>"
End Function

' xlFilterValues with Criteria2: the dates in any of the groups, given as
' pairs of a level (0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second) and a
' date inside the group; `items` gets their dateGroupItem elements.
Private Function GroupAlternatives(column As Long, pairs, items As String)
    Dim alternatives(), i As Long, n As Long, level As Long, serial As Double, low As Double, high As Double
    If Not IsArray(pairs) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    If UBound(pairs) < LBound(pairs) Or (UBound(pairs) - LBound(pairs)) Mod 2 = 0 Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    n = -1
    For i = LBound(pairs) To UBound(pairs) Step 2
        If Not IsNumeric(pairs(i)) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        level = CLng(pairs(i))
        If level < 0 Or level > 5 Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        serial = GroupDate(pairs(i + 1))
        GroupBounds level, serial, low, high
        n = n + 1
        ReDim Preserve alternatives(n)
        alternatives(n) = Array(Condition(column, com.sun.star.sheet.FilterOperator2.GREATER_EQUAL, low, True), _
            Condition(column, com.sun.star.sheet.FilterOperator2.LESS, high, True))
        items = items & GroupItem(level, serial)
    Next i
    GroupAlternatives = alternatives
End Function

' The Criteria2 of a filters element's date groups, as pairs of a level and
' the date text ("m/d/yyyy", " h:mm:ss" below a day) of the group's first moment.
Private Function GroupPairs(element As String)
    Dim parts, pairs(), i As Long, level As Long, y As Long, m As Long, d As Long, text As String
    parts = Split(element, "<dateGroupItem ")
    ReDim pairs(2 * UBound(parts) - 1)
    For i = 1 To UBound(parts)
        text = " " & Left(parts(i), InStr(parts(i), "/>"))
        For level = 0 To 5
            If AttributeOf(text, "dateTimeGrouping") = GroupingName(level) Then Exit For
        Next level
        y = Val(AttributeOf(text, "year")): m = Val(AttributeOf(text, "month")): d = Val(AttributeOf(text, "day"))
        If m = 0 Then m = 1
        If d = 0 Then d = 1
        pairs(2 * i - 2) = level
        pairs(2 * i - 1) = m & "/" & d & "/" & y
        If level >= 3 Then pairs(2 * i - 1) = pairs(2 * i - 1) & " " & Val(AttributeOf(text, "hour")) & ":" & _
            Format(Val(AttributeOf(text, "minute")), "00") & ":" & Format(Val(AttributeOf(text, "second")), "00")
    Next i
    GroupPairs = pairs
End Function

' Range.AutoFilter Field, Criteria1, Operator, Criteria2 (arguments not given
' are Empty). The column's criterion is replaced, the other columns' stay. A
' dynamic criterion takes no Criteria2 and ignores one given, as Excel does.
' Range.AutoFilter without a criterion: Excel's switch. A sheet without a filter
' gets one over the cells given (the engine took the whole block around them, a
' total row under them too); a sheet with one loses it, its rows shown again.
' A table's buttons go and come back the same way (the engine kept them on).
Public Sub Switch(target As Object)
    Dim table, cells
    table = TableOf(target)
    If Not IsEmpty(table) Then
        If table.AutoFilter Then
            cells = table.getReferredCells()
            cells.filter(cells.createFilterDescriptor(True))
        End If
        table.AutoFilter = Not table.AutoFilter
    ElseIf Active() Then
        XlC_AutoFilterMode mSheet, False
    Else
        TakeList target
        target.AutoFilter
    End If
End Sub

Public Sub Apply(target As Object, field, criteria1, operator, criteria2)
    Dim column As Long, kind As Long, element As String, alternatives, kept As String, op As Long
    If Not IsEmpty(operator) Then op = CLng(operator)
    ' xlFilterCellColor 8, xlFilterFontColor 9, xlFilterIcon 10: the engine's
    ' filter compared the colour as a number, so every row was hidden.
    If op >= 8 And op <= 10 Then Err.Raise 1004, , "Range.AutoFilter with Operator:=" & Array("xlFilterCellColor", "xlFilterFontColor", "xlFilterIcon")(op - 8) & " is not supported on this engine; filter by the values that make the cells coloured"
    If op <> 11 And op <> 7 Then
        ApplyByEngine target, field, criteria1, operator, criteria2
        Exit Sub
    End If
    If InTable(target) Then Err.Raise 1004, , "Range.AutoFilter with Operator:=" & IIf(op = 11, "xlFilterDynamic", "xlFilterValues") & " on a table is not supported on this engine"
    If Not Active() Then
        TakeList target
        target.AutoFilter
    End If
    kept = KeptElement()
    column = ColumnIndex(field)
    If op = 11 Then
        If IsEmpty(criteria1) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        kind = CLng(criteria1)
        If kind < 1 Or kind > 34 Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        alternatives = DynamicAlternatives(column, kind, element)
    ElseIf IsEmpty(criteria2) Then
        alternatives = ValueAlternatives(column, criteria1)
        element = "<filters>" & ValueItems(criteria1) & "</filters>"
    Else
        ' Date groups (Criteria2), with the values of Criteria1 if any.
        alternatives = GroupAlternatives(column, criteria2, element)
        If Not IsEmpty(criteria1) Then
            alternatives = Joined(ValueAlternatives(column, criteria1), alternatives)
            element = ValueItems(criteria1) & element
        End If
        element = "<filters>" & element & "</filters>"
    End If
    SetConditions OtherGroups(column, kept), alternatives
    Compose column, "<filterColumn colId=""" & column & """>" & element & "</filterColumn>", kept
End Sub

' A criterion the engine applies itself. The engine drops the other columns'
' criteria as it does, so they are put back.
Private Sub ApplyByEngine(target As Object, field, criteria1, operator, criteria2)
    Dim column As Long, groups, kept As String
    If Not Active() Or InTable(target) Then
        If Not InTable(target) Then TakeList target
        EngineAutoFilter target, field, criteria1, operator, criteria2
        Exit Sub
    End If
    kept = KeptElement()
    column = ColumnIndex(field)
    groups = OtherGroups(column, kept)
    If UBound(groups) = 0 And UBound(groups(0)) < 0 Then
        ' Nothing else filtered: the engine's filter is the whole filter.
        EngineAutoFilter target, field, criteria1, operator, criteria2
        Keep ""
        Exit Sub
    End If
    ' The engine's AutoFilter fails on a filter of several groups: it starts from none.
    ShowAll
    EngineAutoFilter target, field, criteria1, operator, criteria2
    SetConditions groups, ColumnGroups(column)
    Compose column, DerivedColumn(column), kept
End Sub

' A new filter's list: the cells given, the current region of one cell, and
' of one row the rows under it. The engine's AutoFilter took the list an
' earlier Sort or AdvancedFilter left on the sheet instead, so a filter over
' A1:G9 after sorting A2:G9 had its buttons on row 2, and one of a column
' beyond that list failed; without such a list, the whole block around the
' cells.
Private Sub TakeList(target As Object)
    Dim all, cells, region
    all = ThisComponent.getPropertyValue("UnnamedDatabaseRanges")
    If target.Count = 1 Then
        Set cells = XlC_CurrentRegion(target)
    ElseIf target.Rows.Count = 1 Then
        Set region = XlC_CurrentRegion(target)
        Set cells = target.Resize(IIf(region.Row + region.Rows.Count > target.Row, region.Row + region.Rows.Count - target.Row, 1))
    Else
        Set cells = target
    End If
    all.setByTable(XlC_Uno(cells).getRangeAddress())
End Sub

Private Sub EngineAutoFilter(target As Object, field, criteria1, operator, criteria2)
    If IsEmpty(criteria1) Then
        target.AutoFilter field
    ElseIf IsEmpty(operator) And IsEmpty(criteria2) Then
        target.AutoFilter field, criteria1
    ElseIf IsEmpty(criteria2) Then
        target.AutoFilter field, criteria1, operator
    Else
        target.AutoFilter field, criteria1, operator, criteria2
    End If
    If Not IsEmpty(criteria1) And Not InTable(target) Then WithWildcards ColumnIndex(field), Array(criteria1, criteria2)
End Sub

' Excel's wildcards in a criterion ("a*", "*north*", "<>*x"): the engine
' took them for begins with, ends with or contains, but of the number 0 ("a"
' read as a number), so every row was hidden, and so read the column's other
' criterion ("<>avocado" beside "a*"). Its criteria for the column are given
' the text again; other patterns ("a?c", "a*c") stay the engine's.
Private Sub WithWildcards(column As Long, criteria)
    Dim cells, descriptor, fields, i As Long, k As Long, op As Long, core As String, changed As Boolean, entry, numeric As Boolean
    cells = List().getReferredCells()
    descriptor = cells.createFilterDescriptor(False)
    fields = descriptor.getFilterFields3()
    For i = 0 To UBound(fields)
        If fields(i).Field = column And k <= 1 Then
            entry = Empty
            If WildcardCriterion(criteria(k), op, core) Then
                entry = Condition(column, op, core, False)
                changed = True
            ElseIf ComparedCriterion(criteria(k), op, core, numeric) Then
                entry = Condition(column, op, IIf(numeric, Val(core), core), numeric)
            End If
            If Not IsEmpty(entry) Then
                entry.Connection = fields(i).Connection
                fields(i) = entry
            End If
            k = k + 1
        End If
    Next i
    If Not changed Then Exit Sub
    descriptor.setFilterFields3(fields)
    cells.filter(descriptor)
End Sub

' Whether the criterion is text compared without wildcards ("<>avocado",
' ">=10", "apple"); then the engine's operator, the value's text and whether
' it is a number.
Private Function ComparedCriterion(criterion, op As Long, core As String, numeric As Boolean) As Boolean
    Dim prefixes, operators, i As Long
    If VarType(criterion) <> vbString Then Exit Function
    prefixes = Array(">=", "<=", "<>", "=", ">", "<")
    operators = Array(com.sun.star.sheet.FilterOperator2.GREATER_EQUAL, com.sun.star.sheet.FilterOperator2.LESS_EQUAL, com.sun.star.sheet.FilterOperator2.NOT_EQUAL, com.sun.star.sheet.FilterOperator2.EQUAL, com.sun.star.sheet.FilterOperator2.GREATER, com.sun.star.sheet.FilterOperator2.LESS)
    core = criterion
    op = com.sun.star.sheet.FilterOperator2.EQUAL
    For i = 0 To UBound(prefixes)
        If Left(core, Len(prefixes(i))) = prefixes(i) Then
            op = operators(i)
            core = Mid(core, Len(prefixes(i)) + 1)
            Exit For
        End If
    Next i
    If InStr(core, "*") > 0 Or InStr(core, "?") > 0 Then Exit Function
    numeric = core Like "*[0-9]*" And Not (core Like "*[!0-9.+-]*")
    ComparedCriterion = True
End Function

' Whether the criterion is text with a star at its end, its start or both;
' then the engine's operator for it and the text between the stars.
Private Function WildcardCriterion(criterion, op As Long, core As String) As Boolean
    Dim text As String, negated As Boolean, starts As Boolean, ends As Boolean
    If VarType(criterion) <> vbString Then Exit Function
    text = criterion
    If Left(text, 2) = "<>" Then
        negated = True
        text = Mid(text, 3)
    ElseIf Left(text, 1) = "=" Then
        text = Mid(text, 2)
    End If
    If InStr(text, "?") > 0 Or InStr(text, "~") > 0 Then Exit Function
    starts = Left(text, 1) = "*"
    ends = Right(text, 1) = "*" And Len(text) > 1
    core = text
    If starts Then core = Mid(core, 2)
    If ends Then core = Left(core, Len(core) - 1)
    If core = "" Or InStr(core, "*") > 0 Or Not (starts Or ends) Then Exit Function
    If starts And ends Then
        op = IIf(negated, com.sun.star.sheet.FilterOperator2.DOES_NOT_CONTAIN, com.sun.star.sheet.FilterOperator2.CONTAINS)
    ElseIf starts Then
        op = IIf(negated, com.sun.star.sheet.FilterOperator2.DOES_NOT_END_WITH, com.sun.star.sheet.FilterOperator2.ENDS_WITH)
    Else
        op = IIf(negated, com.sun.star.sheet.FilterOperator2.DOES_NOT_BEGIN_WITH, com.sun.star.sheet.FilterOperator2.BEGINS_WITH)
    End If
    WildcardCriterion = True
End Function

' Whether the range lies in a table (a named database range): tables keep their own filters.
Private Function InTable(target As Object) As Boolean
    InTable = Not IsEmpty(TableOf(target))
End Function

' The table (the engine's named database range) the range's first cell lies in; Empty for none.
Private Function TableOf(target As Object)
    Dim ranges, name, a, cell
    TableOf = Empty
    cell = ThisComponent.Sheets.getByName(target.Worksheet.Name).getCellByPosition(target.Column - 1, target.Row - 1).getCellAddress()
    ranges = ThisComponent.DatabaseRanges
    For Each name In ranges.getElementNames()
        a = ranges.getByName(name).getDataArea()
        If a.Sheet = cell.Sheet And cell.Column >= a.StartColumn And cell.Column <= a.EndColumn And cell.Row >= a.StartRow And cell.Row <= a.EndRow Then
            TableOf = ranges.getByName(name)
            Exit Function
        End If
    Next name
End Function

Private Function ColumnIndex(field) As Long
    If IsEmpty(field) Then Err.Raise 1004, , "AutoFilter method of Range class failed"
    ColumnIndex = CLng(field) - 1
    If ColumnIndex < 0 Or ColumnIndex >= Count() Then Err.Raise 1004, , "AutoFilter method of Range class failed"
End Function

' The engine's conditions on `column` split at each OR, each group once.
Private Function ColumnGroups(column As Long)
    Dim fields, groups(), keys As New Collection, current(), key As String, n As Long, m As Long, i As Long
    Dim known As Boolean
    fields = EngineFields()
    n = -1
    i = 0
    Do While i <= UBound(fields)
        m = -1
        key = ""
        ReDim current(0)
        Do
            If fields(i).Field = column Then
                m = m + 1
                ReDim Preserve current(m)
                current(m) = Normalized(fields(i))
                key = key & "|" & fields(i).Operator & ":" & EntryValue(fields(i))
            End If
            i = i + 1
            If i > UBound(fields) Then Exit Do
            If fields(i).Connection = 1 Then Exit Do
        Loop
        On Error Resume Next
        keys.Add key, "k" & key
        known = Err.Number <> 0
        On Error GoTo 0
        If Not known And m >= 0 Then
            n = n + 1
            ReDim Preserve groups(n)
            groups(n) = Joined(current, Array())
        End If
    Loop
    If n < 0 Then ColumnGroups = Array(Array()) Else ColumnGroups = groups
End Function

' The engine's filter set to every group of the other columns with every
' alternative of the column.
Private Sub SetConditions(groups, alternatives)
    Dim entries(), n As Long, group, entry, firstOfGroup As Boolean, cells, descriptor
    n = -1
    For Each group In Multiplied(groups, alternatives)
        firstOfGroup = True
        For Each entry In group
            n = n + 1
            ReDim Preserve entries(n)
            entry.Connection = IIf(firstOfGroup, 1, 0)
            entries(n) = entry
            firstOfGroup = False
        Next entry
    Next group
    cells = List().getReferredCells()
    descriptor = cells.createFilterDescriptor(True)
    descriptor.ContainsHeader = True
    descriptor.setFilterFields3(entries())
    cells.filter(descriptor)
End Sub

' Keeps the sheet's autoFilter element: `part` for the column, the kept or the
' engine's criterion for each other column.
Private Sub Compose(column As Long, part As String, kept As String)
    Dim text As String, i As Long
    text = "<autoFilter ref=""" & RefText() & """>"
    For i = 0 To Count() - 1
        If i = column Then
            text = text & part
        ElseIf ColumnOf(kept, i) <> "" Then
            text = text & ColumnOf(kept, i)
        Else
            text = text & DerivedColumn(i)
        End If
    Next i
    Keep text & "</autoFilter>"
End Sub

'' The entries of both lists in a new array (the engine's Basic shares an
' array between the names it is assigned to).
Private Function Joined(some, more)
    Dim out(), i As Long, n As Long
    n = -1
    For i = 0 To UBound(some)
        n = n + 1: ReDim Preserve out(n): out(n) = some(i)
    Next i
    For i = 0 To UBound(more)
        n = n + 1: ReDim Preserve out(n): out(n) = more(i)
    Next i
    Joined = out
End Function

' The engine's conditions split at each OR into groups, without those on
' `column`, each group once: the other columns' criteria multiplied out. A
' dynamic criterion kept from the file the engine holds no conditions for (the
' engine reads none) is multiplied in from the kept element, and so are kept
' date groups, in place of the engine's conditions on their column (it reads
' them from a file as one condition of several values, of which it honours one).
Private Function OtherGroups(column As Long, kept As String)
    Dim fields, groups(), keys As New Collection, current(), key As String, n As Long, m As Long, i As Long
    Dim known As Boolean, result, part As String, grouped As String
    fields = EngineFields()
    grouped = ";"
    For i = 0 To Count() - 1
        If i <> column And InStr(ColumnOf(kept, i), "<dateGroupItem ") > 0 Then grouped = grouped & i & ";"
    Next i
    n = -1
    i = 0
    Do While i <= UBound(fields)
        m = -1
        key = ""
        ReDim current(0)
        Do
            If fields(i).Field <> column And InStr(grouped, ";" & fields(i).Field & ";") = 0 Then
                m = m + 1
                ReDim Preserve current(m)
                current(m) = Normalized(fields(i))
                key = key & "|" & fields(i).Field & ":" & fields(i).Operator & ":" & EntryValue(fields(i))
            End If
            i = i + 1
            If i > UBound(fields) Then Exit Do
            If fields(i).Connection = 1 Then Exit Do
        Loop
        On Error Resume Next
        keys.Add key, "k" & key
        known = Err.Number <> 0
        On Error GoTo 0
        If Not known Then
            n = n + 1
            ReDim Preserve groups(n)
            If m < 0 Then groups(n) = Array() Else groups(n) = Joined(current, Array())
        End If
    Loop
    If n < 0 Then result = Array(Array()) Else result = groups
    For i = 0 To Count() - 1
        part = ColumnOf(kept, i)
        If InStr(grouped, ";" & i & ";") > 0 Then
            result = Multiplied(result, GroupsOfElement(i, part))
        ElseIf i <> column And InStr(part, "<dynamicFilter") > 0 And Not HasConditions(fields, i) Then
            result = Multiplied(result, RestoredAlternatives(i, part))
        End If
    Next i
    OtherGroups = result
End Function

Private Function HasConditions(fields, column As Long) As Boolean
    Dim i As Long
    For i = 0 To UBound(fields)
        If fields(i).Field = column Then HasConditions = True
    Next i
End Function

' The alternatives of kept date groups and the values beside them.
Private Function GroupsOfElement(column As Long, part As String)
    Dim element As String, groups
    groups = GroupAlternatives(column, GroupPairs(part), element)
    If InStr(part, "<filter ") > 0 Then groups = Joined(ValueAlternatives(column, ListedValues(part)), groups)
    GroupsOfElement = groups
End Function

' The conditions of a kept dynamicFilter: a relative period between the bounds
' it was saved with, the others as when they are applied.
Private Function RestoredAlternatives(column As Long, part As String)
    Dim kind As Long, element As String, low As String, high As String
    kind = KindOf(part)
    low = AttributeOf(part, "val")
    high = AttributeOf(part, "maxVal")
    If kind <= 16 And low <> "" And high <> "" Then
        RestoredAlternatives = Array(Array(Condition(column, com.sun.star.sheet.FilterOperator2.GREATER_EQUAL, Val(low), True), _
            Condition(column, com.sun.star.sheet.FilterOperator2.LESS, Val(high), True)))
    Else
        RestoredAlternatives = DynamicAlternatives(column, kind, element)
    End If
End Function

Private Function AttributeOf(element As String, name As String) As String
    Dim at As Long
    at = InStr(element, " " & name & "=""")
    If at = 0 Then Exit Function
    at = at + Len(name) + 3
    AttributeOf = Mid(element, at, InStr(at, element, """") - at)
End Function

' Every group with every alternative.
Private Function Multiplied(groups, alternatives)
    Dim out(), n As Long, g As Long, a As Long
    n = -1
    For g = 0 To UBound(groups)
        For a = 0 To UBound(alternatives)
            n = n + 1
            ReDim Preserve out(n)
            out(n) = Joined(groups(g), alternatives(a))
        Next a
    Next g
    Multiplied = out
End Function

'' A condition as read back, set again: the engine reads the type of its values
' from FilterType, which it leaves NUMERIC (0) on text it was given.
Private Function Normalized(entry)
    Dim values, i As Long
    values = entry.Values
    For i = 0 To UBound(values)
        If Not values(i).IsNumeric Then values(i).FilterType = com.sun.star.sheet.FilterFieldType.STRING
    Next i
    entry.Values = values
    Normalized = entry
End Function

Private Function EntryValue(entry) As String
    If UBound(entry.Values) < 0 Then Exit Function
    If entry.Values(0).IsNumeric Then
        EntryValue = NumberText(entry.Values(0).NumericValue)
    Else
        EntryValue = entry.Values(0).StringValue
    End If
End Function

' A criterion the engine's own filter holds, as Excel reads it back.
Private Sub FilterFromEngine(filter As Object, column As Long)
    Dim fields, i As Long, texts As New Collection, text As String, sameGroup As Boolean, lastGroup As Long, group As Long
    Dim top As Long, criteria(), n As Long
    fields = EngineFields()
    lastGroup = -1
    For i = 0 To UBound(fields)
        If i > 0 Then
            If fields(i).Connection = 1 Then group = group + 1
        End If
        If fields(i).Field = column Then
            text = CriterionText(fields(i), top)
            On Error Resume Next
            texts.Add text, "k" & text
            If Err.Number = 0 Then
                If lastGroup = group Then sameGroup = True
                n = n + 1
                ReDim Preserve criteria(n - 1)
                criteria(n - 1) = text
            End If
            On Error GoTo 0
            lastGroup = group
        End If
    Next i
    If n = 0 Then
        filter.Init False, 0, Empty, Empty
    ElseIf top > 0 Then
        filter.Init True, top, criteria(0), Empty
    ElseIf n = 1 Then
        filter.Init True, 0, criteria(0), Empty
    ElseIf n = 2 Then
        filter.Init True, IIf(sameGroup, 1, 2), criteria(0), criteria(1)
    Else
        filter.Init True, 7, criteria, Empty
    End If
End Sub

Private Function CriterionText(entry, top As Long) As String
    Dim v As String
    v = EntryValue(entry)
    Select Case entry.Operator
        Case com.sun.star.sheet.FilterOperator2.EQUAL: CriterionText = "=" & v
        Case com.sun.star.sheet.FilterOperator2.NOT_EQUAL: CriterionText = "<>" & v
        Case com.sun.star.sheet.FilterOperator2.GREATER: CriterionText = ">" & v
        Case com.sun.star.sheet.FilterOperator2.GREATER_EQUAL: CriterionText = ">=" & v
        Case com.sun.star.sheet.FilterOperator2.LESS: CriterionText = "<" & v
        Case com.sun.star.sheet.FilterOperator2.LESS_EQUAL: CriterionText = "<=" & v
        Case com.sun.star.sheet.FilterOperator2.CONTAINS: CriterionText = "=*" & v & "*"
        Case com.sun.star.sheet.FilterOperator2.DOES_NOT_CONTAIN: CriterionText = "<>*" & v & "*"
        Case com.sun.star.sheet.FilterOperator2.BEGINS_WITH: CriterionText = "=" & v & "*"
        Case com.sun.star.sheet.FilterOperator2.DOES_NOT_BEGIN_WITH: CriterionText = "<>" & v & "*"
        Case com.sun.star.sheet.FilterOperator2.ENDS_WITH: CriterionText = "=*" & v
        Case com.sun.star.sheet.FilterOperator2.DOES_NOT_END_WITH: CriterionText = "<>*" & v
        Case com.sun.star.sheet.FilterOperator2.TOP_VALUES: CriterionText = v: top = 3
        Case com.sun.star.sheet.FilterOperator2.BOTTOM_VALUES: CriterionText = v: top = 4
        Case com.sun.star.sheet.FilterOperator2.TOP_PERCENT: CriterionText = v: top = 5
        Case com.sun.star.sheet.FilterOperator2.BOTTOM_PERCENT: CriterionText = v: top = 6
        Case com.sun.star.sheet.FilterOperator2.EMPTY: CriterionText = "="
        Case com.sun.star.sheet.FilterOperator2.NOT_EMPTY: CriterionText = "<>"
    End Select
End Function
