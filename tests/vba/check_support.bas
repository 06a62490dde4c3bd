' Helpers for the corpus checks: read the reopened, saved workbook through the
' engine's own API (not its VBA layer), so a check sees what was saved.

Function Sh(sheetName)
    Set Sh = ThisComponent.Sheets.getByName(sheetName)
End Function

Function Cell(sheetName, address)
    Set Cell = Sh(sheetName).getCellRangeByName(address)
End Function

' A cell's value as Excel shows it: number, text, Empty, or "#ERR" for an error.
Function V(sheetName, address)
    Dim c
    Set c = Cell(sheetName, address)
    If c.getError() <> 0 Then
        V = "#ERR"
    ElseIf c.getType() = com.sun.star.table.CellContentType.EMPTY Then
        V = Empty
    ElseIf c.getType() = com.sun.star.table.CellContentType.TEXT Then
        V = c.getString()
    ElseIf c.getType() = com.sun.star.table.CellContentType.FORMULA Then
        If c.FormulaResultType2 = com.sun.star.sheet.FormulaResult.STRING Then V = c.getString() Else V = c.getValue()
    Else
        V = c.getValue()
    End If
End Function

Function Near(a, b) As Boolean
    Near = Abs(CDbl(a) - CDbl(b)) < 0.000001
End Function

' The formula of a cell in Excel's syntax.
Function FX(sheetName, address)
    FX = Worksheets(sheetName).Range(address).Formula
End Function

Function HasFormula(sheetName, address) As Boolean
    HasFormula = (Cell(sheetName, address).getType() = com.sun.star.table.CellContentType.FORMULA)
End Function

Function SheetList() As String
    Dim i As Long, s As String
    For i = 0 To ThisComponent.Sheets.getCount() - 1
        If i > 0 Then s = s & ","
        s = s & ThisComponent.Sheets.getByIndex(i).getName()
    Next i
    SheetList = s
End Function

Function HasSheet(sheetName) As Boolean
    HasSheet = ThisComponent.Sheets.hasByName(sheetName)
End Function

Function ColSum(sheetName, address) As Double
    Dim d, r, c, s As Double
    d = Cell(sheetName, address).getDataArray()
    For r = LBound(d) To UBound(d)
        For c = LBound(d(r)) To UBound(d(r))
            If VarType(d(r)(c)) <> 8 Then s = s + d(r)(c)
        Next c
    Next r
    ColSum = s
End Function

Function Bold(sheetName, address) As Boolean
    Bold = Cell(sheetName, address).CharWeight >= 150
End Function

' Fill colour as VBA's number (red + 256 green + 65536 blue); -1 for none.
Function Fill(sheetName, address) As Long
    Dim c As Long
    c = Cell(sheetName, address).CellBackColor
    If c = -1 Or Cell(sheetName, address).IsCellBackgroundTransparent Then
        Fill = -1
    Else
        Fill = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
    End If
End Function

Function FontColor(sheetName, address) As Long
    Dim c As Long
    c = Cell(sheetName, address).CharColor
    FontColor = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
End Function

' The saved number format, lower-case, without escapes or currency locale tags.
Function NumFmt(sheetName, address) As String
    Dim f As String
    f = ThisComponent.NumberFormats.getByKey(Cell(sheetName, address).NumberFormat).FormatString
    f = Replace(f, "\", "")
    f = Replace(f, "[$$-409]", "$")
    f = Replace(f, "[$$]", "$")
    NumFmt = LCase(f)
End Function

Function HasBorder(sheetName, address) As Boolean
    Dim line
    line = Cell(sheetName, address).BottomBorder
    HasBorder = (line.OuterLineWidth > 0 Or line.LineWidth > 0)
End Function

Function ListItems(sheetName, address) As String
    ListItems = Cell(sheetName, address).Validation.getFormula1()
End Function

Function ValidationType(sheetName, address) As Long
    ValidationType = Cell(sheetName, address).Validation.Type
End Function

Function ChartCount(sheetName) As Long
    ChartCount = Sh(sheetName).getCharts().getCount()
End Function

' The first chart's diagram service name and whether its bars stand (columns).
Function ChartKind(sheetName) As String
    Dim chart, d
    chart = Sh(sheetName).getCharts().getByIndex(0).getEmbeddedObject()
    d = chart.getDiagram()
    ChartKind = d.getDiagramType()
    If ChartKind = "com.sun.star.chart.BarDiagram" Then
        If d.Vertical Then ChartKind = "bar" Else ChartKind = "column"
    End If
End Function

Function ChartTitle(sheetName) As String
    Dim chart
    chart = Sh(sheetName).getCharts().getByIndex(0).getEmbeddedObject()
    If chart.HasMainTitle Then ChartTitle = chart.getTitle().String
End Function

' Conditional formats of the sheet that cover exactly `address`.
Function CondCount(sheetName, address) As Long
    Dim all, i As Long
    all = Sh(sheetName).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If Replace(all(i).Range.getRangeAddressesAsString(), "$", "") = sheetName & "." & address Then CondCount = CondCount + 1
    Next i
End Function

' The first conditional format on `address`: its first entry's operator
' (com.sun.star.sheet.ConditionFormatOperator) and its style's fill colour (VBA's number).
Function CondEntry(sheetName, address)
    Dim all, i As Long
    all = Sh(sheetName).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If Replace(all(i).Range.getRangeAddressesAsString(), "$", "") = sheetName & "." & address Then
            CondEntry = all(i).getByIndex(0)
            Exit Function
        End If
    Next i
End Function

Function CondOperator(sheetName, address) As Long
    CondOperator = CondEntry(sheetName, address).Operator
End Function

Function CondFill(sheetName, address) As Long
    Dim c As Long
    c = ThisComponent.StyleFamilies.getByName("CellStyles").getByName(CondEntry(sheetName, address).StyleName).CellBackColor
    CondFill = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
End Function

Function RowHidden(sheetName, row) As Boolean
    RowHidden = Not Sh(sheetName).getRows().getByIndex(row - 1).IsVisible
End Function

Function ColHidden(sheetName, col) As Boolean
    ColHidden = Not Sh(sheetName).getColumns().getByIndex(col - 1).IsVisible
End Function

Function HasName(name) As Boolean
    HasName = ThisComponent.NamedRanges.hasByName(name)
End Function

Function Merged(sheetName, address) As Boolean
    Merged = Worksheets(sheetName).Range(address).MergeCells
End Function

Function NoteText(sheetName, address) As String
    Dim a
    a = Cell(sheetName, address).getAnnotation()
    NoteText = a.getString()
End Function

Function TabColor(sheetName) As Long
    Dim c As Long
    c = Sh(sheetName).TabColor
    TabColor = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
End Function

Function RowCount(sheetName) As Long
    RowCount = Worksheets(sheetName).UsedRange.Rows.Count
End Function

Function ColWidthOf(sheetName, col) As Long
    ColWidthOf = Sh(sheetName).getColumns().getByIndex(col - 1).Width
End Function

Function Italic(sheetName, address) As Boolean
    Italic = (Cell(sheetName, address).CharPosture <> 0)
End Function

Function HAlign(sheetName, address) As Long
    HAlign = Cell(sheetName, address).HoriJustify
End Function

' Whether a number appears in a block (pivot table output, for one).
Function RegionHas(sheetName, address, value) As Boolean
    Dim d, r As Long, c As Long
    d = Cell(sheetName, address).getDataArray()
    For r = LBound(d) To UBound(d)
        For c = LBound(d(r)) To UBound(d(r))
            If VarType(d(r)(c)) <> 8 Then
                If Abs(d(r)(c) - value) < 0.000001 Then
                    RegionHas = True
                    Exit Function
                End If
            End If
        Next c
    Next r
End Function

Function FirstChart(sheetName)
    FirstChart = Sh(sheetName).getCharts().getByIndex(0).getEmbeddedObject()
End Function

' The first chart's series names, as its legend shows them.
Function SeriesNames(sheetName) As String
    SeriesNames = Join(FirstChart(sheetName).getData().getColumnDescriptions(), ",")
End Function

Function LegendAtBottom(sheetName) As Boolean
    LegendAtBottom = FirstChart(sheetName).HasLegend And FirstChart(sheetName).getLegend().Alignment = com.sun.star.chart.ChartLegendPosition.BOTTOM
End Function

Function ValueAxisTitle(sheetName) As String
    If FirstChart(sheetName).getDiagram().HasYAxisTitle Then ValueAxisTitle = FirstChart(sheetName).getDiagram().getYAxisTitle().String
End Function

Function FirstSeriesLabelled(sheetName) As Boolean
    FirstSeriesLabelled = FirstChart(sheetName).getDiagram().getDataRowProperties(0).DataCaption <> com.sun.star.chart.ChartDataCaption.NONE
End Function

' The kind of the first conditional format on `address`
' (com.sun.star.sheet.ConditionEntryType: 0 condition, 1 colour scale, 2 data bar).
Function CondKind(sheetName, address) As Long
    CondKind = CondEntry(sheetName, address).Type
End Function

Function VbaColor(c) As Long
    VbaColor = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
End Function

' A colour scale's points as "type:value:colour;" each (ColorScaleEntryType,
' number, VBA colour), e.g. "0:0:7039480;2:50:8711167;1:0:8109667;".
Function ScalePoints(sheetName, address) As String
    Dim points, i As Long, s As String
    points = CondEntry(sheetName, address).ColorScaleEntries
    For i = 0 To UBound(points)
        s = s & points(i).getType() & ":" & points(i).getFormula() & ":" & VbaColor(points(i).getColor()) & ";"
    Next i
    ScalePoints = s
End Function

' A data bar as "colour;gradient;show value;min type:value;max type:value"
' (VBA colour, DataBarEntryType), e.g. "13012579;True;True;1:0;1:0".
Function BarInfo(sheetName, address) As String
    Dim bar, ends
    bar = CondEntry(sheetName, address)
    ends = bar.DataBarEntries
    BarInfo = VbaColor(bar.Color) & ";" & bar.UseGradient & ";" & bar.ShowValue & ";" & _
              ends(0).getType() & ":" & ends(0).getFormula() & ";" & ends(1).getType() & ":" & ends(1).getFormula()
End Function

' The text of a part of the saved package ("xl/styles.xml"), as Excel reads it.
Function PartText(part As String) As String
    Dim zip, text
    zip = createUnoService("com.sun.star.packages.zip.ZipFileAccess")
    zip.initialize(Array(ThisComponent.getURL()))
    If Not zip.hasByName(part) Then Exit Function
    text = createUnoService("com.sun.star.io.TextInputStream")
    text.setInputStream(zip.getByName(part))
    text.setEncoding("UTF-8")
    PartText = text.readString(Array(), False)
End Function

' Whether the saved part holds no value at the cell `ref`: no cell, or an
' empty one of a style.
Function NoSavedValue(part As String, ref As String) As Boolean
    Dim text As String, at As Long
    text = PartText(part)
    at = InStr(text, "<c r=" & Chr(34) & ref & Chr(34))
    If at = 0 Then
        NoSavedValue = True
    Else
        NoSavedValue = Mid(text, InStr(at, text, ">") - 1, 1) = "/"
    End If
End Function

' Whether a part of the saved package holds `text`.
Function PartHas(part As String, text As String) As Boolean
    PartHas = InStr(PartText(part), text) > 0
End Function

' The saved package's first chart part.
Function ChartXml() As String
    ChartXml = ChartXmlAt(1)
End Function

' The saved package's n-th chart part in the order of their numbers (the engine
' numbers chart parts across the documents of a session, past a few hundred in
' a whole run).
Function ChartXmlAt(n As Long) As String
    Dim zip, names, numbers() As Long, count As Long, i As Long, j As Long, number As Long, swap As Long
    zip = createUnoService("com.sun.star.packages.zip.ZipFileAccess")
    zip.initialize(Array(ThisComponent.getURL()))
    names = zip.getElementNames()
    ReDim numbers(UBound(names) + 1)
    For i = 0 To UBound(names)
        If names(i) Like "xl/charts/chart*.xml" Then
            number = Val(Mid(names(i), 16, Len(names(i)) - 19))
            If number > 0 Then
                numbers(count) = number
                count = count + 1
            End If
        End If
    Next i
    If n > count Then Exit Function
    For i = 1 To count - 1
        For j = i To 1 Step -1
            If numbers(j) >= numbers(j - 1) Then Exit For
            swap = numbers(j): numbers(j) = numbers(j - 1): numbers(j - 1) = swap
        Next j
    Next i
    ChartXmlAt = PartText("xl/charts/chart" & numbers(n - 1) & ".xml")
End Function

' The saved differential formats (the dxfs element): what conditional formats apply.
Function DxfText() As String
    Dim styles As String, at As Long
    styles = PartText("xl/styles.xml")
    at = InStr(styles, "<dxfs")
    If at > 0 Then DxfText = Mid(styles, at, InStr(at, styles, "</dxfs>") - at)
End Function

' The active sheet's panes as the saved file states them (what Excel reads):
' "frozen <rows>x<columns>", "split" or "none". The engine's own view of a
' reopened file derives the split from pixels and is a row off at some zooms.
Function Panes() As String
    Dim pane As String, at As Long
    pane = PartText("xl/worksheets/sheet" & (ThisComponent.CurrentController.ActiveSheet.getRangeAddress().Sheet + 1) & ".xml")
    at = InStr(pane, "<pane ")
    If at = 0 Then
        Panes = "none"
        Exit Function
    End If
    pane = Mid(pane, at, InStr(at, pane, ">") - at)
    If InStr(pane, "state=""frozen""") = 0 Then
        Panes = "split"
    Else
        Panes = "frozen " & PaneAttribute(pane, "ySplit") & "x" & PaneAttribute(pane, "xSplit")
    End If
End Function

' The saved border of a cell as Excel reads it: its edges' styles and colours,
' "left=;right=;top=;bottom=double:FFFF0000;diagonal=" (empty where none).
Function SavedBorder(sheetName As String, address As String) As String
    Dim sheetXml As String, styles As String, at As Long, index As Long, i As Long, border As String, edge
    sheetXml = PartText("xl/worksheets/sheet" & (Sh(sheetName).getRangeAddress().Sheet + 1) & ".xml")
    at = InStr(sheetXml, "<c r=""" & address & """")
    If at > 0 Then index = PaneAttribute(Mid(sheetXml, at, InStr(at, sheetXml, ">") - at), "s")
    styles = PartText("xl/styles.xml")
    at = InStr(styles, "<cellXfs")
    For i = 0 To index
        at = InStr(at + 1, styles, "<xf ")
    Next i
    index = PaneAttribute(Mid(styles, at, InStr(at, styles, ">") - at), "borderId")
    at = InStr(styles, "<borders") + 8
    For i = 0 To index
        at = InStr(at + 1, styles, "<border")
    Next i
    border = Mid(styles, at, InStr(at, styles, "</border>") - at)
    For Each edge In Array("left", "right", "top", "bottom", "diagonal")
        SavedBorder = SavedBorder & edge & "=" & SavedEdge(border, CStr(edge)) & IIf(edge = "diagonal", "", ";")
    Next edge
End Function

Private Function SavedEdge(border As String, edge As String) As String
    Dim at As Long, tagEnd As Long, element As String
    at = InStr(border, "<" & edge)
    If at = 0 Then Exit Function
    tagEnd = InStr(at, border, ">")
    If Mid(border, tagEnd - 1, 1) = "/" Then
        element = Mid(border, at, tagEnd - at)
    Else
        element = Mid(border, at, InStr(at, border, "</" & edge & ">") - at)
    End If
    at = InStr(element, "style=""")
    If at = 0 Then Exit Function
    SavedEdge = Mid(element, at + 7, InStr(at + 7, element, """") - at - 7)
    at = InStr(element, "rgb=""")
    If at > 0 Then SavedEdge = SavedEdge & ":" & Mid(element, at + 5, 8)
End Function

Private Function PaneAttribute(pane As String, name As String) As Long
    Dim at As Long
    at = InStr(pane, " " & name & "=""")
    If at > 0 Then PaneAttribute = CLng(Val(Mid(pane, at + Len(name) + 3)))
End Function

' Whether the sheet has its own filter (tables' filters are not the sheet's).
Function SheetFiltered(sheetName) As Boolean
    Dim all, tab As Long
    tab = Sh(sheetName).getRangeAddress().Sheet
    all = ThisComponent.getPropertyValue("UnnamedDatabaseRanges")
    If all.hasByTable(tab) Then SheetFiltered = all.getByTable(tab).AutoFilter
End Function

' The first chart's place in points, rounded: "left,top,width,height".
Function ChartPlace(sheetName) As String
    Dim page, i As Long, shape
    page = Sh(sheetName).getDrawPage()
    For i = 0 To page.getCount() - 1
        shape = page.getByIndex(i)
        If shape.supportsService("com.sun.star.drawing.OLE2Shape") Then
            ChartPlace = Round(shape.Position.X * 72 / 2540) & "," & Round(shape.Position.Y * 72 / 2540) & "," & _
                         Round(shape.Size.Width * 72 / 2540) & "," & Round(shape.Size.Height * 72 / 2540)
            Exit Function
        End If
    Next i
End Function

' The first series' data labels: "caption flags;placement;number format"
' (com.sun.star.chart.ChartDataCaption, DataLabelPlacement).
Function Labels(sheetName) As String
    Dim row, f As String
    row = FirstChart(sheetName).getDiagram().getDataRowProperties(0)
    If Not row.LinkNumberFormatToSource Then f = FirstChart(sheetName).getNumberFormats().getByKey(row.NumberFormat).FormatString
    Labels = row.DataCaption & ";" & row.LabelPlacement & ";" & f
End Function

' How many cells of a block hold exactly `value`.
Function CountOf(sheetName, address, value) As Long
    Dim d, r As Long, c As Long
    d = Cell(sheetName, address).getDataArray()
    For r = LBound(d) To UBound(d)
        For c = LBound(d(r)) To UBound(d(r))
            If CStr(d(r)(c)) = CStr(value) Then CountOf = CountOf + 1
        Next c
    Next r
End Function
