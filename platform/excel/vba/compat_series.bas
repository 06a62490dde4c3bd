Option VBASupport 1
Option ClassModule
' Series for the engine, whose charts have no series objects: one data series
' of the chart document, its data linked to the sheet's cells as Excel links them.

Private mDocument As Object
Private mIndex As Long

Public Sub Init(document As Object, index As Long)
    Set mDocument = document
    mIndex = index
End Sub

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function ChartType()
    ChartType = mDocument.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()(0)
End Function

Private Function Row()
    Row = ChartType().getDataSeries()(mIndex - 1)
End Function

Private Function IsScatter() As Boolean
    IsScatter = ChartType().getChartType() = "com.sun.star.chart2.ScatterChartType"
End Function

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

' The engine's range text of a Range, or of a reference "=Sheet1!$B$2:$B$9".
Private Function RangeText(source) As String
    Dim sheet As String, address As String, at As Long
    If IsObject(source) Then
        If source.Areas.Count > 1 Then Err.Raise 1004, , "Series: a source of several areas is not supported on this engine"
        sheet = source.Worksheet.Name
        address = source.Address
    Else
        at = InStrRev(source, "!")
        sheet = Mid(source, 2, at - 2)
        If Left(sheet, 1) = "'" Then sheet = Replace(Mid(sheet, 2, Len(sheet) - 2), "''", "'")
        address = Mid(source, at + 1)
    End If
    RangeText = "$'" & Replace(sheet, "'", "''") & "'." & address
End Function

Private Function IsReference(source) As Boolean
    If IsObject(source) Then
        IsReference = True
    ElseIf VarType(source) = vbString Then
        IsReference = Left(source, 1) = "=" And InStr(source, "!") > 0
    End If
End Function

' A data sequence of `role` over cells (a Range or a reference) or constants
' (an array, or a text for a name).
Private Function NewData(source, role As String)
    Dim provider, d, text As String, i As Long
    provider = mDocument.getDataProvider()
    If IsReference(source) Then
        d = provider.createDataSequenceByRangeRepresentation(RangeText(source))
    ElseIf IsArray(source) Then
        For i = LBound(source) To UBound(source)
            If i > LBound(source) Then text = text & ";"
            If VarType(source(i)) = vbString Then text = text & """" & Replace(source(i), """", """""") & """" Else text = text & Str(source(i))
        Next i
        d = provider.createDataSequenceByValueArray(role, "{" & text & "}", "")
    Else
        d = provider.createDataSequenceByValueArray(role, "{""" & Replace(CStr(source), """", """""") & """}", "")
    End If
    d.Role = role
    NewData = d
End Function

' Puts `values` (and `label`, when given) as the series' sequence of `role`.
Private Sub SetPart(role As String, values, Optional label)
    Dim all, i As Long, found As Long, part
    all = Row().getDataSequences()
    found = -1
    For i = 0 To UBound(all)
        If Not IsNull(all(i).getValues()) Then
            If all(i).getValues().Role = role Then found = i
        End If
    Next i
    If found < 0 Then
        part = CreateUnoService("com.sun.star.chart2.data.LabeledDataSequence")
        ReDim Preserve all(UBound(all) + 1)
        found = UBound(all)
    Else
        part = all(found)
    End If
    If Not IsNull(values) Then part.setValues(values)
    If Not IsMissing(label) Then part.setLabel(label)
    all(found) = part
    Row().setData(all)
End Sub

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

' Name: the text of its label; set from a text or a reference "=Sheet1!$B$1".
Public Property Get Name() As String
    Dim part, label
    part = Sequence("values-y")
    If Not IsNull(part) Then
        If Not IsNull(part.getLabel()) Then label = part.getLabel().getData()
    End If
    If IsArray(label) Then
        If UBound(label) >= 0 Then Name = label(0)
    End If
    If Name = "" Then Name = "Series" & mIndex
End Property

Public Property Let Name(value)
    Dim label
    label = NewData(value, "label")
    If IsNull(Sequence("values-y")) Then
        SetPart "values-y", NewData(Array(), "values-y"), label
    Else
        SetPart "values-y", Null, label
    End If
End Property

Public Property Get Values()
    Values = Numbers("values-y")
End Property

Public Property Let Values(value)
    SetPart "values-y", NewData(value, "values-y")
End Property

' The x values of a scatter series; on other charts the categories, which
' Excel shares among the chart's series.
Public Property Get XValues()
    Dim axis, categories, data, result(), i As Long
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
    Dim axis, scale, categories
    If IsScatter() Then
        SetPart "values-x", NewData(value, "values-x")
        Exit Property
    End If
    categories = CreateUnoService("com.sun.star.chart2.data.LabeledDataSequence")
    categories.setValues(NewData(value, "categories"))
    axis = mDocument.getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
    scale = axis.getScaleData()
    scale.Categories = categories
    axis.setScaleData(scale)
End Property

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
    Dim series, symbol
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
    series.Symbol = symbol
End Property

' MarkerSize in points (the engine's symbols measure 1/100 mm).
Public Property Get MarkerSize() As Long
    MarkerSize = CLng(Row().Symbol.Size.Width * 72 / 2540)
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

' The engine smooths the lines of a whole chart at once, so a series may take
' a smoothing other than the chart's only when it is the chart's only series.
Public Property Get Smooth() As Boolean
    Smooth = ChartType().CurveStyle <> com.sun.star.chart2.CurveStyle.LINES
End Property

Public Property Let Smooth(value As Boolean)
    Dim t, current As Boolean
    t = ChartType()
    current = t.CurveStyle <> com.sun.star.chart2.CurveStyle.LINES
    If current = value Then Exit Property
    If UBound(t.getDataSeries()) > 0 Then Err.Raise 1004, , "Series.Smooth on one series of a chart of several is not supported on this engine (it smooths a chart's lines all together); use ChartType = xlXYScatterSmooth or xlLine for all of them"
    If value Then t.CurveStyle = com.sun.star.chart2.CurveStyle.CUBIC_SPLINES Else t.CurveStyle = com.sun.star.chart2.CurveStyle.LINES
End Property

' Format.Line.Visible, .Weight and .ForeColor.RGB of the series' line.
Public Property Get Format() As Object
    Dim stroke
    Set stroke = New XlCSeriesLine
    stroke.Init Row()
    Set Format = stroke
End Property

Public Property Get Trendlines() As Object
    Dim lines
    Set lines = New XlCTrendlines
    lines.Init Row()
    Set Trendlines = lines
End Property

Public Property Get DataLabels() As Object
    Dim labels
    Set labels = New XlCDataLabels
    labels.Init mDocument, mIndex
    Set DataLabels = labels
End Property

Private Function Caption()
    Caption = mDocument.getDiagram().getDataRowProperties(mIndex - 1)
End Function

Public Property Get HasDataLabels() As Boolean
    HasDataLabels = Caption().DataCaption <> com.sun.star.chart.ChartDataCaption.NONE
End Property

' The values shown at the points, or nothing.
Public Property Let HasDataLabels(value As Boolean)
    If value Then
        Caption().DataCaption = com.sun.star.chart.ChartDataCaption.VALUE
    Else
        Caption().DataCaption = com.sun.star.chart.ChartDataCaption.NONE
    End If
End Property

Public Sub ApplyDataLabels(Optional labelType)
    Caption().DataCaption = com.sun.star.chart.ChartDataCaption.VALUE
End Sub

Public Sub Delete()
    ChartType().removeDataSeries(Row())
End Sub
