Option VBASupport 1
Option ClassModule
' Chart.SeriesCollection for the engine, whose charts have no series objects:
' the data series of the chart document's chart types, in order.

Private mDocument As Object
Private mChart As Object

Public Sub Init(document As Object, chart As Object)
    Set mDocument = document
    Set mChart = chart
End Sub

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function Size() As Long
    Dim types, i As Long
    types = mDocument.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    For i = 0 To UBound(types)
        Size = Size + UBound(types(i).getDataSeries()) + 1
    Next i
End Function

Private Function Series(index As Long) As Object
    Dim s
    If index < 1 Or index > Size() Then Err.Raise 9, , "SeriesCollection(" & index & "): the chart has " & Size() & " series"
    Set s = New XlCSeries
    If mChart Is Nothing Then
        s.Init mDocument, index
    Else
        s.Init mDocument, index, XlC_ChartName(mChart)
    End If
    Set Series = s
End Function

Public Property Get Count() As Long
    Count = Size()
End Property

' A series by position or by name.
Public Function Item(index) As Object
    Dim i As Long, s
    If VarType(index) <> vbString Then
        Set Item = Series(CLng(index))
        Exit Function
    End If
    For i = 1 To Size()
        Set s = Series(i)
        If s.Name = index Then
            Set Item = s
            Exit Function
        End If
    Next i
    Err.Raise 1004, , "SeriesCollection(""" & index & """): the chart has no series of that name"
End Function

' A new series with no data yet, coloured as Excel colours the chart's next
' series, and drawn as the chart's kind draws them (the engine's new series is
' a bare hairline): as the series before it, with a marker of its own where that
' has one; the first as the diagram says, the scatter of markers alone without
' a line; stacked on the others where the chart's type stacks.
Public Function NewSeries() As Object
    Dim types, added, n As Long, diagram, symbol, siblings, marked As Boolean, lined As Boolean
    types = mDocument.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    If UBound(types) < 0 Then Err.Raise 1004, , "Chart.SeriesCollection.NewSeries on a chart of no type is not supported on this engine; set ChartType first"
    n = Size()
    added = CreateUnoService("com.sun.star.chart2.DataSeries")
    added.Color = XlC_AccentColor(n)
    siblings = types(0).getDataSeries()
    If UBound(siblings) >= 0 Then
        marked = siblings(0).Symbol.Style <> com.sun.star.chart2.SymbolStyle.NONE
        lined = siblings(0).LineStyle <> com.sun.star.drawing.LineStyle.NONE
    Else
        diagram = mDocument.getDiagram()
        lined = True
        If diagram.getPropertySetInfo().hasPropertyByName("SymbolType") Then marked = diagram.SymbolType <> com.sun.star.chart.ChartSymbolType.NONE
        If diagram.getPropertySetInfo().hasPropertyByName("Lines") Then lined = diagram.Lines
    End If
    If marked Then
        symbol = added.Symbol
        symbol.Style = com.sun.star.chart2.SymbolStyle.AUTO
        added.Symbol = symbol
    End If
    If Not lined Then
        added.LineStyle = com.sun.star.drawing.LineStyle.NONE
    ElseIf types(0).getChartType() = "com.sun.star.chart2.LineChartType" Or types(0).getChartType() = "com.sun.star.chart2.ScatterChartType" Then
        ' As wide as the lines of the series the source makes (2.25 points in Excel).
        added.LineWidth = 80
    Else
        ' Columns, bars, areas and slices without the engine's black outline,
        ' as those of the series the source makes.
        added.BorderStyle = com.sun.star.drawing.LineStyle.NONE
    End If
    If UBound(siblings) >= 0 Then added.StackingDirection = siblings(0).StackingDirection
    types(0).addDataSeries(added)
    XlC_ExcelSeriesLook mDocument
    XlC_StackChart mDocument, XlC_ChartTypeSet(mChart)
    Set NewSeries = Series(n + 1)
End Function

' Add(Source, Rowcol, SeriesLabels, CategoryLabels, Replace): a new series per
' column (xlColumns) or row (xlRows) of the source, as Excel lays it out: in
' columns unless it is wider than tall, names from a first row (column) and
' categories from a first column (row) of text unless the arguments say; the
' last new series.
Public Function Add(source, Optional rowCol, Optional seriesLabels, Optional categoryLabels, Optional replace) As Object
    Dim block, sheet, byColumns As Boolean, names As Boolean, categories As Boolean
    Dim lines As Long, across As Long, i As Long, first As Long, s
    If IsObject(source) Then Set block = source Else Set block = ActiveSheet.Range(source)
    Set sheet = block.Worksheet
    byColumns = block.Rows.Count >= block.Columns.Count
    If Not IsMissing(rowCol) Then byColumns = (rowCol = 2)
    If byColumns Then
        lines = block.Columns.Count: across = block.Rows.Count
    Else
        lines = block.Rows.Count: across = block.Columns.Count
    End If
    For i = 2 To across
        If lines > 1 Then categories = categories Or VarType(Cell(block, byColumns, i, 1).Value) = vbString
    Next i
    If Not IsMissing(categoryLabels) Then categories = categoryLabels
    If categories Then first = 2 Else first = 1
    For i = first To lines
        If across > 1 Then names = names Or VarType(Cell(block, byColumns, 1, i).Value) = vbString
    Next i
    If Not IsMissing(seriesLabels) Then names = seriesLabels
    For i = first To lines
        Set s = NewSeries()
        s.SetValues sheet.Range(Cell(block, byColumns, IIf(names, 2, 1), i), Cell(block, byColumns, across, i))
        If names Then s.SetName Cell(block, byColumns, 1, i)
        If categories Then s.SetXValues sheet.Range(Cell(block, byColumns, IIf(names, 2, 1), 1), Cell(block, byColumns, across, 1))
    Next i
    Set Add = s
End Function

' The cell at `along` of line `line` of a block laid out in columns or rows.
Private Function Cell(block, byColumns As Boolean, along As Long, line As Long)
    If byColumns Then Set Cell = block.Cells(along, line) Else Set Cell = block.Cells(line, along)
End Function

Public Function Extend(Optional source, Optional rowCol, Optional categoryLabels) As Object
    Err.Raise 1004, , "Chart.SeriesCollection.Extend is not supported on this engine; use NewSeries with Values and XValues"
End Function

' For Each over the series (the class cannot be enumerated): an array of them.
Public Function Items()
    Dim n As Long, i As Long, result()
    n = Size()
    If n = 0 Then
        Items = Array()
        Exit Function
    End If
    ReDim result(1 To n)
    For i = 1 To n
        Set result(i) = Series(i)
    Next i
    Items = result
End Function
