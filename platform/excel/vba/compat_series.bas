Option VBASupport 1
Option ClassModule
' Series for the engine, whose charts have no series objects: one data series
' of the chart document.

Private mDocument As Object
Private mIndex As Long
' The engine's name of the series' chart, under which its notes are kept; "" where unknown.
Private mChartName As String

' The class's name, which TypeName does not give (it reads "Object").
Public Property Get XlCClass() As String
    XlCClass = "XlCSeries"
End Property

Public Sub Init(document As Object, index As Long, Optional chartName)
    Set mDocument = document
    mIndex = index
    If Not IsMissing(chartName) Then mChartName = chartName
End Sub

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
' The chart type that holds the series, and the series' place in it: counted
' over the diagram's chart types in order (a chart of columns and lines has two).
Private Function Holder(Optional ByRef place)
    Dim types, i As Long, n As Long, count As Long
    types = mDocument.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    n = mIndex - 1
    For i = 0 To UBound(types)
        count = UBound(types(i).getDataSeries()) + 1
        If n < count Then
            place = n
            Holder = types(i)
            Exit Function
        End If
        n = n - count
    Next i
    Err.Raise 9, , "SeriesCollection(" & mIndex & "): the chart has no such series"
End Function

Private Function Row()
    Dim place
    Row = Holder(place).getDataSeries()(place)
End Function

Private Function IsScatter() As Boolean
    IsScatter = Holder().getChartType() = "com.sun.star.chart2.ScatterChartType"
End Function

Private Function SeriesCount() As Long
    Dim all As New XlCSeriesCollection
    all.Init mDocument, Nothing
    SeriesCount = all.Count
End Function

' ChartType of one series, as for a chart of columns and lines: the engine
' draws a column chart's last series as lines (its diagram's NumberOfLines),
' so the last of its column series becomes a line (xlLine, xlLineMarkers) and
' the first of its lines a column again (xlColumnClustered); the others fail.
Public Property Let ChartType(value)
    Dim diagram, lines As Long, total As Long, first As Long
    diagram = mDocument.getDiagram()
    If Holder().getChartType() <> "com.sun.star.chart2.ColumnChartType" And Holder().getChartType() <> "com.sun.star.chart2.LineChartType" Then Err.Raise 1004, , "Series.ChartType on a chart of this kind is not supported on this engine; it mixes lines only into column charts"
    If Not diagram.getPropertySetInfo().hasPropertyByName("NumberOfLines") Then Err.Raise 1004, , "Series.ChartType on a chart of this kind is not supported on this engine; it mixes lines only into column charts"
    lines = diagram.NumberOfLines
    total = SeriesCount()
    first = total - lines + 1
    Select Case value
        Case 4, 65
            ' The engine keeps a column for the chart's first series whatever is
            ' set (it read 51, and the line beside it lost its markers).
            If mIndex = first - 1 And first = 2 Then
                Err.Raise 1004, , "Series.ChartType: every series of the chart as lines is not supported on this engine through the series; set Chart.ChartType = xlLine or xlLineMarkers"
            ElseIf mIndex = first - 1 Then
                diagram.NumberOfLines = lines + 1
            ElseIf mIndex < first Then
                Err.Raise 1004, , "Series.ChartType of series " & mIndex & " of " & total & " is not supported on this engine: it draws only a column chart's last series as lines"
            End If
            If value = 4 Then
                Mark com.sun.star.chart2.SymbolStyle.NONE
            Else
                Mark com.sun.star.chart2.SymbolStyle.AUTO
            End If
        Case 51
            If mIndex = first Then
                diagram.NumberOfLines = lines - 1
            ElseIf mIndex > first Then
                Err.Raise 1004, , "Series.ChartType of series " & mIndex & " of " & total & " is not supported on this engine: it draws only a column chart's last series as lines"
            End If
        Case Else
            Err.Raise 1004, , "Series.ChartType " & value & " is not supported on this engine; a series of a column chart can be xlColumnClustered, xlLine or xlLineMarkers"
    End Select
End Property

Public Property Get ChartType()
    Dim series
    If Holder().getChartType() = "com.sun.star.chart2.ColumnChartType" Then
        ChartType = 51
    ElseIf Holder().getChartType() = "com.sun.star.chart2.LineChartType" Then
        series = Row()
        If series.Symbol.Style = com.sun.star.chart2.SymbolStyle.NONE Then ChartType = 4 Else ChartType = 65
    Else
        Err.Raise 1004, , "Series.ChartType of a chart of this kind is not supported on this engine"
    End If
End Property

' The series' markers in `style` (none, or the engine's automatic ones).
Private Sub Mark(style)
    Dim series, symbol
    series = Row()
    symbol = series.Symbol
    symbol.Style = style
    series.Symbol = symbol
End Sub

' The series' labelled sequence of `role`, or Null.
Private Function Sequence(role As String)
    Dim all, i As Long
    Sequence = Null
    all = Row().getDataSequences()
    For i = 0 To UBound(all)
        If Not IsNull(all(i).getValues()) Then
            If all(i).getValues().Role = role Then
                Sequence = all(i)
                Exit Function
            End If
        End If
    Next i
End Function

Private Function Numbers(role As String)
    Dim part, data, result(), i As Long
    part = Sequence(role)
    If IsNull(part) Then
        Numbers = Array()
        Exit Function
    End If
    data = part.getValues().getData()
    If UBound(data) < 0 Then
        Numbers = Array()
        Exit Function
    End If
    ReDim result(1 To UBound(data) + 1)
    For i = 0 To UBound(data)
        result(i + 1) = data(i)
    Next i
    Numbers = result
End Function

' Name: the text of its label; set from a reference "=Sheet1!$B$1" or a range.
Public Property Get Name() As String
    Dim all, at As Long, label
    ' Set first: on the engine an object keeps its procedures' last results.
    Let Name = ""
    all = Row().getDataSequences()
    at = Position(all, "values-y")
    If at >= 0 Then
        ' The name's cell as it shows (a date's text, not its serial); a name of
        ' its own text has only its text.
        If Not IsNull(all(at).getLabel()) Then label = all(at).getLabel().getTextualData()
        If IsArray(label) Then
            If UBound(label) < 0 Then label = all(at).getLabel().getData()
        End If
    End If
    If IsArray(label) Then
        If UBound(label) >= 0 Then Name = label(0)
    End If
    If Name = "" Then Name = "Series" & mIndex
End Property

' Formula (read): Excel's "=SERIES(name,categories,values,order)", each part the
' reference of its cells ("Sheet1!$B$1", "'My Data'!$A$2:$A$4"), a name of its
' own text in quotes, or nothing.
Public Property Get Formula() As String
    Dim all, at As Long, label As String, values As String, categories As String, axis
    all = Row().getDataSequences()
    at = Position(all, "values-y")
    If at >= 0 Then
        If Not IsNull(all(at).getLabel()) Then label = ExcelReference(all(at).getLabel().getSourceRangeRepresentation())
        If Not IsNull(all(at).getValues()) Then values = ExcelReference(all(at).getValues().getSourceRangeRepresentation())
    End If
    If IsScatter() Then
        at = Position(all, "values-x")
        If at >= 0 Then categories = ExcelReference(all(at).getValues().getSourceRangeRepresentation())
    Else
        axis = mDocument.getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
        If Not IsNull(axis.getScaleData().Categories) Then categories = ExcelReference(axis.getScaleData().Categories.getValues().getSourceRangeRepresentation())
    End If
    Formula = "=SERIES(" & label & "," & categories & "," & values & "," & mIndex & ")"
End Property

' The engine's reference of cells ("$'My Data'.$A$2:$A$4") as Excel writes it
' ("'My Data'!$A$2:$A$4"); a text in quotes stays as it is.
Private Function ExcelReference(representation As String) As String
    Dim dot As Long, sheet As String
    ExcelReference = representation
    If Left(representation, 1) = """" Then Exit Function
    dot = InStrRev(representation, ".")
    If dot = 0 Then Exit Function
    sheet = Left(representation, dot - 1)
    If Left(sheet, 1) = "$" Then sheet = Mid(sheet, 2)
    ExcelReference = sheet & "!" & Replace(Mid(representation, dot + 1), sheet & ".", "")
End Function

' The series' own cells: a range, or a reference text "=Sheet1!$B$2:$B$6".
' Only the members that are handed the value tell the two apart: within the
' class the engine takes any argument passed on for an object.
Private Function RangeSequence(target, role As String)
    RangeSequence = DataSequence("$'" & Replace(target.Worksheet.Name, "'", "''") & "'." & target.Address, role)
End Function

Private Function ReferenceSequence(text As String, role As String, member As String)
    Dim bang As Long, sheet As String
    bang = InStrRev(text, "!")
    If Left(text, 1) <> "=" Or bang = 0 Or Mid(text, 2, 1) = "{" Then Err.Raise 1004, , "Series." & member & " (set) with constants is not supported on this engine (its sheet charts take their data from cells); give it a range or a reference such as ""=Sheet1!$B$2:$B$6"""
    sheet = Mid(text, 2, bang - 2)
    If Left(sheet, 1) = "'" And Right(sheet, 1) = "'" Then sheet = Replace(Mid(sheet, 2, Len(sheet) - 2), "''", "'")
    ReferenceSequence = DataSequence("$'" & Replace(sheet, "'", "''") & "'." & Mid(text, bang + 1), role)
End Function

' The sheet's cells that `reference` names, as a data sequence playing `role`.
Private Function DataSequence(reference As String, role As String)
    Dim sequence
    sequence = mDocument.getDataProvider().createDataSequenceByRangeRepresentation(reference)
    sequence.Role = role
    DataSequence = sequence
End Function

' The position in `all` of the labelled sequence of `role`, or -1. A name set
' before the values waits in a sequence of no values, which the values take.
Private Function Position(all, role As String) As Long
    Dim i As Long
    For i = 0 To UBound(all)
        If Not IsNull(all(i).getValues()) Then
            If all(i).getValues().Role = role Then
                Position = i
                Exit Function
            End If
        End If
    Next i
    If role = "values-y" Then
        For i = 0 To UBound(all)
            If IsNull(all(i).getValues()) Then
                Position = i
                Exit Function
            End If
        Next i
    End If
    Position = -1
End Function

' The series' labelled sequences, `role` given `values` (and `label`, unless it
' is Null): in the sequence of that role, or in a new one.
Private Sub SetSequence(role As String, values, label)
    Dim series, all, at As Long
    series = Row()
    all = series.getDataSequences()
    at = Position(all, role)
    If at < 0 Then
        ReDim Preserve all(UBound(all) + 1)
        at = UBound(all)
        all(at) = CreateUnoService("com.sun.star.chart2.data.LabeledDataSequence")
    End If
    If Not IsNull(values) Then all(at).setValues(values)
    If Not IsNull(label) Then all(at).setLabel(label)
    series.setData(all)
End Sub

' Name = "=Sheet1!$B$1" takes the cell as the series' label.
Public Property Let Name(value)
    SetName value
End Property

Public Sub SetName(value)
    Dim text As String
    If IsObject(value) Then
        SetSequence "values-y", Null, RangeSequence(value, "label")
    Else
        If VarType(value) = vbString Then text = value
        ' A formula of a text alone ("=""Revenue""", as the macro recorder
        ' writes a name typed in) is that text.
        If Len(text) >= 3 And Left(text, 2) = "=""" And Right(text, 1) = """" Then
            If InStr(Replace(Mid(text, 3, Len(text) - 3), """""", ""), """") = 0 Then text = Replace(Mid(text, 3, Len(text) - 3), """""", """")
        End If
        ' The engine keeps a name of its own text as a formula of no value.
        ' A text of its own: the engine's literal sequence, its text in quotes.
        If Left(text, 1) <> "=" Then
            SetSequence "values-y", Null, DataSequence("""" & Replace(text, """", """""") & """", "label")
        Else
            SetSequence "values-y", Null, ReferenceSequence(text, "label", "Name")
        End If
    End If
End Sub

Public Property Get Values()
    Values = Numbers("values-y")
End Property

' Values = Range(…) reaches SetValues (a property would get the range's values
' alone).
Public Property Let Values(value)
    SetValues value
End Property

Public Sub SetValues(value)
    Dim text As String
    If IsObject(value) Then
        SetSequence "values-y", RangeSequence(value, "values-y"), Null
    Else
        If VarType(value) = vbString Then text = value
        SetSequence "values-y", ReferenceSequence(text, "values-y", "Values"), Null
    End If
End Sub

' The x values of a scatter series; on other charts the categories, which
' Excel shares among the chart's series.
Public Property Get XValues()
    Dim axis, categories, data, result, i As Long
    If IsScatter() Then
        XValues = Numbers("values-x")
        Exit Property
    End If
    axis = mDocument.getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
    categories = axis.getScaleData().Categories
    If IsNull(categories) Then
        XValues = Array()
        Exit Property
    End If
    data = categories.getValues().getData()
    If UBound(data) < 0 Then
        XValues = Array()
        Exit Property
    End If
    ReDim result(1 To UBound(data) + 1)
    For i = 0 To UBound(data)
        result(i + 1) = data(i)
    Next i
    XValues = result
End Property

Public Property Let XValues(value)
    SetXValues value
End Property

' A scatter series' own x values; on other charts the categories of them all,
' as Excel shares them.
Public Sub SetXValues(value)
    Dim text As String, role As String, given, axis, scale, labelled
    If IsScatter() Then role = "values-x" Else role = "categories"
    If IsObject(value) Then
        given = RangeSequence(value, role)
    Else
        If VarType(value) = vbString Then text = value
        given = ReferenceSequence(text, role, "XValues")
    End If
    If IsScatter() Then
        SetSequence role, given, Null
        Exit Sub
    End If
    labelled = CreateUnoService("com.sun.star.chart2.data.LabeledDataSequence")
    labelled.setValues(given)
    axis = mDocument.getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
    scale = axis.getScaleData()
    scale.Categories = labelled
    axis.setScaleData(scale)
End Sub

' XlMarkerStyle to the engine's standard symbols and back.
Public Property Get MarkerStyle() As Long
    Dim symbol
    symbol = Row().Symbol
    If symbol.Style = com.sun.star.chart2.SymbolStyle.NONE Then
        MarkerStyle = -4142
    ElseIf symbol.Style <> com.sun.star.chart2.SymbolStyle.STANDARD Then
        MarkerStyle = -4105
    Else
        Select Case symbol.StandardSymbol
            Case 0: MarkerStyle = 1
            Case 1: MarkerStyle = 2
            Case 3: MarkerStyle = 3
            Case 8: MarkerStyle = 8
            Case 9: MarkerStyle = 5
            Case 10: MarkerStyle = -4168
            Case 11: MarkerStyle = 9
            Case 13: MarkerStyle = -4115
            Case Else: MarkerStyle = -4105
        End Select
    End If
End Property

Public Property Let MarkerStyle(value As Long)
    Dim series, symbol, size As New com.sun.star.awt.Size
    series = Row()
    symbol = series.Symbol
    symbol.Style = com.sun.star.chart2.SymbolStyle.STANDARD
    Select Case value
        Case -4142: symbol.Style = com.sun.star.chart2.SymbolStyle.NONE
        Case -4105: symbol.Style = com.sun.star.chart2.SymbolStyle.AUTO
        Case 1: symbol.StandardSymbol = 0
        Case 2: symbol.StandardSymbol = 1
        Case 3: symbol.StandardSymbol = 3
        Case 8: symbol.StandardSymbol = 8
        Case 5: symbol.StandardSymbol = 9
        Case -4168: symbol.StandardSymbol = 10
        Case 9: symbol.StandardSymbol = 11
        Case -4115: symbol.StandardSymbol = 13
        Case Else: Err.Raise 1004, , "Series.MarkerStyle " & value & " is not supported on this engine"
    End Select
    ' A series without markers has the engine's size for them (7 points, read as
    ' 5); Excel's are 5, as its automatic ones.
    If symbol.Size.Width = 250 Then
        size.Width = CLng(5 * 2540 / 72)
        size.Height = size.Width
        symbol.Size = size
    End If
    series.Symbol = symbol
End Property

' MarkerBackgroundColor, MarkerForegroundColor and their ColorIndex. The
' engine draws a series' markers and its line in one colour and saves them so:
' a series without a line takes the markers' colour; another keeps its line,
' and the markers' own fill and border are noted for the save, which writes
' them ("OrvMarkerFill:<chart>:<series>", RRGGBB or "none" for hollow markers).
' On screen the engine still draws them in the line's colour.
Public Property Get MarkerBackgroundColor() As Long
    MarkerBackgroundColor = MarkerColor("OrvMarkerFill:")
End Property

Public Property Let MarkerBackgroundColor(value As Long)
    Dim palette As New XlCPalette
    SetMarkerColor "OrvMarkerFill:", palette.Swapped(value)
End Property

Public Property Get MarkerForegroundColor() As Long
    MarkerForegroundColor = MarkerColor("OrvMarkerBorder:")
End Property

Public Property Let MarkerForegroundColor(value As Long)
    Dim palette As New XlCPalette
    SetMarkerColor "OrvMarkerBorder:", palette.Swapped(value)
End Property

Public Property Get MarkerBackgroundColorIndex() As Long
    MarkerBackgroundColorIndex = MarkerColorIndex("OrvMarkerFill:")
End Property

Public Property Let MarkerBackgroundColorIndex(value As Long)
    SetMarkerColorIndex "OrvMarkerFill:", value
End Property

Public Property Get MarkerForegroundColorIndex() As Long
    MarkerForegroundColorIndex = MarkerColorIndex("OrvMarkerBorder:")
End Property

Public Property Let MarkerForegroundColorIndex(value As Long)
    SetMarkerColorIndex "OrvMarkerBorder:", value
End Property

' xlNone (-4142) where the markers have none of the kind, else xlAutomatic (-4105).
Private Function MarkerColorIndex(kind As String) As Long
    MarkerColorIndex = IIf(MarkerNote(kind) = "none", -4142, -4105)
End Function

' A palette index, xlNone or xlAutomatic (which leaves the markers as they are).
Private Sub SetMarkerColorIndex(kind As String, value As Long)
    Dim palette As New XlCPalette
    If value = -4105 Then Exit Sub
    If value = -4142 Then
        SetMarkerColor kind, -1
    Else
        SetMarkerColor kind, palette.Color(value)
    End If
End Sub

' The markers' noted colour of a kind ("OrvMarkerFill:", "OrvMarkerBorder:"), "" where none is.
Private Function MarkerNote(kind As String) As String
    If mChartName <> "" Then MarkerNote = XlC_NoteOf(kind & mChartName & ":" & mIndex)
End Function

' A noted colour, or the border's fill, or the series' own colour.
Private Function MarkerColor(kind As String) As Long
    Dim palette As New XlCPalette, noted As String
    noted = MarkerNote(kind)
    If noted = "" And kind = "OrvMarkerBorder:" Then noted = MarkerNote("OrvMarkerFill:")
    If noted = "" Or noted = "none" Then
        MarkerColor = palette.Swapped(Row().Color)
    Else
        MarkerColor = palette.Swapped(CLng("&H" & noted))
    End If
End Function

' `colour` the engine's (red in the high byte), -1 for none.
Private Sub SetMarkerColor(kind As String, colour As Long)
    Dim series
    series = Row()
    If series.LineStyle = com.sun.star.drawing.LineStyle.NONE And colour >= 0 And kind = "OrvMarkerFill:" Then
        series.Color = colour
        If mChartName <> "" Then XlC_Note kind & mChartName & ":" & mIndex, ""
        Exit Sub
    End If
    If mChartName = "" Then Err.Raise 1004, , "Series." & IIf(kind = "OrvMarkerFill:", "MarkerBackgroundColor", "MarkerForegroundColor") & " of a chart reached without its ChartObject is not supported on this engine"
    XlC_Note kind & mChartName & ":" & mIndex, IIf(colour < 0, "none", Right("00000" & Hex(colour), 6))
End Sub

' AxisGroup: xlPrimary 1, xlSecondary 2. The engine adds the secondary value
' axis when a series first goes onto it.
Public Property Get AxisGroup() As Long
    AxisGroup = IIf(Row().AttachedAxisIndex = 1, 2, 1)
End Property

Public Property Let AxisGroup(value As Long)
    Dim assign, diagram, added As Boolean
    Select Case value
        Case 1: assign = com.sun.star.chart.ChartAxisAssign.PRIMARY_Y
        Case 2: assign = com.sun.star.chart.ChartAxisAssign.SECONDARY_Y
        Case Else: Err.Raise 1004, , "Series.AxisGroup " & value & " does not exist"
    End Select
    diagram = mDocument.getDiagram()
    added = value = 2 And Not diagram.HasSecondaryYAxis
    XlC_DataRowProperties(mDocument, mIndex).Axis = assign
    If added Then XlC_ExcelValueAxisLook diagram.getSecondaryYAxis()
End Property

' MarkerSize in points (the engine's symbols measure 1/100 mm).
Public Property Get MarkerSize() As Long
    Dim width As Long
    width = Row().Symbol.Size.Width
    If width = 250 Then width = CLng(5 * 2540 / 72)
    MarkerSize = CLng(width * 72 / 2540)
End Property

Public Property Let MarkerSize(value As Long)
    Dim series, symbol, size As New com.sun.star.awt.Size
    If value < 2 Or value > 72 Then Err.Raise 1004, , "Series.MarkerSize must be from 2 to 72"
    series = Row()
    symbol = series.Symbol
    size.Width = CLng(value * 2540 / 72)
    size.Height = size.Width
    symbol.Size = size
    series.Symbol = symbol
End Property

' The engine smooths the lines of a chart type all at once. A series of
' several in its chart type that is to be smoothed otherwise is noted
' ("OrvSmooth:<chart>:<series>", "1" or "0"), which every save writes; once
' all of them are smoothed alike, the chart type draws them so.
Public Property Get Smooth() As Boolean
    Dim noted As String
    If mChartName <> "" Then noted = XlC_NoteOf("OrvSmooth:" & mChartName & ":" & mIndex)
    If noted = "" Then Smooth = Holder().CurveStyle <> com.sun.star.chart2.CurveStyle.LINES Else Smooth = noted = "1"
End Property

Public Property Let Smooth(value As Boolean)
    Dim t, place, first As Long, i As Long, drawn As Boolean, noted As String, alike As Boolean
    t = Holder(place)
    drawn = t.CurveStyle <> com.sun.star.chart2.CurveStyle.LINES
    first = mIndex - place
    alike = True
    For i = first To first + UBound(t.getDataSeries())
        If i <> mIndex And mChartName <> "" Then noted = XlC_NoteOf("OrvSmooth:" & mChartName & ":" & i) Else noted = ""
        If noted = "" Then alike = alike And drawn = value Else alike = alike And (noted = "1") = value
    Next i
    If Not alike Then
        If mChartName = "" Then Err.Raise 1004, , "Series.Smooth on one series of several of a chart reached without its ChartObject is not supported on this engine; use ChartType = xlXYScatterSmooth or set it on each series through ChartObjects(i).Chart"
        XlC_Note "OrvSmooth:" & mChartName & ":" & mIndex, IIf(value, "1", "0")
        Exit Property
    End If
    If value Then t.CurveStyle = com.sun.star.chart2.CurveStyle.CUBIC_SPLINES Else t.CurveStyle = com.sun.star.chart2.CurveStyle.LINES
    If mChartName = "" Then Exit Property
    For i = first To first + UBound(t.getDataSeries())
        If XlC_NoteOf("OrvSmooth:" & mChartName & ":" & i) <> "" Then XlC_Note "OrvSmooth:" & mChartName & ":" & i, ""
    Next i
End Property

' Series.ErrorBar Direction, Include, Type, Amount: error bars on the values
' (xlY) or, of a scatter chart, on the X values (xlX); both ways (xlBoth),
' above (xlPlusValues) or below (xlMinusValues); by a fixed value, a
' percentage, standard deviations or the standard error, in Excel's look (a
' 0.75 pt grey line with caps). xlNone takes them away; bars of the cells'
' own values (xlCustom) are refused.
Public Sub SetErrorBar(direction, include, Optional barType, Optional amount, Optional minusValues)
    Dim bar, member As String
    If direction = 1 Then
        member = "ErrorBarY"
    ElseIf direction = -4168 And IsScatter() Then
        member = "ErrorBarX"
    Else
        Err.Raise 1004, , "Series.ErrorBar: the Direction " & direction & " does not exist for this chart; use xlY (or xlX in a scatter chart)"
    End If
    If include = -4142 Then
        Row().setPropertyValue(member, Nothing)
        Exit Sub
    End If
    If include < 1 Or include > 3 Then Err.Raise 1004, , "Series.ErrorBar: Include " & include & " does not exist; use xlBoth, xlPlusValues, xlMinusValues or xlNone"
    ' Arguments left out come as Empty from the rewritten call.
    If IsMissing(barType) Then barType = 1
    If IsEmpty(barType) Then barType = 1
    If IsMissing(amount) Then amount = 1
    If IsEmpty(amount) Then amount = 1
    bar = createUnoService("com.sun.star.chart2.ErrorBar")
    Select Case barType
        Case 1: bar.ErrorBarStyle = com.sun.star.chart.ErrorBarStyle.ABSOLUTE
        Case 2: bar.ErrorBarStyle = com.sun.star.chart.ErrorBarStyle.RELATIVE
        Case -4155
            bar.ErrorBarStyle = com.sun.star.chart.ErrorBarStyle.STANDARD_DEVIATION
            bar.Weight = amount
        Case 4: bar.ErrorBarStyle = com.sun.star.chart.ErrorBarStyle.STANDARD_ERROR
        Case Else: Err.Raise 1004, , "Series.ErrorBar of Type " & barType & " is not supported on this engine; use xlErrorBarTypeFixedValue, xlErrorBarTypePercent, xlErrorBarTypeStDev or xlErrorBarTypeStError"
    End Select
    bar.PositiveError = amount
    bar.NegativeError = amount
    bar.ShowPositiveError = include <> 3
    bar.ShowNegativeError = include <> 2
    bar.LineColor = RGB(89, 89, 89)
    bar.LineWidth = 26
    Row().setPropertyValue(member, bar)
End Sub

' Series.ErrorBars: the series' error bars (on the values, else on the X
' values), their line formatted as a chart part's; Delete takes them away.
Public Property Get ErrorBars() As Object
    Dim r, member, bar, frame As New XlCChartFrame
    r = Row()
    For Each member In Array("ErrorBarY", "ErrorBarX")
        bar = r.getPropertyValue(member)
        If Not IsNull(bar) And Not IsEmpty(bar) Then
            If bar.ErrorBarStyle <> com.sun.star.chart.ErrorBarStyle.NONE Then
                frame.Init bar, "ErrorBars", Array(), r, member
                Set ErrorBars = frame
                Exit Property
            End If
        End If
    Next member
    Err.Raise 1004, , "Series.ErrorBars: the series has no error bars; give it some with Series.ErrorBar"
End Property

' Series.HasErrorBars: whether the series has error bars either way; False
' takes them away, True alone is refused (ErrorBar gives them their kind).
Public Property Get HasErrorBars() As Boolean
    Dim r, member, bar
    r = Row()
    ' Set first: on the engine an object keeps its procedures' last results.
    HasErrorBars = False
    For Each member In Array("ErrorBarY", "ErrorBarX")
        bar = r.getPropertyValue(member)
        If Not IsNull(bar) And Not IsEmpty(bar) Then
            If bar.ErrorBarStyle <> com.sun.star.chart.ErrorBarStyle.NONE Then HasErrorBars = True
        End If
    Next member
End Property

Public Property Let HasErrorBars(value As Boolean)
    If value Then Err.Raise 1004, , "Series.HasErrorBars = True is not supported on this engine; use Series.ErrorBar with its Direction, Include, Type and Amount"
    Row().setPropertyValue("ErrorBarY", Nothing)
    Row().setPropertyValue("ErrorBarX", Nothing)
End Property

' Format.Line.Visible, .Weight and .ForeColor.RGB of the series' line;
' Format.Fill of its fill.
Public Property Get Format() As Object
    Dim stroke
    Set stroke = New XlCSeriesLine
    stroke.Init Row()
    Set Format = stroke
End Property

' Border, the older form of Format.Line: a line's (of a line or scatter
' chart), else the outline of the series' bars, slices or areas.
Public Property Get Border() As Object
    Dim edge, kind As String
    Set edge = New XlCSeriesLine
    kind = Holder().getChartType()
    edge.InitBorder Row(), kind <> "com.sun.star.chart2.LineChartType" And kind <> "com.sun.star.chart2.ScatterChartType"
    Set Border = edge
End Property

' Series.Explosion: how far each of a pie's slices stands out, in percent of
' the radius; a slice pulled out on its own goes with the others, as in Excel.
Public Property Let Explosion(value)
    Dim series, points, i As Long
    series = Row()
    series.Offset = CDbl(value) / 100
    points = series.AttributedDataPoints
    If Not IsArray(points) Then Exit Property
    For i = LBound(points) To UBound(points)
        series.getDataPointByIndex(points(i)).Offset = CDbl(value) / 100
    Next i
End Property

Public Property Get Explosion() As Long
    Explosion = CLng(Row().Offset * 100)
End Property

' Series.InvertIfNegative: the engine's bars have no inverted fill for negative
' values, so only False (the macro recorder writes it in every series block)
' can be set, and it reads False.
Public Property Let InvertIfNegative(value)
    If CBool(value) Then Err.Raise 1004, , "Series.InvertIfNegative = True is not supported on this engine: its bars keep their fill below zero"
End Property

Public Property Get InvertIfNegative() As Boolean
    InvertIfNegative = False
End Property

' Points(i): a data point of the series, its fill (Format.Fill, Interior) and
' line (Format.Line) as the series' own. Points alone: the points, counted
' (Points.Count) and taken one by one (Points.Item(i)).
Public Function Points(Optional index) As Object
    Dim count As Long, point, labels
    If IsMissing(index) Then
        Set Points = Me
        Exit Function
    End If
    count = PointCount()
    If index < 1 Or index > count Then Err.Raise 1004, , "Series.Points(" & index & "): the series has " & count & " points"
    Set point = New XlCSeriesLine
    Set labels = New XlCDataLabels
    labels.InitPoint mDocument, mIndex, CLng(index) - 1, Row().getDataPointByIndex(CLng(index) - 1)
    point.InitPoint Row().getDataPointByIndex(CLng(index) - 1), labels
    Set Points = point
End Function

Public Property Get Count() As Long
    Count = PointCount()
End Property

Public Function Item(index) As Object
    Set Item = Points(index)
End Function

Private Function PointCount() As Long
    Dim data
    data = Numbers("values-y")
    PointCount = UBound(data) - LBound(data) + 1
End Function

' Interior.Color of the series' fill.
Public Property Get Interior() As Object
    Dim paint
    Set paint = New XlCSeriesLine
    paint.InitFill Row()
    Set Interior = paint
End Property

' Trendlines, or Trendlines(i): the i-th trend line (from 1) of the series.
Public Function Trendlines(Optional index) As Object
    Dim lines, curves
    Set lines = New XlCTrendlines
    If IsMissing(index) Then
        lines.Init mDocument, Row()
    Else
        curves = Row().getRegressionCurves()
        If index < 1 Or index > UBound(curves) + 1 Then Err.Raise 9, , "Trendlines(" & index & ") does not exist"
        lines.Init mDocument, Row(), curves(index - 1)
    End If
    Set Trendlines = lines
End Function

Public Property Get DataLabels() As Object
    Dim labels
    Set labels = New XlCDataLabels
    labels.Init mDocument, mIndex
    Set DataLabels = labels
End Property

Private Function Caption()
    Caption = XlC_DataRowProperties(mDocument, mIndex)
End Function

' HasLeaderLines: lines from labels moved off their points (a pie's) to them.
Public Property Get HasLeaderLines() As Boolean
    HasLeaderLines = Row().ShowCustomLeaderLines
End Property

Public Property Let HasLeaderLines(value As Boolean)
    Row().ShowCustomLeaderLines = value
End Property

Public Property Get HasDataLabels() As Boolean
    HasDataLabels = Caption().DataCaption <> com.sun.star.chart.ChartDataCaption.NONE
End Property

' The values shown at the points, or nothing; labels the series has already
' stay as they are (the engine's showed the values instead of a pie's
' categories and percentages set before).
Public Property Let HasDataLabels(value As Boolean)
    If value Then
        If Caption().DataCaption <> com.sun.star.chart.ChartDataCaption.NONE Then Exit Property
        XlC_LabelsAsNew mDocument, Caption()
        Caption().DataCaption = com.sun.star.chart.ChartDataCaption.VALUE
    Else
        Caption().DataCaption = com.sun.star.chart.ChartDataCaption.NONE
    End If
End Property

' ApplyDataLabels(Type): the values (xlDataLabelsShowValue, the default), the
' percentages (xlDataLabelsShowPercent), the categories (xlDataLabelsShowLabel),
' both of these (xlDataLabelsShowLabelAndPercent), or nothing
' (xlDataLabelsShowNone).
Public Sub ApplyDataLabels(Optional labelType)
    Dim shown As Long
    If IsMissing(labelType) Then labelType = 2
    Select Case labelType
        Case 2, 6: shown = com.sun.star.chart.ChartDataCaption.VALUE
        Case 3: shown = com.sun.star.chart.ChartDataCaption.PERCENT
        Case 4: shown = com.sun.star.chart.ChartDataCaption.TEXT
        Case 5: shown = com.sun.star.chart.ChartDataCaption.TEXT + com.sun.star.chart.ChartDataCaption.PERCENT
        Case -4142: shown = com.sun.star.chart.ChartDataCaption.NONE
        Case Else: Err.Raise 1004, , "ApplyDataLabels of type " & labelType & " is not supported on this engine"
    End Select
    If Caption().DataCaption = com.sun.star.chart.ChartDataCaption.NONE Then XlC_LabelsAsNew mDocument, Caption()
    Caption().DataCaption = shown
End Sub

Public Sub Delete()
    Dim count As Long, i As Long, kind, key As String, nextOne As String
    count = SeriesCount()
    Holder().removeDataSeries(Row())
    If mChartName = "" Then Exit Sub
    ' The markers' and smoothing's notes of the series after it move up with them.
    For Each kind In Array("OrvMarkerFill:", "OrvMarkerBorder:", "OrvSmooth:")
        For i = mIndex To count
            key = kind & mChartName & ":" & i
            nextOne = ""
            If i < count Then nextOne = XlC_NoteOf(kind & mChartName & ":" & (i + 1))
            If nextOne <> "" Or XlC_NoteOf(key) <> "" Then XlC_Note key, nextOne
        Next i
    Next kind
End Sub
