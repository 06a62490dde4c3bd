' Compatibility code: what rewritten VBA calls where the engine lacks a
' construct or gets it wrong, written over the engine's own API; where it
' cannot do what Excel does, it raises an error that names the construct.
' The rewriter puts the declarations (up to the "procedures" marker) after a
' rewritten module's Option lines and the procedures at its end, all Private:
' calls within a module are an order of magnitude faster on the engine than
' calls into another module.

' Excel and VBA constants the engine does not define (they would read as Empty).
Private Const vbObjectError = -2147221504
Private Const xlTimePeriod = 11
Private Const xlToday = 0
Private Const xlYesterday = 1
Private Const xlLast7Days = 2
Private Const xlThisWeek = 3
Private Const xlLastWeek = 4
Private Const xlLastMonth = 5
Private Const xlTomorrow = 6
Private Const xlNextWeek = 7
Private Const xlNextMonth = 8
Private Const xlThisMonth = 9
Private Const xlSparkLine = 1
Private Const xlSparkColumn = 2
Private Const xlSparkColumnStacked100 = 3
Private Const xlSparkScaleGroup = 1
Private Const xlSparkScaleSingle = 2
Private Const xlSparkScaleCustom = 3
Private Const xlDoNotRepeatLabels = 1
Private Const xlRepeatLabels = 2
Private Const xlTop10Top = 1
Private Const xlTop10Bottom = 0
Private Const xlAboveAverage = 0
Private Const xlBelowAverage = 1
Private Const xlEqualAboveAverage = 2
Private Const xlEqualBelowAverage = 3
Private Const xlColorScale = 3
Private Const xlDatabar = 4
Private Const xlIconSet = 6
Private Const xl3Arrows = 1
Private Const xl3ArrowsGray = 2
Private Const xl3Flags = 3
Private Const xl3TrafficLights1 = 4
Private Const xl3TrafficLights2 = 5
Private Const xl3Signs = 6
Private Const xl3Symbols = 7
Private Const xl3Symbols2 = 8
Private Const xl4Arrows = 9
Private Const xl4ArrowsGray = 10
Private Const xl4RedToBlack = 11
Private Const xl4CRV = 12
Private Const xl4TrafficLights = 13
Private Const xl5Arrows = 14
Private Const xl5ArrowsGray = 15
Private Const xl5CRV = 16
Private Const xl5Quarters = 17
Private Const xl3Stars = 18
Private Const xl3Triangles = 19
Private Const xl5Boxes = 20
Private Const xlConditionValueNone = -1
Private Const xlConditionValueNumber = 0
Private Const xlConditionValueLowestValue = 1
Private Const xlConditionValueHighestValue = 2
Private Const xlConditionValuePercent = 3
Private Const xlConditionValueFormula = 4
Private Const xlConditionValuePercentile = 5
Private Const xlConditionValueAutomaticMin = 6
Private Const xlConditionValueAutomaticMax = 7
Private Const xlDataBarFillSolid = 0
Private Const xlDataBarFillGradient = 1
Private Const xlDataBarAxisAutomatic = 0
Private Const xlDataBarAxisMidpoint = 1
Private Const xlDataBarAxisNone = 2
Private Const xlDataBarBorderNone = 0
Private Const xlDataBarBorderSolid = 1
Private Const xlDataBarColor = 0
Private Const xlDataBarSameAsPositive = 1
Private Const xlSortOnValues = 0
Private Const xlSortOnCellColor = 1
Private Const xlSortOnFontColor = 2
Private Const xlSortOnIcon = 3
Private Const xlFilterValues = 7
Private Const xlTextString = 9
Private Const xlTop10 = 5
Private Const xlTopCount = 1
Private Const xlBottomCount = 2
Private Const xlTopPercent = 3
Private Const xlBottomPercent = 4
Private Const xlTopSum = 5
Private Const xlBottomSum = 6
Private Const xlUniqueValues = 8
Private Const xlBlanksCondition = 10
Private Const xlAboveAverageCondition = 12
Private Const xlNoBlanksCondition = 13
Private Const xlErrorsCondition = 16
Private Const xlNoErrorsCondition = 17
Private Const xlContains = 0
Private Const xlDoesNotContain = 1
Private Const xlBeginsWith = 2
Private Const xlEndsWith = 3
Private Const xlUnique = 0
Private Const xlDuplicate = 1
Private Const xlThemeFontNone = 0
Private Const xlThemeFontMajor = 1
Private Const xlThemeFontMinor = 2
Private Const xlOpenXMLWorkbook = 51
' Excel's names the engine's constants lack, which read Empty (a file format
' chosen by them fell back to the name's extension, a chart type to the
' engine's default).
Private Const xlExcel12 = 50
Private Const xlWorkbookDefault = 51
Private Const xlOpenXMLWorkbookMacroEnabled = 52
Private Const xlOpenXMLTemplate = 54
Private Const xlExcel8 = 56
Private Const xlOpenDocumentSpreadsheet = 60
Private Const xlOpenXMLStrictWorkbook = 61
Private Const xlCSVUTF8 = 62
Private Const xlFormulas2 = -4185
Private Const xlIconSets = 6
Private Const xlPivotTableVersion11 = 2
Private Const xlPivotTableVersion12 = 3
Private Const xlPivotTableVersion14 = 4
Private Const xlPivotTableVersion15 = 5
Private Const xlPasteAllUsingSourceTheme = 13
Private Const xlPasteAllMergingConditionalFormats = 14
Private Const xlChartElementPositionAutomatic = -4105
Private Const xlChartElementPositionCustom = -4114
Private Const xlBillions = -1000000000
Private Const xlTypePDF = 0
Private Const xlTypeXPS = 1
Private Const xlQualityStandard = 0
Private Const xlQualityMinimum = 1
Private Const xlPageLayoutView = 3
Private Const xlTotalsCalculationCustom = 9
Private Const xlTreemap = 117
Private Const xlHistogram = 118
Private Const xlWaterfall = 119
Private Const xlSunburst = 120
Private Const xlBoxwhisker = 121
Private Const xlPareto = 122
Private Const xlFunnel = 123
Private Const xlRegionMap = 140
Private Const xlFilterCellColor = 8
Private Const xlFilterFontColor = 9
Private Const xlFilterIcon = 10
Private Const xlFilterDynamic = 11
Private Const xlFilterToday = 1
Private Const xlFilterYesterday = 2
Private Const xlFilterTomorrow = 3
Private Const xlFilterThisWeek = 4
Private Const xlFilterLastWeek = 5
Private Const xlFilterNextWeek = 6
Private Const xlFilterThisMonth = 7
Private Const xlFilterLastMonth = 8
Private Const xlFilterNextMonth = 9
Private Const xlFilterThisQuarter = 10
Private Const xlFilterLastQuarter = 11
Private Const xlFilterNextQuarter = 12
Private Const xlFilterThisYear = 13
Private Const xlFilterLastYear = 14
Private Const xlFilterNextYear = 15
Private Const xlFilterYearToDate = 16
Private Const xlFilterAllDatesInPeriodQuarter1 = 17
Private Const xlFilterAllDatesInPeriodQuarter2 = 18
Private Const xlFilterAllDatesInPeriodQuarter3 = 19
Private Const xlFilterAllDatesInPeriodQuarter4 = 20
Private Const xlFilterAllDatesInPeriodJanuary = 21
Private Const xlFilterAllDatesInPeriodFebruray = 22
Private Const xlFilterAllDatesInPeriodMarch = 23
Private Const xlFilterAllDatesInPeriodApril = 24
Private Const xlFilterAllDatesInPeriodMay = 25
Private Const xlFilterAllDatesInPeriodJune = 26
Private Const xlFilterAllDatesInPeriodJuly = 27
Private Const xlFilterAllDatesInPeriodAugust = 28
Private Const xlFilterAllDatesInPeriodSeptember = 29
Private Const xlFilterAllDatesInPeriodOctober = 30
Private Const xlFilterAllDatesInPeriodNovember = 31
Private Const xlFilterAllDatesInPeriodDecember = 32
Private Const xlFilterAboveAverage = 33
Private Const xlFilterBelowAverage = 34
Private Const msoLineLongDashDotDot = 9
Private Const msoLineSysDash = 10
Private Const msoLineSysDot = 11
Private Const msoLineSysDashDot = 12
Private Const msoAlignLeft = 1
Private Const msoAlignCenter = 2
Private Const msoAlignRight = 3
Private Const msoAlignJustify = 4
Private Const msoTextDirectionLeftToRight = 1
Private Const msoNoUnderline = 0
Private Const msoUnderlineSingleLine = 2
Private Const msoUnderlineDoubleLine = 3
Private Const msoNoStrike = 0
Private Const msoSingleStrike = 1
Private Const msoThemeColorDark1 = 1
Private Const msoThemeColorLight1 = 2
Private Const msoThemeColorDark2 = 3
Private Const msoThemeColorLight2 = 4
Private Const msoThemeColorAccent1 = 5
Private Const msoThemeColorAccent2 = 6
Private Const msoThemeColorAccent3 = 7
Private Const msoThemeColorAccent4 = 8
Private Const msoThemeColorAccent5 = 9
Private Const msoThemeColorAccent6 = 10
Private Const msoThemeColorText1 = 13
Private Const msoThemeColorBackground1 = 14
Private Const msoThemeColorText2 = 15
Private Const msoThemeColorBackground2 = 16
Private Const msoAutoSizeNone = 0
Private Const msoAutoSizeShapeToFitText = 1
Private Const xlCompactRow = 0
Private Const xlTabularRow = 1
Private Const xlOutlineRow = 2
' Excel 2010's pivot calculations, which the engine's constants lack.
Private Const xlPercentOfParentRow = 10
Private Const xlPercentOfParentColumn = 11
Private Const xlPercentOfParent = 12
Private Const xlPercentRunningTotal = 13
Private Const xlRankAscending = 14
Private Const xlRankDecending = 15

Private Const XlC_TimeLimitMs As Long = {{TIME_LIMIT_MS}}
' Excel's functions the engine's formulas call by names of their own: "EXCEL ENGINE|…".
Private Const XlC_FunctionsNamedOtherwise = "{{FUNCTIONS_NAMED_OTHERWISE}}"
' The functions whose result is an amount of the cells they are given, which
' shows in the format of those cells (XlC_FirstCellsFormat).
Private Const XlC_AmountFunctions = " SUM AVERAGE MIN MAX MEDIAN ROUND ROUNDUP ROUNDDOWN ABS SUBTOTAL SUMIF SUMIFS AVERAGEIF AVERAGEIFS MAXIFS MINIFS IF IFERROR "
Private XlC_ExcelNames, XlC_EngineNames
Private XlC_Deadline As Long
Private XlC_TickCount As Long
' Whether the workbook holds text formatted in parts (some characters bold):
' 0 not yet looked for, 1 none, 2 some may. A font read looks into its cells
' only where some may (a loop over cells reads a font at each one); a macro
' that formats characters may make such text, so then every read looks.
Private XlC_RichTextState As Integer
Private Const XlC_FormatsCharacters As Boolean = {{FORMATS_CHARACTERS}}
Private XlC_Log As String
' The range a macro cut right before inserting cells (XlC_CutForInsert).
Private XlC_CutSource As Object
' Timer's base, in whole seconds, and the engine's milliseconds then.
Private XlC_TimerBase As Double
Private XlC_TimerStart As Long
' The theme colour ThemeColor set last, and the colour it set: a TintAndShade
' after it shades that theme colour. The shades noted for the save so far.
Private XlC_LastThemeColor As Long
Private XlC_LastThemeColorValue As Long
Private XlC_NotedShades As String

Private XlC_FindWhat
Private XlC_FindIn
Private XlC_FindWhole As Boolean
Private XlC_FindByColumns As Boolean
Private XlC_FindCase As Boolean
Private XlC_Sorts As Collection
Private XlC_ChartTypes As Collection
' The charts whose categories are dates alone (by sheet and chart name): a
' chart type with axes shows them on a date axis again.
Private XlC_DateCharts As Collection
' Charts of Shapes.AddChart2 whose data is not set yet, by "sheet!name".
Private XlC_NewLayouts As Collection
' Pivot tables made in this run that have no fields yet, by "sheet!name".
Private XlC_PivotTablesMade As Collection
' ActiveChart: the chart the macro last selected or activated.
Private XlC_ActiveChart As Object
' The worksheets standing for the chart sheets Charts.Add made, by name.
Private XlC_ChartSheets As Collection
' The ChartObjects of the charts Workbook.Charts gave.
Private XlC_HeldChartObjects As Collection
' The range the macro copied last, for PasteSpecial.
Private XlC_Copied As Object
' Whether the macro cut cells and has not pasted them yet, and whether it let
' go of its copy (CutCopyMode = False): PasteSpecial then fails in Excel.
Private XlC_CutPending As Boolean
Private XlC_CopyModeEnded As Boolean
' The active sheet while a loop that cannot change it runs: the rewriter sets it
' at each entry of such a loop and qualifies the loop's Cells and Range with it,
' so the engine does not look the active sheet up at every access.
Private XlC_ActiveSheet As Object
' Whether a sheet is protected, by the file or the macro: only then are the
' macro's writes checked against protection (the engine's own writes ignore
' it), so other macros pay nothing. The file's is read at the first write.
Private XlC_Protected As Boolean
Private XlC_FileProtectionRead As Boolean
' The sheets the macro protected with UserInterfaceOnly:=True, which it may
' still write: "/name/" each.
Private XlC_UsersOnlySheets As String
' The workbooks the macro closed (the engine keeps them until the macro ends).
Private XlC_ClosedBooks As Collection
' The cells of the notes XlC_CommentsOf gave: a note's Parent is its cell only
' while that cell's object lives.
Private XlC_CommentCells As Collection
' The split a macro set with SplitRow/SplitColumn on a window not frozen
' (Empty when not set): the engine's split keeps one of the two.
Private XlC_SplitRows
Private XlC_SplitColumns
' The groups of sparklines the macro made, in the order made.
Private XlC_Sparklines As Collection
' The area a member of a multi-area range is set on, and the areas: none until
' read, so that under On Error Resume Next a range that fails to read (no
' blank cells) leaves nothing to loop over; the engine's For Each over a
' failed expression went on into the loop and ended in its internal error 51.
Private XlC_Area As Object
Private XlC_AreasSet
' The width of an indent level (1/100 mm) and the font ("name size") it was measured in.
Private XlC_IndentWidth As Double
Private XlC_IndentFont As String
' The line Range.End reads: a row or column of one sheet.
Private XlC_EndSheet
Private XlC_EndVertical As Boolean
Private XlC_EndFixed As Long
Private XlC_EndUsed As Long
' Whether the last worksheet function was computed in its sheet.
Private XlC_InSheetDone As Boolean
' The series' names given as text held while a sheet is added (XlC_HoldTextSeriesNames).
Private XlC_HeldTextNamesDocument
Private XlC_HeldTextNames
' What an exact lookup in the sheet gives where the engine's hit is of another kind (XlC_KindChecked).
Private Const XlC_OtherKind = "XlC:another kind"
' The engine's function access the statistics share (XlC_WsfStatistic).
Private XlC_Functions As Object
' The workbooks other than the macro's that the engine has had a formula
' written into (XlC_BeforeEngineFormula).
Private XlC_FormulaBooks As Collection

' The first colour of a colour scale on its way from its scratch sheet: one
' step off Excel's red.
Private Const XlC_ScaleMarkColor = &HF8696C
' The first characters of text that Excel may read as a number, a date or a
' time, or that it keeps as text where the engine reads a date (a weekday's).
Private Const XlC_TypedStarts = "0123456789$-.(JFMASONDTWjfmasondtw"
' The first threshold of a new icon set until it is found on the sheet.
Private Const XlC_IconSetMark = -7777

' ---- procedures

' Called every 256 loop iterations (the loops count in XlC_TickCount): stops
' a run that exceeds the time limit.
Private Sub XlC_Tick()
    XlC_TickCount = 0
    If XlC_Deadline = 0 Then XlC_Deadline = GetSystemTicks() + XlC_TimeLimitMs
    If GetSystemTicks() > XlC_Deadline Then
        Err.Raise 1004, , "Time limit exceeded: the macro ran longer than " & (XlC_TimeLimitMs \ 1000) & " seconds and was stopped"
    End If
End Sub

' Debug.Assert: the condition is evaluated; a run here has no debugger to stop in.
Private Sub XlC_DebugAssert(ByVal condition)
End Sub

Private Sub XlC_DebugPrint(text)
    XlC_Log = XlC_Log & text & Chr(10)
End Sub

' The engine's cell range behind a VBA Range object of one area, in the
' workbook it belongs to (whole rows and columns included); of one cell,
' the engine's cell.
Public Function XlC_Uno(target)
    Dim uno, a
    uno = target.getCellRange()
    a = uno.getRangeAddress()
    If a.StartColumn = a.EndColumn And a.StartRow = a.EndRow Then uno = uno.getCellByPosition(0, 0)
    XlC_Uno = uno
End Function

' A cell's content as text, as the file holds it: the engine's Value reads a
' text shown through a format's text section (the accounting formats'
' "_(@_)") padded with spaces. Public for the classes (a table's headers).
Public Function XlC_CellContent(cell) As String
    XlC_CellContent = CStr(XlC_Uno(cell).getDataArray()(0)(0))
End Function

' Range.ColumnWidth in Excel's characters: below one, 12 pixels a character;
' past it, 7 pixels a digit of the standard font and 5 of margins (8.43 is
' 64 pixels). The engine counted its own font's digits, wider ones, and saved
' a width of 20 as 21. The document holds a column's pixels as 15 twips each,
' and a sheet the engine adds at its own standard width, Excel's 64 pixels.
Private Function XlC_ColumnPixels(column) As Long
    Dim twips As Long
    If Not column.IsVisible Then Exit Function
    twips = CLng(column.Width * 72 / 127)
    If twips = 1280 Then
        XlC_ColumnPixels = 64
    Else
        XlC_ColumnPixels = Int(twips / 15 + 0.4921875)
    End If
End Function

' Excel's pixels for a ColumnWidth, snapped as Excel snaps them.
Private Function XlC_PixelsOfCharacters(characters As Double) As Long
    If characters >= 1 Then
        XlC_PixelsOfCharacters = Int((256 * Int((characters * 7 + 5) / 7 * 256) / 256 + 18) / 256 * 7)
    Else
        XlC_PixelsOfCharacters = Int(characters * 12 + 0.5)
    End If
End Function

' The address of the last cell of the engine sheet's used area (0-based).
Private Function XlC_UsedEnd(sheet)
    Dim cursor
    cursor = sheet.createCursor()
    cursor.gotoEndOfUsedArea(False)
    XlC_UsedEnd = cursor.getRangeAddress()
End Function

' Columns.AutoFit: each column that holds something, within the range's rows,
' fitted to its contents; a column without any keeps its width (the engine
' gave empty columns its own standard width, 10.43 among Excel's 8.43).
Private Sub XlC_AutoFitColumns(target)
    Dim area, a, document, sheet, c As Long, lastColumn As Long, filled As Long, found, i As Long, j As Long
    Dim holds() As Boolean, used
    XlC_Formatted target, "Range", "AutoFit"
    If TypeName(target) <> "Range" Then
        target.AutoFit
        Exit Sub
    End If
    filled = com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.DATETIME + com.sun.star.sheet.CellFlags.STRING + com.sun.star.sheet.CellFlags.FORMULA
    For Each area In target.Areas
        a = XlC_Uno(area).getRangeAddress()
        document = XlC_DocumentOf(area)
        sheet = document.Sheets.getByIndex(a.Sheet)
        used = XlC_UsedEnd(sheet)
        lastColumn = used.EndColumn
        If lastColumn > a.EndColumn Then lastColumn = a.EndColumn
        If lastColumn >= a.StartColumn Then
            ' The columns holding something, each run of them fitted at once.
            ReDim holds(a.StartColumn To lastColumn) As Boolean
            found = sheet.getCellRangeByPosition(a.StartColumn, a.StartRow, lastColumn, a.EndRow).queryContentCells(filled).getRangeAddresses()
            For i = 0 To UBound(found)
                For c = found(i).StartColumn To found(i).EndColumn
                    If c <= lastColumn Then holds(c) = True
                Next c
            Next i
            c = a.StartColumn
            Do While c <= lastColumn
                If holds(c) Then
                    j = c
                    Do While j < lastColumn
                        If Not holds(j + 1) Then Exit Do
                        j = j + 1
                    Loop
                    XlC_FitColumnRun document, area, sheet.getCellRangeByPosition(c, a.StartRow, j, IIf(a.EndRow < used.EndRow, a.EndRow, used.EndRow))
                    c = j + 1
                Else
                    c = c + 1
                End If
            Loop
        End If
    Next area
End Sub

' Rows.AutoFit: the rows of each area within the sheet's used area fitted to
' their contents; those below it hold nothing and stand at their automatic
' height already. The engine's fit of a whole sheet's rows went through every
' one of its million rows, minutes once the sheet's font had changed.
Private Sub XlC_AutoFitRows(target)
    Dim area, a, last As Long, sheet As Object
    XlC_Formatted target, "Range", "AutoFit"
    If TypeName(target) <> "Range" Then
        target.AutoFit
        Exit Sub
    End If
    Set sheet = target.Worksheet
    For Each area In target.Areas
        a = XlC_Uno(area).getRangeAddress()
        last = XlC_UsedEnd(XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)).EndRow
        If last > a.EndRow Then last = a.EndRow
        If last >= a.StartRow Then sheet.Range(sheet.Cells(a.StartRow + 1, a.StartColumn + 1), sheet.Cells(last + 1, a.EndColumn + 1)).Rows.AutoFit
    Next area
End Sub

' Fits the columns of `block` (the used cells of a run of them in `area`), its
' General numbers shown meanwhile as Excel shows them; their formats come back
' also when the fit fails. `document` holds them: the formats, filters and
' wraps looked up and changed meanwhile are its own, of another workbook too.
Private Sub XlC_FitColumnRun(document, area, block)
    Dim hidden(), wrapped, buttons, first As Long, number As Long, description As String
    hidden = Array()
    first = block.getRangeAddress().StartColumn - XlC_Uno(area).getRangeAddress().StartColumn + 1
    buttons = XlC_FilterButtonsOver(document, block)
    On Error GoTo Failed
    XlC_ShowGeneralAsExcel document, block, hidden
    wrapped = XlC_Unwrapped(document, block)
    XlC_ShowFilterButtons buttons, False
    area.Columns(first).Resize(area.Rows.Count, block.Columns.getCount()).Columns.AutoFit
    XlC_RoomForWrapped block, wrapped
    XlC_ShowFilterButtons buttons, True
    XlC_AtMostExcelsWidest area, first, block.Columns.getCount()
    XlC_Rewrap wrapped
    XlC_RestoreFormats hidden
    Exit Sub
Failed:
    number = Err.Number
    description = Err.Description
    XlC_ShowFilterButtons buttons, True
    XlC_Rewrap wrapped
    XlC_RestoreFormats hidden
    Err.Raise number, , description
End Sub

' Excel's fit leaves no room for a filter's buttons (a header may stand under
' its button); the engine's made each column of a filter or a table some 20
' pixels wider. The filters and tables whose buttons stand in `block`, for
' XlC_ShowFilterButtons: taking the buttons off keeps their filters.
Private Function XlC_FilterButtonsOver(document, block)
    Dim found(), n As Long, a, b, all, names, i As Long, db
    b = block.getRangeAddress()
    found = Array()
    names = document.DatabaseRanges.getElementNames()
    all = document.getPropertyValue("UnnamedDatabaseRanges")
    For i = -1 To UBound(names)
        db = Empty
        If i >= 0 Then
            db = document.DatabaseRanges.getByName(names(i))
        ElseIf all.hasByTable(b.Sheet) Then
            db = all.getByTable(b.Sheet)
        End If
        If Not IsEmpty(db) Then
            a = db.getDataArea()
            If db.AutoFilter And a.Sheet = b.Sheet And a.StartRow >= b.StartRow And a.StartRow <= b.EndRow And a.StartColumn <= b.EndColumn And a.EndColumn >= b.StartColumn Then
                ReDim Preserve found(n)
                found(n) = db
                n = n + 1
            End If
        End If
    Next i
    XlC_FilterButtonsOver = found
End Function

Private Sub XlC_ShowFilterButtons(buttons, shown As Boolean)
    Dim db
    For Each db In buttons
        db.AutoFilter = shown
    Next db
End Sub

' Excel fits a column to the text of its wrapped cells as it stands unwrapped
' (a number, a date among them, never wraps); the engine fitted them to their
' narrowest wrap, so a column of dates in wrapped cells came out four
' characters wide and showed ###. The wrapped cells of `block`, their wrap
' taken off for the fit, for XlC_Rewrap; none where the sheet is protected
' (its formats cannot change).
Private Function XlC_Unwrapped(document, block)
    Dim groups, group, i As Long, wrapped
    wrapped = document.createInstance("com.sun.star.sheet.SheetCellRanges")
    XlC_Unwrapped = wrapped
    If block.Spreadsheet.isProtected() Then Exit Function
    groups = block.getUniqueCellFormatRanges()
    For i = 0 To groups.getCount() - 1
        group = groups.getByIndex(i)
        If group.IsTextWrapped Then wrapped.addRangeAddresses(group.getRangeAddresses(), False)
    Next i
    If wrapped.getCount() > 0 Then wrapped.IsTextWrapped = False
End Function

' Excel's fit leaves a wrapped cell's text on one line (a number never wraps);
' the engine draws text wider than Excel measures it and breaks a number or a
' text in a wrapped cell that the fit leaves no room to spare (a fitted column
' of dates, or a wrapped header, grew its rows to two lines). The columns of
' such cells among `wrapped` are given the engine's own room, its optimal width
' of their unwrapped text, where that is wider.
Private Sub XlC_RoomForWrapped(block, wrapped)
    Dim found, addresses, i As Long, c As Long, column, width As Long, first As Long, done() As Boolean
    If wrapped.getCount() = 0 Then Exit Sub
    first = block.getRangeAddress().StartColumn
    ReDim done(first To block.getRangeAddress().EndColumn) As Boolean
    For Each found In Array(wrapped.queryContentCells(com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.DATETIME + com.sun.star.sheet.CellFlags.STRING), wrapped.queryFormulaCells(com.sun.star.sheet.FormulaResult.VALUE + com.sun.star.sheet.FormulaResult.STRING))
        addresses = found.getRangeAddresses()
        For i = 0 To UBound(addresses)
            For c = addresses(i).StartColumn To addresses(i).EndColumn
                If Not done(c) Then
                    done(c) = True
                    column = block.Spreadsheet.getColumns().getByIndex(c)
                    width = column.Width
                    column.OptimalWidth = True
                    If column.Width < width Then column.Width = width
                End If
            Next c
        Next i
    Next found
End Sub

' Excel fits a column to at most its widest, 255 characters; the engine's fit
' of a long text went past it (311 characters for 600 letters), which a macro
' cannot set and Excel does not keep.
Private Sub XlC_AtMostExcelsWidest(area, first As Long, count As Long)
    Dim i As Long, column
    For i = 0 To count - 1
        Set column = area.Columns(first + i)
        If XlC_ColumnWidthOf(column) > 255 Then XlC_SetColumnWidth column, 255
    Next i
End Sub

Private Sub XlC_Rewrap(wrapped)
    If IsObject(wrapped) Then
        If wrapped.getCount() > 0 Then wrapped.IsTextWrapped = True
    End If
End Sub

' Excel shows a number in the General format in at most 11 characters besides
' its minus sign (XlC_GeneralText); the engine in every digit it holds, so its
' AutoFit made a column of computed values about twice as wide as Excel's.
' Before the engine fits `block`, the General numbers it shows in more than 11
' characters are hidden, and in each column one of each kind of them (by its
' integer digits, and its sign) shows its Excel text in a format of its own.
' The engine finds them by their text, all at once: a loop over the cells in
' Basic took seconds on a sheet of some thousand rows. Each group of cells
' hidden goes into `hidden` with its format first, for XlC_RestoreFormats.
Private Sub XlC_ShowGeneralAsExcel(document, block, hidden)
    Dim groups, group, i As Long, n As Long, longer, shown
    ' A protected sheet's formats cannot be changed; its columns are fitted as the engine shows them.
    If block.Spreadsheet.isProtected() Then Exit Sub
    groups = block.getUniqueCellFormatRanges()
    For i = 0 To groups.getCount() - 1
        group = groups.getByIndex(i)
        If UCase(document.NumberFormats.getByKey(group.NumberFormat).FormatString) = "GENERAL" Then
            ' The engine writes a General number's exponent in three digits, Excel in two.
            longer = XlC_FoundWithin(document, block, group, "^-?(?:(?=.{12,}$)[0-9][0-9.]*|[0-9.]+E[-+][0-9]+)$")
            If longer.getCount() > 0 Then
                n = UBound(hidden) + 1
                ReDim Preserve hidden(n)
                hidden(n) = Array(longer, group.NumberFormat)
                shown = XlC_OneOfEachKind(document, longer, block)
                longer.NumberFormat = XlC_FormatKey(document.NumberFormats, ";;;@")
                XlC_ShowExcelTexts document, block.Spreadsheet, shown
            End If
        End If
    Next i
End Sub

' In each column of `block`, one number of `longer` of each kind Excel shows
' in a text of its own width: twelve or more integer digits (scientific),
' eleven, ten, fewer with decimals, and below 0.0001 (scientific); each with a
' minus sign or without. As Array(column, row, Excel's text).
Private Function XlC_OneOfEachKind(document, longer, block)
    Dim shown(), sign, kind
    shown = Array()
    For Each sign In Array("", "-")
        If sign = "" Or XlC_Found(document, longer, "^-").getCount() > 0 Then
            For Each kind In Array("(?:[0-9]{12,}[0-9.]*|[0-9.]+E[-+][0-9]+)$", "(?=.{12,}$)[0-9]{11}\.[0-9]+$", "(?=.{12,}$)[0-9]{10}\.[0-9]+$", "(?=.{12,}$)(?:[1-9][0-9]{0,8}\.|0\.[0-9]{0,3}[1-9])[0-9]*$", "(?=.{12,}$)0\.0000[0-9]*$")
                XlC_OnePerColumn shown, XlC_Found(document, longer, "^" & sign & kind), block
            Next kind
        End If
    Next sign
    XlC_OneOfEachKind = shown
End Function

Private Sub XlC_RestoreFormats(restore)
    Dim pair
    For Each pair In restore
        pair(0).NumberFormat = pair(1)
    Next pair
End Sub

' The cells of `group` (within `block`) whose text as the engine shows it
' matches `pattern`.
Private Function XlC_FoundWithin(document, block, group, pattern As String)
    Dim found, result, addresses, i As Long
    result = document.createInstance("com.sun.star.sheet.SheetCellRanges")
    found = XlC_Found(document, block, pattern)
    addresses = group.getRangeAddresses()
    For i = 0 To UBound(addresses)
        result.addRangeAddresses(found.queryIntersection(addresses(i)).getRangeAddresses(), False)
    Next i
    XlC_FoundWithin = result
End Function

' The cells of `target` (a range or ranges) whose text as the engine shows it
' matches `pattern`.
Private Function XlC_Found(document, target, pattern As String)
    Dim descriptor, found
    descriptor = target.createSearchDescriptor()
    descriptor.SearchRegularExpression = True
    descriptor.setPropertyValue("SearchType", 1)
    descriptor.SearchString = pattern
    found = target.findAll(descriptor)
    If IsNull(found) Then found = document.createInstance("com.sun.star.sheet.SheetCellRanges")
    XlC_Found = found
End Function

' Adds to `shown` the first number of `found` in each column of `block`, as
' Array(column, row, Excel's text); text cells that look like numbers stay.
Private Sub XlC_OnePerColumn(shown, found, block)
    Dim addresses, i As Long, c As Long, first As Long, seen() As Boolean, remaining As Long, cell, n As Long
    first = block.getRangeAddress().StartColumn
    ReDim seen(block.getRangeAddress().EndColumn - first)
    remaining = UBound(seen) + 1
    addresses = found.getRangeAddresses()
    For i = 0 To UBound(addresses)
        For c = addresses(i).StartColumn To addresses(i).EndColumn
            If Not seen(c - first) Then
                seen(c - first) = True
                remaining = remaining - 1
                cell = block.Spreadsheet.getCellByPosition(c, addresses(i).StartRow)
                If VarType(cell.getDataArray()(0)(0)) = vbDouble Then
                    n = UBound(shown) + 1
                    ReDim Preserve shown(n)
                    shown(n) = Array(c, addresses(i).StartRow, XlC_GeneralText(cell.getValue()))
                End If
            End If
        Next c
        If remaining = 0 Then Exit For
    Next i
End Sub

' Each cell of `shown` shows its Excel text, in a format written for it.
Private Sub XlC_ShowExcelTexts(document, sheet, shown)
    Dim item, text As String, decimals As Long, mark As Long, code As String
    For Each item In shown
        text = item(2)
        mark = InStr(text, "E")
        If mark = 0 Then mark = Len(text) + 1
        decimals = InStr(Left(text, mark - 1), XlC_DecimalMark())
        If decimals > 0 Then decimals = mark - 1 - decimals
        code = "0" & IIf(decimals > 0, "." & String(decimals, "0"), "") & IIf(mark <= Len(text), "E+00", "")
        sheet.getCellByPosition(item(0), item(1)).NumberFormat = XlC_FormatKey(document.NumberFormats, code)
    Next item
End Sub

Private Function XlC_DecimalMark() As String
    XlC_DecimalMark = Mid(Format(0.5, "0.0"), 2, 1)
End Function

' The key of the format `code` among `formats` (a workbook's or a chart's),
' added when it has none; public for the data labels.
Public Function XlC_FormatKey(formats, code As String) As Long
    Dim locale As New com.sun.star.lang.Locale, key As Long
    key = formats.queryKey(code, locale, False)
    If key < 0 Then key = formats.addNew(code, locale)
    XlC_FormatKey = key
End Function

' The text Excel shows for `v` in the General format, the column wide enough:
' ten significant digits (nine decimals below 1), without trailing zeros;
' scientific with five decimals from twelve integer digits on, and below
' 0.0001 unless nine decimals hold the value.
Private Function XlC_GeneralText(ByVal v As Double) As String
    Dim a As Double, e As Long, text As String, mantissa As Double, sign As String
    a = Abs(v)
    If a = 0 Then
        XlC_GeneralText = "0"
        Exit Function
    End If
    If v < 0 Then sign = "-"
    e = Int(Log(a) / Log(10))
    If a >= 10 ^ (e + 1) Then e = e + 1
    If a < 10 ^ e Then e = e - 1
    If (e >= -4 And e <= 10) Or (e >= -9 And e < -4 And Abs(Round(a, 9) - a) <= a * 1E-12) Then
        text = XlC_WithoutTrailingZeros(Format(a, "0." & String(IIf(e < 0, 9, IIf(e > 9, 0, 9 - e)), "0")))
        If Len(Split(text & XlC_DecimalMark(), XlC_DecimalMark())(0)) <= 11 Then
            XlC_GeneralText = sign & text
            Exit Function
        End If
        e = 11
    End If
    mantissa = Round(a / 10 ^ e, 5)
    If mantissa >= 10 Then
        mantissa = mantissa / 10
        e = e + 1
    End If
    XlC_GeneralText = sign & XlC_WithoutTrailingZeros(Format(mantissa, "0.00000")) & "E" & IIf(e < 0, "-", "+") & Format(Abs(e), "00")
End Function

Private Function XlC_WithoutTrailingZeros(text As String) As String
    Dim mark As String
    mark = XlC_DecimalMark()
    If InStr(text, mark) > 0 Then
        Do While Right(text, 1) = "0"
            text = Left(text, Len(text) - 1)
        Loop
        If Right(text, 1) = mark Then text = Left(text, Len(text) - 1)
    End If
    XlC_WithoutTrailingZeros = text
End Function

' Range.Left and Range.Top in points, and a shape's: the engine's read their
' drawing position in 1/100 mm, 47.99 for column B.
Private Function XlC_LeftOf(target)
    XlC_LeftOf = XlC_Points(target.Left)
End Function

Private Function XlC_TopOf(target)
    XlC_TopOf = XlC_Points(target.Top)
End Function

Private Function XlC_WidthOf(target)
    XlC_WidthOf = XlC_Points(target.Width)
End Function

Private Function XlC_HeightOf(target)
    XlC_HeightOf = XlC_Points(target.Height)
End Function

' A place the engine read in points off its 1/100 mm, as the whole twips it
' stands for: the engine keeps column widths and row heights in twips, and a
' place set in points comes back as set. A value no twip maps to the same
' 1/100 mm stays as read.
Private Function XlC_Points(points As Double) As Double
    Dim twips As Double
    twips = Int(points * 20 + 0.5) / 20
    If CLng(twips * 2540 / 72) = CLng(points * 2540 / 72) Then XlC_Points = twips Else XlC_Points = points
End Function

' A hidden column reads 0, columns of different widths Null.
Private Function XlC_ColumnWidthOf(target)
    Dim columns, i As Long, pixels As Long, first As Long
    If TypeName(target) <> "Range" Then
        XlC_ColumnWidthOf = target.ColumnWidth
        Exit Function
    End If
    columns = XlC_Uno(target.Areas(1)).Columns
    first = XlC_ColumnPixels(columns.getByIndex(0))
    For i = 1 To columns.Count - 1
        pixels = XlC_ColumnPixels(columns.getByIndex(i))
        If pixels <> first Then
            XlC_ColumnWidthOf = Null
            Exit Function
        End If
    Next i
    If first >= 12 Then
        XlC_ColumnWidthOf = Int((first - 5) / 7 * 100 + 0.5) / 100
    Else
        XlC_ColumnWidthOf = Int(first / 12 * 100 + 0.5) / 100
    End If
End Function

' A width of 0 hides the columns, any other shows them.
Private Sub XlC_SetColumnWidth(target, value)
    Dim areas, i As Long, characters As Double, pixels As Long
    XlC_Formatted target, "Range", "ColumnWidth"
    If TypeName(target) <> "Range" Then
        target.ColumnWidth = value
        Exit Sub
    End If
    characters = value
    If characters < 0 Or characters > 255 Then Err.Raise 1004, , "Unable to set the ColumnWidth property of the Range class"
    pixels = XlC_PixelsOfCharacters(characters)
    areas = XlC_AreasUno(target)
    For i = 0 To UBound(areas)
        If pixels = 0 Then
            areas(i).Columns.IsVisible = False
        Else
            areas(i).Columns.Width = CLng(pixels * 15 * 127 / 72)
            areas(i).Columns.IsVisible = True
        End If
    Next i
End Sub

' Range.IndentLevel in the levels a file holds: the engine reads and saves a
' level as three spaces of the workbook's font (2.6 mm in Calibri 11), but its
' IndentLevel counted levels of its own of nearly 5 mm, so a level 2 was saved
' as 3 in DengXian and wider still in Calibri.
' The unit is measured once for a font: a loop setting every row's level asks
' for it each time.
Private Function XlC_IndentUnit() As Double
    Dim defaults, font As New com.sun.star.awt.FontDescriptor, device, measured As String
    defaults = ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default")
    measured = defaults.CharFontName & " " & defaults.CharHeight
    If measured <> XlC_IndentFont Then
        font.Name = defaults.CharFontName
        font.Height = defaults.CharHeight * 100
        device = CreateUnoService("com.sun.star.awt.Toolkit").createScreenCompatibleDevice(1, 1)
        ' The device counts a font's points as its pixels; 1/100 mm of three spaces.
        XlC_IndentWidth = 3 * device.getFont(font).getStringWidth(" ") / 100 * 2540 / 72
        XlC_IndentFont = measured
    End If
    XlC_IndentUnit = XlC_IndentWidth
End Function

Private Sub XlC_SetIndentLevel(target, level)
    Dim area, unit As Double
    XlC_Formatted target, "Range", "IndentLevel"
    ' The engine's own IndentLevel checks the level and aligns general cells left, as Excel does.
    target.IndentLevel = level
    If TypeName(target) <> "Range" Then Exit Sub
    unit = XlC_IndentUnit()
    For Each area In XlC_AreasUno(target)
        area.ParaIndent = CLng(level * unit)
    Next area
End Sub

Private Function XlC_IndentLevelOf(target)
    XlC_IndentLevelOf = target.IndentLevel
    If IsNull(XlC_IndentLevelOf) Or TypeName(target) <> "Range" Then Exit Function
    XlC_IndentLevelOf = Int(XlC_AreasUno(target)(0).getCellByPosition(0, 0).ParaIndent / XlC_IndentUnit() + 0.5)
End Function

' Range.ReadingOrder (read): xlLTR, xlRTL, or xlContext where the cells take
' it from their text (the engine's writing mode: left to right, right to left,
' or the page's); Null where the cells differ. The engine failed with 91.
Private Function XlC_ReadingOrderOf(target)
    Dim area, mode, areaMode As Long
    If TypeName(target) <> "Range" Then
        XlC_ReadingOrderOf = target.ReadingOrder
        Exit Function
    End If
    XlC_ReadingOrderOf = Null
    For Each area In XlC_AreasUno(target)
        If area.getPropertyState("WritingMode") = com.sun.star.beans.PropertyState.AMBIGUOUS_VALUE Then Exit Function
        Select Case area.WritingMode
            Case com.sun.star.text.WritingMode2.LR_TB: areaMode = -5003
            Case com.sun.star.text.WritingMode2.RL_TB: areaMode = -5004
            Case Else: areaMode = -5002
        End Select
        If Not IsEmpty(mode) Then
            If mode <> areaMode Then Exit Function
        End If
        mode = areaMode
    Next area
    XlC_ReadingOrderOf = mode
End Function

' Worksheet.StandardWidth in Excel's characters: the width of the columns no
' file or macro sized, read off the sheet's last column (the engine read 1/100
' mm, and refused a new one as read-only). A new standard width goes to every
' column of the old one, as Excel's goes to the columns without a width of
' their own: each up to 256 columns past the used ones, the rest at once.
Private Function XlC_StandardWidthOf(sheet)
    If TypeName(sheet) <> "Worksheet" Then
        XlC_StandardWidthOf = sheet.StandardWidth
        Exit Function
    End If
    XlC_StandardWidthOf = XlC_ColumnWidthOf(sheet.Columns(sheet.Columns.Count))
End Function

' Worksheet.StandardHeight: the height of the sheet's rows standing at its
' standard, as its last row does.
Private Function XlC_StandardHeightOf(sheet)
    If TypeName(sheet) <> "Worksheet" Then
        XlC_StandardHeightOf = sheet.StandardHeight
        Exit Function
    End If
    XlC_StandardHeightOf = sheet.Rows(sheet.Rows.Count).RowHeight
End Function

Private Sub XlC_SetStandardWidth(sheet, value)
    Dim uno, columns, column, i As Long, last As Long, standard As Long, hundredths As Long
    If TypeName(sheet) <> "Worksheet" Then
        sheet.StandardWidth = value
        Exit Sub
    End If
    If value <= 0 Or value > 255 Then Err.Raise 1004, , "Unable to set the StandardWidth property of the Worksheet class"
    hundredths = CLng(XlC_PixelsOfCharacters(value) * 15 * 127 / 72)
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    columns = uno.Columns
    standard = XlC_ColumnPixels(columns.getByIndex(columns.Count - 1))
    last = XlC_UsedEnd(uno).EndColumn + 256
    If last > columns.Count - 1 Then last = columns.Count - 1
    For i = 0 To last
        column = columns.getByIndex(i)
        If XlC_ColumnPixels(column) = standard Then column.Width = hundredths
    Next i
    If last < columns.Count - 1 Then uno.getCellRangeByPosition(last + 1, 0, columns.Count - 1, 0).Columns.Width = hundredths
End Sub

' Range.Orientation: degrees from -90 to 90 as well as xlHorizontal, xlUpward,
' xlDownward and xlVertical (stacked letters); the engine took only the
' constants. Other objects' Orientation (a pivot field's, a page's) is theirs.
Private Sub XlC_SetOrientation(target, value)
    Dim area, uno, angle As Long
    XlC_Formatted target, "Range", "Orientation"
    If TypeName(target) <> "Range" Then
        target.Orientation = value
        Exit Sub
    End If
    Select Case value
        Case -4128: angle = 0
        Case -4171: angle = 90
        Case -4170: angle = -90
        Case -4166: angle = 0
        Case Else
            If value < -90 Or value > 90 Then Err.Raise 1004, , "Range.Orientation " & value & " is not between -90 and 90 degrees"
            angle = value
    End Select
    For Each area In target.Areas
        uno = XlC_Uno(area)
        If value = -4166 Then
            uno.Orientation = com.sun.star.table.CellOrientation.STACKED
        Else
            uno.Orientation = com.sun.star.table.CellOrientation.STANDARD
            uno.RotateAngle = ((angle + 360) Mod 360) * 100
        End If
    Next area
End Sub

' Range.Orientation (read): the angle in degrees; xlHorizontal, xlUpward and
' xlDownward for 0, 90 and -90, xlVertical for stacked letters (the engine read
' only its own constants). Other objects' Orientation is theirs.
Private Function XlC_OrientationOf(target)
    Dim cell
    If TypeName(target) <> "Range" Then
        XlC_OrientationOf = target.Orientation
        Exit Function
    End If
    cell = XlC_Uno(target.Areas(1)).getCellByPosition(0, 0)
    If cell.Orientation = com.sun.star.table.CellOrientation.STACKED Then
        XlC_OrientationOf = -4166
        Exit Function
    End If
    XlC_OrientationOf = XlC_OrientationOfRotation(cell.RotateAngle)
End Function

' An angle of the engine's (hundredths of a degree, counterclockwise) as
' Excel's Orientation: xlHorizontal, xlUpward, xlDownward or degrees.
Private Function XlC_OrientationOfRotation(rotation As Long) As Long
    Dim degrees As Long
    degrees = rotation \ 100
    If degrees > 180 Then degrees = degrees - 360
    Select Case degrees
        Case 0: XlC_OrientationOfRotation = -4128
        Case 90: XlC_OrientationOfRotation = -4171
        Case -90: XlC_OrientationOfRotation = -4170
        Case Else: XlC_OrientationOfRotation = degrees
    End Select
End Function

' Outline.ShowLevels RowLevels, ColumnLevels: rows and columns of deeper
' outline levels hidden; the engine's own did nothing.
Private Sub XlC_ShowLevels(sheet, rowLevels, columnLevels)
    Dim uno
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    If Not IsEmpty(rowLevels) Then uno.showLevel(CInt(rowLevels) - 1, com.sun.star.table.TableOrientation.ROWS)
    If Not IsEmpty(columnLevels) Then uno.showLevel(CInt(columnLevels) - 1, com.sun.star.table.TableOrientation.COLUMNS)
End Sub

' Range.Copy with no destination: the copy, and the range for PasteSpecial.
' The engine's copy selects the cells (on their sheet); Excel's leaves the
' selection, which later steps of a macro, and the user after it, rely on.
Private Sub XlC_CopyRange(source)
    Dim view, selected
    If TypeName(source) = "Range" Then Set XlC_Copied = source Else Set XlC_Copied = Nothing
    XlC_CutPending = False: XlC_CopyModeEnded = False
    view = ThisComponent.CurrentController
    selected = view.getSelection()
    source.Copy
    view.select(selected)
End Sub

' Range.Cut with no destination: the engine's, remembered for a later paste.
Private Sub XlC_CutRange(source)
    Set XlC_Copied = Nothing
    XlC_CutPending = True: XlC_CopyModeEnded = False
    source.Cut
End Sub

' Application.CutCopyMode = False.
Private Sub XlC_EndCopyMode()
    Set XlC_Copied = Nothing
    XlC_CutPending = False: XlC_CopyModeEnded = True
    Application.CutCopyMode = False
End Sub

' Worksheet.Paste [Destination]: a copied range onto a destination is pasted
' as PasteSpecial pastes everything (whole rows within the columns in use: the
' engine's paste took some 90 ms a row); cut cells are moved by the engine,
' which ends the cut. The active sheet stays the active one (the engine's
' paste made the destination's sheet active, so that the macro's unqualified
' cells were then that sheet's). Nothing copied fails as in Excel.
Private Sub XlC_SheetPaste(sheet, destination)
    Dim activeBook As String, activeSheetName As String
    If TypeName(sheet) <> "Worksheet" Then
        XlC_EnginePaste sheet, destination
        Exit Sub
    End If
    If XlC_CopyModeEnded Then Err.Raise 1004, , "Paste method of Worksheet class failed"
    ' IsEmpty of a range reads its value: whether one was given is IsObject.
    If Not XlC_Copied Is Nothing And IsObject(destination) Then
        XlC_PasteSpecial destination, -4104, Empty, Empty, Empty
        Exit Sub
    End If
    activeBook = ActiveWorkbook.Name
    activeSheetName = ActiveSheet.Name
    XlC_EnginePaste sheet, destination
    If XlC_CutPending Then XlC_CutPending = False: XlC_CopyModeEnded = True
    If ActiveWorkbook.Name <> activeBook Then Workbooks(activeBook).Activate
    If ActiveSheet.Name <> activeSheetName Then ActiveWorkbook.Sheets(activeSheetName).Activate
End Sub

' The engine's Paste, at the destination given (by name: it pasted a
' destination given by position at the selection).
Private Sub XlC_EnginePaste(sheet, destination)
    If IsObject(destination) Then
        sheet.Paste Destination:=destination
    Else
        sheet.Paste
    End If
End Sub

' Range.Merge [Across]: each area, or each row of it apart when Across is True
' (the engine merged nothing), keeping the upper-left value.
Private Sub XlC_Merge(target, across)
    Dim area, r As Long
    XlC_Formatted target, "Range", "Merge"
    For Each area In target.Areas
        If CBool(across) Then
            For r = 1 To area.Rows.Count
                XlC_MergeKeepingFirst area.Rows(r)
            Next r
        Else
            XlC_MergeKeepingFirst area
        End If
    Next area
End Sub

' Excel keeps only the upper-left value of the cells it merges (the engine kept
' the others hidden in the merged cell, where formulas over them still read them).
Private Sub XlC_MergeKeepingFirst(block)
    If block.Columns.Count > 1 Then block.Cells(1, 2).Resize(1, block.Columns.Count - 1).ClearContents
    If block.Rows.Count > 1 Then block.Cells(2, 1).Resize(block.Rows.Count - 1, block.Columns.Count).ClearContents
    block.Merge
End Sub

' For Each over a range's Rows, Columns, Cells, EntireRow or EntireColumn:
' every area's, as in Excel (the engine went through the first area's cells
' and columns only, and its walk over the rows of several areas ended it). One
' area's are the engine's.
Private Function XlC_EachOf(target, part As String)
    Dim all As New Collection, area, item, parts
    If TypeName(target) = "Range" Then
        If target.Areas.Count > 1 Then
            For Each area In target.Areas
                Set parts = XlC_PartOf(area, part)
                For Each item In parts
                    all.Add item
                Next item
            Next area
            Set XlC_EachOf = all
            Exit Function
        End If
    End If
    Set XlC_EachOf = XlC_PartOf(target, part)
End Function

Private Function XlC_PartOf(target, part As String)
    Select Case part
        Case "Rows": Set XlC_PartOf = target.Rows
        Case "Columns": Set XlC_PartOf = target.Columns
        Case "EntireRow": Set XlC_PartOf = target.EntireRow
        Case "EntireColumn": Set XlC_PartOf = target.EntireColumn
        Case Else: Set XlC_PartOf = target.Cells
    End Select
End Function

' Range.MergeCells (read): True when every cell stands in a merged area, Null
' when only some do, as in Excel. The engine read Null for a range made of
' several merged areas and, for a range cutting through one, a Nothing that
' failed the statement reading it. Its answer stands for a range in one area
' or with none; otherwise the cells are walked merge by merge up to the first
' that stands in none.
Private Function XlC_MergeCellsOf(target) As Variant
    Dim merged, area, cells, r As Long, col As Long
    merged = target.MergeCells
    If Not IsNull(merged) Then
        XlC_MergeCellsOf = merged
        Exit Function
    End If
    XlC_MergeCellsOf = Null
    For Each area In target.Areas
        For r = 1 To area.Rows.Count
            col = 1
            Do While col <= area.Columns.Count
                Set cells = area.Cells(r, col).MergeArea
                If cells.Count = 1 Then Exit Function
                col = cells.Column + cells.Columns.Count - area.Column + 1
            Loop
        Next r
    Next area
    XlC_MergeCellsOf = True
End Function

' Range.SpecialCells(xlCellTypeConstants or xlCellTypeFormulas, values): the
' cells of constants, or of formulas, whose values are of the kinds asked
' (xlNumbers, xlTextValues, xlLogical, xlErrors; all when none is given), as in
' Excel: a single cell stands for the sheet's used range, and no cell found is
' error 1004. The engine counted formulas among the constants, took constants
' of every kind whatever was asked, and left text formulas out of the formulas.
' Logical values are the engine's numbers shown TRUE or FALSE: the cells of
' one format at a time are asked for, numbers or logicals by their format.
' Also the last cell of the used range, and the cells of a data validation or a
' conditional format (whose settings are kept with the cells' formats), which
' the engine failed on.
Private Function XlC_SpecialCells(target, kind, Optional values)
    Dim wanted As Long, scope, found, area
    Select Case kind
    Case xlCellTypeConstants, xlCellTypeFormulas, xlCellTypeAllValidation, xlCellTypeAllFormatConditions
    Case xlCellTypeLastCell
        Set scope = target.Worksheet.UsedRange
        Set XlC_SpecialCells = scope.Cells(scope.Rows.Count, scope.Columns.Count)
        Exit Function
    Case Else
        If IsMissing(values) Then Set XlC_SpecialCells = target.SpecialCells(kind) Else Set XlC_SpecialCells = target.SpecialCells(kind, values)
        ' The engine gave Nothing where no cell is of the kind, which the macro's next step failed on with 91.
        If XlC_SpecialCells Is Nothing Then Err.Raise 1004, , "No cells were found."
        Exit Function
    End Select
    wanted = xlNumbers + xlTextValues + xlLogical + xlErrors
    If Not IsMissing(values) Then wanted = values
    Set scope = target
    If target.Areas.Count = 1 And target.Rows.Count = 1 And target.Columns.Count = 1 Then Set scope = target.Worksheet.UsedRange
    found = ThisComponent.createInstance("com.sun.star.sheet.SheetCellRanges")
    For Each area In scope.Areas
        If kind = xlCellTypeAllFormatConditions Then
            XlC_AddFormatConditionCells found, XlC_Uno(area)
        Else
            XlC_AddCellsOfKind found, XlC_Uno(area), kind, wanted
        End If
    Next area
    If found.getCount() = 0 Then Err.Raise 1004, , "No cells were found."
    Set XlC_SpecialCells = target.Worksheet.Range(XlC_AddressesText(found.getRangeAddresses()))
End Function

' The cells of `uno` (one range) of a validation, or of constants or formulas
' whose values are of the kinds wanted, one format group at a time.
Private Sub XlC_AddCellsOfKind(found, uno, kind, wanted As Long)
    Dim groups, group, i As Long, flags As Long, logical As Boolean
    groups = uno.getUniqueCellFormatRanges()
    For i = 0 To groups.getCount() - 1
        group = groups.getByIndex(i)
        logical = ThisComponent.NumberFormats.getByKey(group.NumberFormat).Type = com.sun.star.util.NumberFormat.LOGICAL
        flags = 0
        If kind = xlCellTypeAllValidation Then
            If group.Validation.Type <> com.sun.star.sheet.ValidationType.ANY Then found.addRangeAddresses(group.getRangeAddresses(), True)
        ElseIf kind = xlCellTypeConstants Then
            If (wanted And IIf(logical, xlLogical, xlNumbers)) <> 0 Then flags = com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.DATETIME
            If (wanted And xlTextValues) <> 0 Then flags = flags + com.sun.star.sheet.CellFlags.STRING
            If flags <> 0 Then found.addRangeAddresses(group.queryContentCells(flags).getRangeAddresses(), True)
        Else
            If (wanted And IIf(logical, xlLogical, xlNumbers)) <> 0 Then flags = com.sun.star.sheet.FormulaResult.VALUE
            If (wanted And xlTextValues) <> 0 Then flags = flags + com.sun.star.sheet.FormulaResult.STRING
            If (wanted And xlErrors) <> 0 Then flags = flags + com.sun.star.sheet.FormulaResult.ERROR
            If flags <> 0 Then found.addRangeAddresses(group.queryFormulaCells(flags).getRangeAddresses(), True)
        End If
    Next i
End Sub

' The cells of `uno` (one range) that a conditional format of its sheet covers.
Private Sub XlC_AddFormatConditionCells(found, uno)
    Dim all, i As Long, covered, j As Long
    all = uno.Spreadsheet.ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        covered = all(i).Range.getRangeAddresses()
        For j = 0 To UBound(covered)
            found.addRangeAddresses(uno.queryIntersection(covered(j)).getRangeAddresses(), True)
        Next j
    Next i
End Sub

' Cell range addresses of one sheet as Excel's text ("A1:B2,D4").
Private Function XlC_AddressesText(addresses) As String
    Dim i As Long, a, text As String
    For i = 0 To UBound(addresses)
        a = addresses(i)
        If i > 0 Then text = text & ","
        text = text & XlC_ColumnName(a.StartColumn) & (a.StartRow + 1)
        If a.EndColumn > a.StartColumn Or a.EndRow > a.StartRow Then text = text & ":" & XlC_ColumnName(a.EndColumn) & (a.EndRow + 1)
    Next i
    XlC_AddressesText = text
End Function

' The letters of a column counted from 0 ("A", …, "Z", "AA", …).
Private Function XlC_ColumnName(ByVal column As Long) As String
    Do
        XlC_ColumnName = Chr(65 + column Mod 26) & XlC_ColumnName
        column = column \ 26 - 1
    Loop While column >= 0
End Function

' Range.Copy Destination: a destination that is a multiple of the range in
' both directions takes it as often as it fits, as in Excel (the engine
' filled only its first cells: a formula copied down a column stood in one
' cell); what stands filled is copied on, doubling each time. Whole rows
' are copied within the columns in use (XlC_RowsMovedInPart), a range
' onto another workbook by way of the clipboard (XlC_CopyAcrossBooks).
' Another destination, or a sheet's Copy Before, is the engine's.
Private Sub XlC_CopyTo(source, destination)
    Dim rows As Long, columns As Long, filled As Long, n As Long, corner
    If TypeName(source) <> "Range" Or TypeName(destination) <> "Range" Then
        source.Copy destination
        Exit Sub
    End If
    If source.Areas.Count > 1 And destination.Areas.Count = 1 Then
        If XlC_CopiedAreas(source, destination) Then Exit Sub
    End If
    If XlC_BookOf(source) <> XlC_BookOf(destination) Then
        XlC_CopyAcrossBooks source, destination.Cells(1, 1)
        If source.Areas.Count = 1 And destination.Areas.Count = 1 And destination.Cells.Count > 1 Then
            XlC_CopyTo destination.Cells(1, 1).Resize(source.Rows.Count, source.Columns.Count), destination
        End If
        Exit Sub
    End If
    If XlC_RowsMovedInPart(source, destination, False, Empty) Then Exit Sub
    rows = source.Rows.Count: columns = source.Columns.Count
    If source.Areas.Count > 1 Or destination.Areas.Count > 1 Or destination.Rows.Count Mod rows <> 0 Or destination.Columns.Count Mod columns <> 0 Then
        source.Copy destination
        Exit Sub
    End If
    Set corner = destination.Cells(1, 1)
    source.Copy corner
    filled = rows
    Do While filled < destination.Rows.Count
        n = filled
        If n > destination.Rows.Count - filled Then n = destination.Rows.Count - filled
        corner.Resize(n, columns).Copy corner.Offset(filled, 0)
        filled = filled + n
    Loop
    filled = columns
    Do While filled < destination.Columns.Count
        n = filled
        If n > destination.Columns.Count - filled Then n = destination.Columns.Count - filled
        corner.Resize(destination.Rows.Count, n).Copy corner.Offset(0, filled)
        filled = filled + n
    Loop
End Sub

' Range.Cut Destination onto another workbook: the cells are copied there
' and cleared where they were, as Excel moves them (the engine moved the
' destination workbook's own cells found at the source's address).
Private Sub XlC_CutTo(source, destination)
    If TypeName(source) = "Range" And TypeName(destination) = "Range" Then
        If XlC_BookOf(source) <> XlC_BookOf(destination) Then
            XlC_CopyAcrossBooks source, destination.Cells(1, 1)
            source.Clear
            Exit Sub
        End If
        If XlC_RowsMovedInPart(source, destination, True, Empty) Then Exit Sub
    End If
    source.Cut destination
End Sub

' A copy onto another workbook goes by way of the clipboard: the engine's
' copy works within one workbook, where it copied the destination
' workbook's own cells found at the source's address. Both workbooks keep
' their selection, as in Excel.
Private Sub XlC_CopyAcrossBooks(source, corner)
    Dim fromView, toView, fromSelected, toSelected
    fromView = XlC_DocumentOf(source).getCurrentController()
    toView = XlC_DocumentOf(corner).getCurrentController()
    fromSelected = fromView.getSelection()
    toSelected = toView.getSelection()
    source.Copy
    corner.PasteSpecial
    fromView.select(fromSelected)
    toView.select(toSelected)
End Sub

' Whole rows copied, cut or pasted onto whole rows or onto a cell of the
' first column (`Rows(i).Copy Destination:=ws2.Rows(n)`, as macros copy or
' move the rows that match) go as far as the columns either sheet uses: the
' engine's copy of whole rows took some 60 to 90 ms a row and left every
' column of the destination allocated, so that its later copies took ten
' times as long. The number of those columns; 0 where rows carry a format
' past them (a row made bold or given a style as a whole), here or where they
' go, which are the engine's to copy.
Private Function XlC_RowsInPart(source, destination) As Long
    Dim fromSheet, toSheet, rows As Long, columns As Long, other As Long
    rows = source.Rows.Count
    If source.Columns.Count <> source.Worksheet.Columns.Count Or destination.Column <> 1 Then Exit Function
    If destination.Cells.Count > 1 And (destination.Rows.Count <> rows Or destination.Columns.Count <> source.Columns.Count) Then Exit Function
    fromSheet = XlC_Uno(source).getSpreadsheet()
    toSheet = XlC_Uno(destination).getSpreadsheet()
    columns = XlC_UsedEnd(fromSheet).EndColumn + 1
    other = XlC_UsedEnd(toSheet).EndColumn + 1
    If other > columns Then columns = other
    If columns >= fromSheet.getColumns().getCount() Then Exit Function
    If Not XlC_PlainFrom(fromSheet, columns, source.Row - 1, rows) Then Exit Function
    If Not XlC_PlainFrom(toSheet, columns, destination.Row - 1, rows) Then Exit Function
    XlC_RowsInPart = columns
End Function

' The heights of `rows` rows from `fromRow` (0-based) onto those from `toRow`,
' as the engine's copy of whole rows gives them.
Private Sub XlC_CopyRowHeights(fromSheet, fromRow As Long, toSheet, toRow As Long, rows As Long)
    Dim r As Long, rowFrom, rowTo
    For r = 0 To rows - 1
        rowFrom = fromSheet.getRows().getByIndex(fromRow + r)
        rowTo = toSheet.getRows().getByIndex(toRow + r)
        If rowFrom.OptimalHeight Then
            If Not rowTo.OptimalHeight Then rowTo.OptimalHeight = True
        Else
            rowTo.Height = rowFrom.Height
        End If
    Next r
End Sub

' Whole rows copied, cut (`cut`) or pasted (`kind`, a PasteSpecial kind with
' the rows copied before) within the columns in use; False where
' XlC_RowsInPart leaves them to the engine. A cut range follows its cells,
' so the rows are taken before. A paste copies the part and, afterwards, the
' whole rows again for any later paste.
Private Function XlC_RowsMovedInPart(source, destination, cut As Boolean, kind) As Boolean
    Dim columns As Long, rows As Long, fromSheet, toSheet, fromRow As Long, toRow As Long, whole
    If source.Areas.Count > 1 Or destination.Areas.Count > 1 Then Exit Function
    columns = XlC_RowsInPart(source, destination)
    If columns = 0 Then Exit Function
    rows = source.Rows.Count
    fromSheet = XlC_Uno(source).getSpreadsheet(): fromRow = source.Row - 1
    toSheet = XlC_Uno(destination).getSpreadsheet(): toRow = destination.Row - 1
    If cut Then
        source.Resize(rows, columns).Cut destination.Cells(1, 1)
    ElseIf IsEmpty(kind) Then
        source.Resize(rows, columns).Copy destination.Cells(1, 1)
    Else
        ' The source may be XlC_Copied itself, which the copy of the part replaces.
        Set whole = source
        XlC_CopyRange whole.Resize(rows, columns)
        destination.Cells(1, 1).PasteSpecial Paste:=kind
        XlC_CopyRange whole
        If destination.Worksheet.Name = ActiveSheet.Name And XlC_BookOf(destination) = ActiveWorkbook.Name Then destination.Resize(rows).EntireRow.Select
    End If
    XlC_CopyRowHeights fromSheet, fromRow, toSheet, toRow, rows
    XlC_RowsMovedInPart = True
End Function

' Whether the rows carry no format from the column on: one format over all
' of it, with no cell style but the default and nothing set on its cells.
Private Function XlC_PlainFrom(sheet, column As Long, row As Long, rows As Long) As Boolean
    Dim cell, name
    If sheet.getCellRangeByPosition(column, row, sheet.getColumns().getCount() - 1, row + rows - 1).getCellFormatRanges().getCount() <> 1 Then Exit Function
    cell = sheet.getCellByPosition(column, row)
    ' The default style reads "" (its state reads set wherever the column was ever used).
    If cell.CellStyle <> "" And cell.CellStyle <> "Default" Then Exit Function
    For Each name In Array("CellBackColor", "IsCellBackgroundTransparent", "CharColor", "CharWeight", "CharPosture", _
            "CharHeight", "CharFontName", "CharUnderline", "CharStrikeout", "NumberFormat", "HoriJustify", "VertJustify", _
            "IsTextWrapped", "ShrinkToFit", "RotateAngle", "ParaIndent", "TopBorder", "BottomBorder", "LeftBorder", _
            "RightBorder", "DiagonalTLBR", "DiagonalBLTR", "CellProtection", "ConditionalFormat", "Validation")
        If cell.getPropertyState(name) = com.sun.star.beans.PropertyState.DIRECT_VALUE Then Exit Function
    Next name
    XlC_PlainFrom = True
End Function

' A copy of several areas (a union, special cells): areas of the same columns
' are pasted one under another, of the same rows side by side, in the sheet's
' order, as Excel pastes them (the engine refused any: "That command cannot be
' used on multiple selections"). False for other areas, which Excel refuses too.
Private Function XlC_CopiedAreas(source, destination) As Boolean
    Dim areas(), n As Long, i As Long, j As Long, sameColumns As Boolean, sameRows As Boolean, swap, at As Long
    n = source.Areas.Count
    ReDim areas(1 To n)
    sameColumns = True: sameRows = True
    For i = 1 To n
        Set areas(i) = source.Areas(i)
        If areas(i).Column <> areas(1).Column Or areas(i).Columns.Count <> areas(1).Columns.Count Then sameColumns = False
        If areas(i).Row <> areas(1).Row Or areas(i).Rows.Count <> areas(1).Rows.Count Then sameRows = False
    Next i
    If Not sameColumns And Not sameRows Then Exit Function
    For i = 2 To n
        For j = i To 2 Step -1
            If IIf(sameColumns, areas(j).Row < areas(j - 1).Row, areas(j).Column < areas(j - 1).Column) Then
                Set swap = areas(j): Set areas(j) = areas(j - 1): Set areas(j - 1) = swap
            End If
        Next j
    Next i
    For i = 1 To n
        If sameColumns Then
            XlC_CopyTo areas(i), destination.Cells(1, 1).Offset(at, 0)
            at = at + areas(i).Rows.Count
        Else
            XlC_CopyTo areas(i), destination.Cells(1, 1).Offset(0, at)
            at = at + areas(i).Columns.Count
        End If
    Next i
    XlC_CopiedAreas = True
End Function

' Range.PasteSpecial: xlPasteFormulas (-4123) pastes the copied formulas and
' constants, xlPasteValuesAndNumberFormats (12) the values and the number
' formats, as Excel does; other kinds, and these with an operation, blanks
' skipped or transposed, are the engine's.
Private Sub XlC_PasteSpecial(target, paste, operation, skipBlanks, transpose)
    Dim activeBook As String, activeSheetName As String
    If XlC_CutPending Or XlC_CopyModeEnded Then Err.Raise 1004, , "PasteSpecial method of Range class failed"
    activeBook = ActiveWorkbook.Name
    activeSheetName = ActiveSheet.Name
    XlC_PasteSpecialOnto target, paste, operation, skipBlanks, transpose
    ' The engine's paste made the target's sheet the active one, so that the
    ' macro's unqualified cells were then that sheet's; Excel's leaves it.
    If ActiveWorkbook.Name <> activeBook Then Workbooks(activeBook).Activate
    If ActiveSheet.Name <> activeSheetName Then ActiveWorkbook.Sheets(activeSheetName).Activate
End Sub

Private Sub XlC_PasteSpecialOnto(target, paste, operation, skipBlanks, transpose)
    Dim plain As Boolean, copied, destination, extent, used, r As Long, c As Long, rows As Long, columns As Long, formulas
    Dim kind, op, skip, across
    plain = IsEmpty(operation) And IsEmpty(skipBlanks) And IsEmpty(transpose)
    ' xlPasteColumnWidths: the engine's paste pasted nothing.
    If plain And Not XlC_Copied Is Nothing And paste = 8 Then
        For c = 1 To XlC_Copied.Columns.Count
            XlC_Uno(target.Cells(1, c)).getColumns().getByIndex(0).Width = XlC_Uno(XlC_Copied.Cells(1, c)).getColumns().getByIndex(0).Width
        Next c
        Exit Sub
    End If
    If plain And Not XlC_Copied Is Nothing And (paste = -4123 Or paste = 12) Then
        rows = XlC_Copied.Rows.Count: columns = XlC_Copied.Columns.Count
        ' A target that is a multiple of the copy takes it as often as it fits.
        If target.Rows.Count Mod rows = 0 And target.Columns.Count Mod columns = 0 Then
            extent = Array(target.Rows.Count, target.Columns.Count)
        Else
            extent = Array(rows, columns)
        End If
        ' Whole rows or columns as far as they are used.
        used = XlC_ExtentInUse(XlC_Copied, target)
        If extent(0) = rows Then extent(0) = used(0)
        If extent(1) = columns Then extent(1) = used(1)
        If used(0) = rows And used(1) = columns Then Set copied = XlC_Copied Else Set copied = XlC_Copied.Resize(used(0), used(1))
        If extent(0) = target.Rows.Count And extent(1) = target.Columns.Count Then
            Set destination = target
        Else
            Set destination = target.Cells(1, 1).Resize(extent(0), extent(1))
        End If
        rows = used(0): columns = used(1)
        If paste = -4123 And rows * columns = 1 Then
            destination.FormulaR1C1 = copied.FormulaR1C1
        ElseIf paste = -4123 Then
            formulas = copied.FormulaR1C1
            For r = 1 To destination.Rows.Count Step rows
                For c = 1 To destination.Columns.Count Step columns
                    destination.Cells(r, c).Resize(rows, columns).FormulaR1C1 = formulas
                Next c
            Next r
        Else
            If Not XlC_PastedValues(target) Then target.PasteSpecial Paste:=-4163
            For c = 1 To destination.Columns.Count
                XlC_CopyNumberFormats copied.Columns((c - 1) Mod columns + 1), destination.Columns(c)
            Next c
        End If
        Exit Sub
    End If
    If plain And Not XlC_Copied Is Nothing And paste = -4163 Then
        If XlC_PastedValues(target) Then Exit Sub
    End If
    ' Locals: a parameter given the literal Empty cannot be assigned.
    kind = -4104: op = -4142: skip = False: across = False
    If Not IsEmpty(paste) Then kind = paste
    If Not IsEmpty(operation) Then op = operation
    If Not IsEmpty(skipBlanks) Then skip = skipBlanks
    If Not IsEmpty(transpose) Then across = transpose
    If plain Then
        If (kind = -4104 Or kind = -4122) And Not XlC_Copied Is Nothing Then
            If XlC_BookOf(XlC_Copied) = XlC_BookOf(target) Then
                If XlC_RowsMovedInPart(XlC_Copied, target, False, kind) Then Exit Sub
            End If
        End If
        target.PasteSpecial Paste:=kind
        Exit Sub
    End If
    If op <> -4142 And Not XlC_Copied Is Nothing Then
        XlC_PasteOperation target, kind, op, skip, across
    Else
        target.PasteSpecial kind, op, skip, across
    End If
End Sub

' The rows and columns of whole rows (or columns) that hold anything, on
' their sheet or on the one they go to, as Array(rows, columns): past the
' columns (rows) either sheet uses both are empty, so copying values,
' formulas or number formats stops there. Any other range's own rows and
' columns.
Private Function XlC_ExtentInUse(source, target)
    Dim rows As Long, columns As Long, other As Long
    rows = source.Rows.Count: columns = source.Columns.Count
    If source.Areas.Count = 1 And target.Areas.Count = 1 Then
        If columns = source.Worksheet.Columns.Count Then
            columns = XlC_UsedEnd(XlC_Uno(source).getSpreadsheet()).EndColumn + 1
            other = XlC_UsedEnd(XlC_Uno(target).getSpreadsheet()).EndColumn + 1
            If other > columns Then columns = other
        End If
        If rows = source.Worksheet.Rows.Count Then
            rows = XlC_UsedEnd(XlC_Uno(source).getSpreadsheet()).EndRow + 1
            other = XlC_UsedEnd(XlC_Uno(target).getSpreadsheet()).EndRow + 1
            If other > rows Then rows = other
        End If
    End If
    XlC_ExtentInUse = Array(rows, columns)
End Function

' PasteSpecial xlPasteValues: the copied cells' values written at once, as
' often as they fit a target that is a multiple of them, else at its corner;
' whole rows (or columns) as far as either sheet uses them. The engine's paste
' took some 25 ms, of whole rows 90 ms. What is pasted on the active sheet
' is selected, as Excel selects it.
' False, for the engine's paste, where a copied cell holds an error (which
' the values read as empty) or the target's sheet is protected.
Private Function XlC_PastedValues(target) As Boolean
    Dim rows As Long, columns As Long, toRows As Long, toColumns As Long, values, block, r As Long, c As Long
    Dim used
    If XlC_Copied.Areas.Count > 1 Or target.Areas.Count > 1 Then Exit Function
    If XlC_SheetsProtected() Then Exit Function
    rows = XlC_Copied.Rows.Count: columns = XlC_Copied.Columns.Count
    toRows = rows: toColumns = columns
    If target.Rows.Count Mod rows = 0 And target.Columns.Count Mod columns = 0 Then toRows = target.Rows.Count: toColumns = target.Columns.Count
    used = XlC_ExtentInUse(XlC_Copied, target)
    If toRows = rows Then toRows = used(0)
    If toColumns = columns Then toColumns = used(1)
    rows = used(0): columns = used(1)
    block = XlC_Uno(XlC_Copied.Cells(1, 1).Resize(rows, columns))
    If block.queryFormulaCells(com.sun.star.sheet.FormulaResult.ERROR).getCount() > 0 Then Exit Function
    values = block.getDataArray()
    For r = 1 To toRows Step rows
        For c = 1 To toColumns Step columns
            XlC_Uno(target.Cells(r, c).Resize(rows, columns)).setDataArray(values)
        Next c
    Next r
    If target.Worksheet.Name = ActiveSheet.Name And XlC_BookOf(target) = ActiveWorkbook.Name Then target.Cells(1, 1).Resize(toRows, toColumns).Select
    XlC_PastedValues = True
End Function

' An operation pasted where cells are empty: the engine crashed when all of
' them were, or any of them in a transposed paste. Excel takes an empty cell
' for 0, so each is given 0 for the paste; afterwards it is empty again where
' what came onto it was empty, and holds the text where that was text.
Private Sub XlC_PasteOperation(target, kind, op, skip, across)
    ' Two one-cell arrays: the engine shares an array between the variables it is assigned to.
    Dim area, values, source, one(1 To 1, 1 To 1), other(1 To 1, 1 To 1), filled As New Collection, pasted As New Collection
    Dim cell, r As Long, c As Long, rows As Long, columns As Long, i As Long
    rows = XlC_Copied.Rows.Count: columns = XlC_Copied.Columns.Count
    If target.Cells.Count > 1 Then
        Set area = target
    ElseIf across Then
        Set area = target.Cells(1, 1).Resize(columns, rows)
    Else
        Set area = target.Cells(1, 1).Resize(rows, columns)
    End If
    values = area.Value
    If Not IsArray(values) Then one(1, 1) = values: values = one
    source = XlC_Copied.Value
    If Not IsArray(source) Then other(1, 1) = source: source = other
    For r = 1 To area.Rows.Count
        For c = 1 To area.Columns.Count
            If IsEmpty(values(r, c)) Then
                Set cell = area.Cells(r, c)
                cell.Value = 0
                filled.Add cell
                If across Then
                    pasted.Add source((c - 1) Mod rows + 1, (r - 1) Mod columns + 1)
                Else
                    pasted.Add source((r - 1) Mod rows + 1, (c - 1) Mod columns + 1)
                End If
            End If
        Next c
    Next r
    target.PasteSpecial kind, op, skip, across
    For i = 1 To filled.Count
        If IsEmpty(pasted(i)) Then
            filled(i).ClearContents
        ElseIf VarType(pasted(i)) = vbString Then
            filled(i).Value = pasted(i)
        End If
    Next i
End Sub

' The number formats of a column of cells onto a column as long or a multiple
' as long: at once where they are one.
Private Sub XlC_CopyNumberFormats(source, destination)
    Dim r As Long
    If Not IsNull(source.NumberFormat) Then
        destination.NumberFormat = source.NumberFormat
        Exit Sub
    End If
    For r = 1 To destination.Rows.Count
        destination.Cells(r, 1).NumberFormat = source.Cells((r - 1) Mod source.Rows.Count + 1, 1).NumberFormat
    Next r
End Sub

' Window.DisplayGridlines, DisplayHeadings, DisplayZeros and DisplayFormulas:
' the view's as the engine sets them, and a note for the save, which writes the
' active sheet's own (showGridLines, showRowColHeaders, showZeros,
' showFormulas): the engine saved every sheet's grid as it was, and its
' headings, zeros and formulas, one setting for all sheets, on every sheet.
Private Sub XlC_SetViewFlag(window, flag As String, shown)
    Select Case flag
        Case "Gridlines": window.DisplayGridlines = shown
        Case "Headings": window.DisplayHeadings = shown
        ' The engine's window has neither DisplayZeros nor DisplayFormulas: its view's settings.
        Case "Formulas": ThisComponent.getCurrentController().ShowFormulas = CBool(shown)
        Case Else: ThisComponent.getCurrentController().ShowZeroValues = CBool(shown)
    End Select
    XlC_Note "Orv" & flag & ":" & ThisComponent.getCurrentController().getActiveSheet().getName(), IIf(CBool(shown), "1", "0")
End Sub

' Worksheet.Visible = xlSheetVeryHidden: the engine hides the sheet and saved
' it hidden; the note has the save write it very hidden (very_hidden_sheets.h).
Private Sub XlC_SetVeryHidden(sheet)
    XlC_NeedAnotherShown sheet
    sheet.Visible = xlSheetVeryHidden
    XlC_Note "OrvVeryHidden:" & sheet.Name, "1"
End Sub

' Any other visibility of a sheet ends its being very hidden.
Private Sub XlC_SetVisible(target, visibility)
    If TypeName(target) = "Name" Then
        XlC_SetNameVisible XlC_ScopedName(target), visibility
        Exit Sub
    End If
    If TypeName(target) = "Worksheet" And CLng(visibility) <> -1 Then XlC_NeedAnotherShown target
    target.Visible = visibility
    If TypeName(target) = "Worksheet" Then
        If XlC_NoteOf("OrvVeryHidden:" & target.Name) <> "" Then XlC_Note "OrvVeryHidden:" & target.Name, ""
    End If
End Sub

' A name hidden from the Name Manager (Name.Visible = False, Names.Add …,
' Visible:=False): the engine has no such switch; the name is noted for the
' save, which writes it hidden ("Sheet1!Local" for a sheet's own).
Private Sub XlC_SetNameVisible(name, visible)
    Dim props, key As String
    key = "OrvHiddenName:" & CStr(name)
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If CBool(visible) Then
        If props.getPropertySetInfo().hasPropertyByName(key) Then props.removeProperty(key)
    Else
        XlC_Note key, "1"
    End If
End Sub

' A name as its note is kept: a sheet's own as "Sheet1!Local" (the engine's
' Name reads "Local").
Private Function XlC_ScopedName(named) As String
    Dim owner
    Set owner = named.Parent
    If TypeName(owner) = "Worksheet" Then XlC_ScopedName = owner.Name & "!"
    XlC_ScopedName = XlC_ScopedName & named.Name
End Function

' Name.Name as Excel reads it: a sheet's own name as "Sheet1!Local", with the
' sheet's name quoted where a reference quotes it ("'My Data'!Local"); the
' Name of anything else (a variable set from a name's range) is its own.
Private Function XlC_NameOfName(named)
    Dim owner, sheetName As String
    If TypeName(named) <> "Name" Then
        XlC_NameOfName = named.Name
        Exit Function
    End If
    XlC_NameOfName = named.Name
    Set owner = named.Parent
    If TypeName(owner) <> "Worksheet" Then Exit Function
    sheetName = owner.Name
    If Not (sheetName Like "[A-Za-z_]*") Or (sheetName Like "*[!A-Za-z0-9_.]*") Then sheetName = "'" & Replace(sheetName, "'", "''") & "'"
    XlC_NameOfName = sheetName & "!" & XlC_NameOfName
End Function

' X.Visible of a name: False for one noted hidden; anything else's own.
Private Function XlC_VisibleOf(target)
    If TypeName(target) = "Name" Then
        XlC_VisibleOf = XlC_NoteOf("OrvHiddenName:" & XlC_ScopedName(target)) = ""
    Else
        XlC_VisibleOf = target.Visible
    End If
End Function

' Collection.Add: a key the collection holds already (keys compare without
' case) fails with 457, as in VBA; the engine raised 5.
Private Sub XlC_CollectionAdd(items, item, Optional key, Optional before, Optional after)
    Dim held As Boolean
    If XlC_Given(key) Then
        ' Reading an item by a key the collection lacks raises.
        On Error Resume Next
        held = IsObject(items(key))
        held = Err.Number = 0
        On Error GoTo 0
        If held Then Err.Raise 457, , "This key is already associated with an element of this collection"
        If XlC_Given(before) Then
            items.Add item, key, before
        ElseIf XlC_Given(after) Then
            items.Add item, key, , after
        Else
            items.Add item, key
        End If
    ElseIf XlC_Given(before) Then
        items.Add item, , before
    ElseIf XlC_Given(after) Then
        items.Add item, , , after
    Else
        items.Add item
    End If
End Sub

' A workbook keeps one sheet shown, as Excel refuses to hide the last (the
' engine's left it shown without an error).
Private Sub XlC_NeedAnotherShown(sheet)
    Dim other
    For Each other In ThisWorkbook.Sheets
        If other.Name <> sheet.Name And other.Visible = -1 Then Exit Sub
    Next other
    If sheet.Visible <> -1 Then Exit Sub
    Err.Raise 1004, , "Method 'Visible' of object '_Worksheet' failed: a workbook must keep at least one sheet shown"
End Sub

' Outline.SummaryRow and SummaryColumn, which the engine's outline lacks: the
' placement is noted for the save (outline_summary.h), "below" then "right"
' as 1 or 0; the engine shows its buttons below and right whatever is noted.
Private Sub XlC_SetOutlineSummary(outline, row As Boolean, value)
    Dim key As String, noted As String
    key = "OrvOutline:" & outline.Parent.Name
    noted = XlC_NoteOf(key)
    If Len(noted) <> 2 Then noted = "11"
    If row Then
        noted = IIf(value = 0, "0", "1") & Right(noted, 1)
    Else
        noted = Left(noted, 1) & IIf(value = -4131, "0", "1")
    End If
    XlC_Note key, noted
End Sub

' A comparison of a module with Option Compare Text, which the engine ignores:
' two texts compared without regard to case, anything else as the engine
' compares it; -1, 0 or 1.
Private Function XlC_TextCompare(a, b) As Integer
    Dim x, y
    x = XlC_ValueOf(a)
    y = XlC_ValueOf(b)
    If VarType(x) = vbString And VarType(y) = vbString Then
        XlC_TextCompare = StrComp(x, y, vbTextCompare)
    ElseIf x = y Then
        XlC_TextCompare = 0
    ElseIf x < y Then
        XlC_TextCompare = -1
    Else
        XlC_TextCompare = 1
    End If
End Function

' Split(text, delimiter, limit, vbTextCompare): the delimiter found without
' regard to case (the engine's Split ignored the comparison).
Private Function XlC_SplitText(text, Optional delimiter = " ", Optional limit = -1, Optional comparison = 0)
    Dim parts() As String, count As Long, start As Long, at As Long, s As String, d As String
    s = CStr(text)
    d = CStr(delimiter)
    If comparison <> 1 Or Len(d) = 0 Or Len(s) = 0 Then
        XlC_SplitText = Split(s, d, limit)
        Exit Function
    End If
    ReDim parts(0 To Len(s))
    start = 1
    Do While limit < 0 Or count < limit - 1
        at = InStr(start, s, d, 1)
        If at = 0 Then Exit Do
        parts(count) = Mid(s, start, at - start)
        count = count + 1
        start = at + Len(d)
    Loop
    parts(count) = Mid(s, start)
    ReDim Preserve parts(0 To count)
    XlC_SplitText = parts
End Function

' Select Case over texts under Option Compare Text: a text in small letters,
' as its Case texts are written; anything else as it is.
Private Function XlC_LowerText(value)
    Dim v
    v = XlC_ValueOf(value)
    If VarType(v) = vbString Then XlC_LowerText = LCase(v) Else XlC_LowerText = v
End Function

' Like under Option Compare Text: without regard to case.
Private Function XlC_TextLike(text, pattern) As Boolean
    XlC_TextLike = LCase(XlC_ValueOf(text)) Like LCase(pattern)
End Function

' Array(…) of a module with Option Base 1, which the layer takes out of the
' module (its own procedures count from 0): the items from index 1.
Private Function XlC_ArrayFrom1(ParamArray items())
    Dim result(), i As Long
    If UBound(items) < 0 Then
        XlC_ArrayFrom1 = Array()
        Exit Function
    End If
    ReDim result(1 To UBound(items) + 1)
    For i = 0 To UBound(items)
        If IsObject(items(i)) Then Set result(i + 1) = items(i) Else result(i + 1) = items(i)
    Next i
    XlC_ArrayFrom1 = result
End Function

' A note of the program's own in the document, for the save's repairs.
Public Sub XlC_Note(key As String, value As String)
    Dim props
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName(key) Then props.removeProperty(key)
    ' 128: a property that may be removed again
    props.addProperty(key, 128, value)
End Sub

' A note of the program's own, "" when the document has none.
Public Function XlC_NoteOf(key As String) As String
    Dim props
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName(key) Then XlC_NoteOf = props.getPropertyValue(key)
End Function

' Workbook.Protect, Unprotect and ProtectStructure: the engine's workbook has
' no protection of its own (its Protect failed with 448, a file's was lost on
' load); it is noted as the file's element, which every save writes
' (workbook_protection.h). Structure is protected unless the call says not.
Private Sub XlC_ProtectWorkbook(book, Optional password, Optional structure, Optional windows)
    Dim element As String
    XlC_NeedThisWorkbook book, "Workbook.Protect"
    element = "<workbookProtection"
    If XlC_Given(password) Then
        If CStr(password) <> "" Then element = element & " workbookPassword=""" & XlC_PasswordHash(CStr(password)) & """"
    End If
    If Not XlC_Given(structure) Then structure = True
    If CBool(structure) Then element = element & " lockStructure=""1"""
    If XlC_Given(windows) Then
        If CBool(windows) Then element = element & " lockWindows=""1"""
    End If
    XlC_Note "OrvWorkbookProtection", element & "/>"
End Sub

' Unprotect checks the password against the file's hash: the legacy one Excel
' reads and this layer writes; a SHA-512 hash of a file cannot be checked here.
Private Sub XlC_UnprotectWorkbook(book, Optional password)
    Dim element As String, hash As String, given As String, at As Long
    XlC_NeedThisWorkbook book, "Workbook.Unprotect"
    element = XlC_NoteOf("OrvWorkbookProtection")
    If element = "" Then Exit Sub
    If InStr(element, "workbookHashValue=") > 0 Then Err.Raise 1004, , "Workbook.Unprotect of a workbook whose file keeps its password as a SHA-512 hash is not supported on this engine"
    at = InStr(element, "workbookPassword=""")
    If at > 0 Then hash = Mid(element, at + 18, 4)
    If XlC_Given(password) Then given = CStr(password)
    If hash <> "" Then
        If UCase(hash) <> XlC_PasswordHash(given) Then Err.Raise 1004, , "The password you supplied is not correct. Verify that the CAPS LOCK key is off and be sure to use the correct capitalization."
    End If
    XlC_Note "OrvWorkbookProtection", ""
End Sub

' Worksheet.Unprotect: a wrong password, or none for a sheet that has one
' (nobody answers Excel's prompt for it here), fails as in Excel.
Private Sub XlC_UnprotectSheet(sheet, Optional password)
    Dim given As String
    If XlC_Given(password) Then given = CStr(password)
    On Error GoTo Refused
    sheet.Unprotect given
    Exit Sub
Refused:
    Err.Raise 1004, , "The password you supplied is not correct. Verify that the CAPS LOCK key is off and be sure to use the correct capitalization."
End Sub

Private Function XlC_ProtectStructure(book) As Boolean
    Dim element As String
    XlC_NeedThisWorkbook book, "Workbook.ProtectStructure"
    element = XlC_NoteOf("OrvWorkbookProtection")
    XlC_ProtectStructure = InStr(element, "lockStructure=""1""") > 0 Or InStr(element, "lockStructure=""true""") > 0
End Function

Private Sub XlC_NeedThisWorkbook(book, member As String)
    If book.Name <> ThisWorkbook.Name Then Err.Raise 1004, , member & " of another workbook than the one the macro runs on is not supported on this engine"
End Sub

' The 16-bit password hash of Office Open XML files (workbookPassword), as
' four hexadecimal digits.
Private Function XlC_PasswordHash(password As String) As String
    Dim hash As Long, i As Long
    For i = Len(password) To 1 Step -1
        hash = ((hash \ 16384) And 1) Or ((hash * 2) And 32767)
        hash = hash Xor AscW(Mid(password, i, 1))
    Next i
    hash = ((hash \ 16384) And 1) Or ((hash * 2) And 32767)
    hash = hash Xor Len(password) Xor 52811 ' 0xCE4B, as a Long
    XlC_PasswordHash = Right("000" & Hex(hash), 4)
End Function

' What a protected sheet still allows (Protect's Allow… arguments, as name
' and value): the engine's protection has no such choices, so they are noted
' for the save, which writes them into the sheet's protection. A protection
' without them allows none (an empty note).
Private Sub XlC_ProtectAllows(sheet, allows)
    Dim list As String, i As Long
    For i = 0 To UBound(allows) Step 2
        If CBool(allows(i + 1)) Then list = list & "," & allows(i)
    Next i
    XlC_Note "OrvProtectionAllows:" & sheet.Name, Mid(list, 2)
End Sub

' Protection.Allow…: what the sheet's Protect allowed, or its protection in
' the file, as noted; nothing on an unprotected sheet. A sheet protected
' behind the layer's back has no note.
Private Function XlC_ProtectionAllows(sheet, allow As String) As Boolean
    Dim allowed
    If Not sheet.ProtectContents Then Exit Function
    allowed = XlC_NotedAllowance(sheet, allow)
    If IsEmpty(allowed) Then Err.Raise 1004, , "Protection." & allow & " of a sheet protected by the engine's own call is not supported on this engine"
    XlC_ProtectionAllows = allowed
End Function

' Whether the sheet's protection allows `allow`, as the macro's Protect or the
' load of the file noted it; Empty without a note.
Private Function XlC_NotedAllowance(sheet, allow As String)
    Dim key As String, props
    key = "OrvProtectionAllows:" & sheet.Name
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If Not props.getPropertySetInfo().hasPropertyByName(key) Then Exit Function
    XlC_NotedAllowance = InStr("," & LCase(props.getPropertyValue(key)) & ",", "," & LCase(allow) & ",") > 0
End Function

' Sheets copied before or after a sheet, named as Excel names copies: "Sales"
' gives "Sales (2)", then "Sales (3)"; a copy of "Sales (2)" is "Sales (3)" too.
' Into another workbook a copy keeps its name where that workbook has no sheet
' of it. Each copy in the macro's workbook takes its sheet's notes.
Private Sub XlC_CopySheets(group, before, after)
    Dim book, fromBook, known As String, sources(), count As Long, i As Long, sheet, place, across As Boolean, expected As Long
    If IsEmpty(after) Then Set place = before Else Set place = after
    If TypeName(group) = "Worksheet" Then
        sources = Array(group.Name)
        Set sheet = group
    Else
        ReDim sources(group.Count - 1)
        For Each sheet In group
            sources(count) = sheet.Name
            count = count + 1
        Next sheet
        count = 0
        Set sheet = group(1)
    End If
    ' The copies go into the workbook of the sheet they go before or after
    ' (the engine raised 91 on that sheet's Parent): read from its address.
    Set book = Workbooks(XlC_BookOf(place.Cells(1, 1)))
    Set fromBook = Workbooks(XlC_BookOf(sheet.Cells(1, 1)))
    across = book.Name <> fromBook.Name
    known = XlC_SheetNameList(book)
    expected = book.Sheets.Count + UBound(sources) + 1
    ' The engine's copy raised error 9 once the sheets were in where another
    ' workbook was active or received them, and copied one sheet of a group
    ' into another workbook: what arrived is checked instead.
    On Error Resume Next
    If across And UBound(sources) > 0 Then
        For i = 0 To UBound(sources)
            If IsEmpty(after) Then
                fromBook.Sheets(sources(i)).Copy Before:=before
            Else
                fromBook.Sheets(sources(i)).Copy After:=book.Sheets(place.Index + i)
            End If
        Next i
    ElseIf IsEmpty(after) Then
        group.Copy Before:=before
    Else
        group.Copy After:=after
    End If
    On Error GoTo 0
    If book.Sheets.Count <> expected Then Err.Raise 1004, , "Copy method of Worksheet class failed"
    For i = 1 To book.Sheets.Count
        If InStr(known, Chr(1) & LCase(book.Sheets(i).Name) & Chr(1)) = 0 And count <= UBound(sources) Then
            If Not across Or InStr(known, Chr(1) & LCase(sources(count)) & Chr(1)) > 0 Then
                book.Sheets(i).Name = XlC_CopyName(book, sources(count))
            ElseIf book.Sheets(i).Name <> sources(count) Then
                book.Sheets(i).Name = sources(count)
            End If
            If book.Name = ThisWorkbook.Name Then XlC_CopySheetNotes sources(count), book.Sheets(i).Name
            known = known & LCase(book.Sheets(i).Name) & Chr(1)
            count = count + 1
        End If
    Next i
End Sub

' The names of a workbook's sheets, lower-case, each between Chr(1)s.
Private Function XlC_SheetNameList(book) As String
    Dim i As Long, list As String
    list = Chr(1)
    For i = 1 To book.Sheets.Count
        list = list & LCase(book.Sheets(i).Name) & Chr(1)
    Next i
    XlC_SheetNameList = list
End Function

' "Name (n)" with the lowest n from 2 that no sheet has, within 31 characters.
Private Function XlC_CopyName(book, ByVal name As String) As String
    Dim at As Long, n As Long, suffix As String, names As String, candidate As String
    at = InStrRev(name, " (")
    If at > 0 And Right(name, 1) = ")" Then
        If IsNumeric(Mid(name, at + 2, Len(name) - at - 2)) Then name = Left(name, at - 1)
    End If
    names = XlC_SheetNameList(book)
    n = 2
    Do
        suffix = " (" & n & ")"
        candidate = Left(name, 31 - Len(suffix)) & suffix
        If InStr(names, Chr(1) & LCase(candidate) & Chr(1)) = 0 Then Exit Do
        n = n + 1
    Loop
    XlC_CopyName = candidate
End Function

' Range.Style = "<Excel's built-in style>": the engine has none of Excel's
' cell styles and took the name silently. The cells take the style, made
' where the workbook has none (XlC_NumberStyle, XlC_LookStyle); Normal takes
' the formats away; a style of another name fails.
Private Sub XlC_SetStyle(target, styleName)
    XlC_Formatted target, "Range", "Style"
    If TypeName(target) <> "Range" Then
        target.Style = styleName
        Exit Sub
    End If
    Select Case LCase(CStr(styleName))
        Case "normal"
            XlC_ClearFormats target
        Case "currency"
            XlC_NumberStyle target, "Currency", "_(""$""* #,##0.00_);_(""$""* \(#,##0.00\);_(""$""* ""-""??_);_(@_)"
        Case "currency [0]"
            XlC_NumberStyle target, "Currency [0]", "_(""$""* #,##0_);_(""$""* \(#,##0\);_(""$""* ""-""_);_(@_)"
        Case "comma"
            XlC_NumberStyle target, "Comma", "_(* #,##0.00_);_(* \(#,##0.00\);_(* ""-""??_);_(@_)"
        Case "comma [0]"
            XlC_NumberStyle target, "Comma [0]", "_(* #,##0_);_(* \(#,##0\);_(* ""-""_);_(@_)"
        Case "percent"
            XlC_NumberStyle target, "Percent", "0%"
        Case Else
            If XlC_LookStyle(target, LCase(CStr(styleName))) Then Exit Sub
            If Not XlC_OwnStyle(target, CStr(styleName)) Then Err.Raise 1004, , "Range.Style """ & styleName & """ is not supported on this engine (it has Excel's built-in cell styles and the workbook's own only); set the format itself: Font, Interior, Borders, NumberFormat"
    End Select
End Sub

' A style of the workbook's own (a loaded file's, or one Styles.Add made): the
' cells take it in place of their own formats, as a style that sets them all
' does in Excel. The engine's styles of its own (its "Result", "Heading") are
' none of the workbook's. False for a name of none.
Private Function XlC_OwnStyle(target, styleName As String) As Boolean
    Dim document
    Dim styles, area
    document = XlC_DocumentOf(target)
    styles = document.StyleFamilies.getByName("CellStyles")
    If Not styles.hasByName(styleName) Then Exit Function
    If Not styles.getByName(styleName).isUserDefined() Then Exit Function
    XlC_ClearFormats target
    For Each area In target.Areas
        XlC_Uno(area).CellStyle = styleName
    Next area
    XlC_OwnStyle = True
End Function

' Excel's number styles as cell styles of the engine's: the workbook's own
' by that name, else one named as the engine names Excel's built-in styles it
' loads ("Excel Built-in Currency"), which the save writes as Excel's style of
' that name and number. The cells take the style's number format and keep
' their other formats, as the style sets the number format alone.
Private Sub XlC_NumberStyle(target, styleName As String, code As String)
    Dim document
    Dim styles, style, engineName As String, i As Long, area
    document = XlC_DocumentOf(target)
    styles = document.StyleFamilies.getByName("CellStyles")
    engineName = styleName
    If Not styles.hasByName(engineName) Then engineName = "Excel Built-in " & styleName
    If Not styles.hasByName(engineName) Then
        style = document.createInstance("com.sun.star.style.CellStyle")
        styles.insertByName(engineName, style)
        style.ParentStyle = "Default"
        style.NumberFormat = XlC_FormatKey(document.NumberFormats, code)
    End If
    For i = 1 To target.Areas.Count
        area = XlC_Uno(target.Areas(i))
        area.CellStyle = engineName
        area.setPropertyToDefault("NumberFormat")
    Next i
End Sub

' Excel's built-in cell styles of a look ("Good", "Heading 1", "Input"…) as
' the cells' style: the workbook's own by that name (as the engine names those
' it loads, "Excel Built-in Good"), else one of Excel's look made so, which the
' save writes as Excel's style of that name and number. As in Excel, the cells
' lose their own formats of what the style sets (font, fill, borders) and
' keep the others. False for a name of none of them.
Private Function XlC_LookStyle(target, styleName As String) As Boolean
    Dim document
    Dim parts As String, engineName As String, styles, style, first, area
    document = XlC_DocumentOf(target)
    parts = XlC_StyleParts(styleName)
    If parts = "" Then Exit Function
    engineName = "Excel Built-in " & XlC_StyleTitle(styleName)
    styles = document.StyleFamilies.getByName("CellStyles")
    If Not styles.hasByName(engineName) Then
        ' The look is given to the first cell, whose formats are then the style's.
        Set first = target.Cells(1, 1)
        XlC_ResetStyleParts XlC_Uno(first), parts
        XlC_StyleLook first, styleName
        style = document.createInstance("com.sun.star.style.CellStyle")
        styles.insertByName(engineName, style)
        style.ParentStyle = "Default"
        XlC_CopyStyleParts XlC_Uno(first), style, parts
    End If
    For Each area In target.Areas
        XlC_Uno(area).CellStyle = engineName
        XlC_ResetStyleParts XlC_Uno(area), parts
    Next area
    XlC_LookStyle = True
End Function

' What an Excel built-in style of a look sets, of "font", "fill" and
' "border"; "" for a name of none of them.
Private Function XlC_StyleParts(styleName As String) As String
    Select Case styleName
        Case "title", "heading 4", "warning text", "explanatory text": XlC_StyleParts = "font"
        Case "heading 1", "heading 2", "heading 3", "total", "linked cell": XlC_StyleParts = "font border"
        Case "note": XlC_StyleParts = "fill border"
        Case "input", "output", "calculation", "check cell": XlC_StyleParts = "font fill border"
        Case "good", "bad", "neutral", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6"
            XlC_StyleParts = "font fill"
        Case Else
            If styleName Like "[246]0% - accent[1-6]" Then XlC_StyleParts = "font fill"
    End Select
End Function

' A style's name as Excel spells it ("check cell": "Check Cell").
Private Function XlC_StyleTitle(styleName As String) As String
    XlC_StyleTitle = StrConv(styleName, vbProperCase)
End Function

' The cells' own formats of a style's parts taken away (they show the style's).
Private Sub XlC_ResetStyleParts(uno, parts As String)
    Dim names As String, name
    If InStr(parts, "font") > 0 Then
        names = "CharFontName CharFontNameAsian CharFontNameComplex CharHeight CharHeightAsian CharHeightComplex " & _
            "CharWeight CharWeightAsian CharWeightComplex CharPosture CharPostureAsian CharPostureComplex " & _
            "CharColor CharUnderline CharStrikeout "
    End If
    If InStr(parts, "fill") > 0 Then names = names & "CellBackColor IsCellBackgroundTransparent "
    If InStr(parts, "border") > 0 Then names = names & "TopBorder BottomBorder LeftBorder RightBorder DiagonalTLBR DiagonalBLTR"
    For Each name In Split(Trim(names), " ")
        uno.setPropertyToDefault(name)
    Next name
End Sub

' A cell's formats of a style's parts given to the style.
Private Sub XlC_CopyStyleParts(cell, style, parts As String)
    If InStr(parts, "font") > 0 Then
        style.CharFontName = cell.CharFontName
        style.CharFontNameAsian = cell.CharFontNameAsian
        style.CharFontNameComplex = cell.CharFontNameComplex
        style.CharHeight = cell.CharHeight
        style.CharHeightAsian = cell.CharHeightAsian
        style.CharHeightComplex = cell.CharHeightComplex
        style.CharWeight = cell.CharWeight
        style.CharWeightAsian = cell.CharWeightAsian
        style.CharWeightComplex = cell.CharWeightComplex
        style.CharPosture = cell.CharPosture
        style.CharPostureAsian = cell.CharPostureAsian
        style.CharPostureComplex = cell.CharPostureComplex
        style.CharColor = cell.CharColor
    End If
    If InStr(parts, "fill") > 0 Then
        style.CellBackColor = cell.CellBackColor
        style.IsCellBackgroundTransparent = cell.IsCellBackgroundTransparent
    End If
    If InStr(parts, "border") > 0 Then
        style.TopBorder = cell.TopBorder
        style.BottomBorder = cell.BottomBorder
        style.LeftBorder = cell.LeftBorder
        style.RightBorder = cell.RightBorder
    End If
End Sub

' The look of Excel's built-in cell styles (its default theme's, since 2013)
' given to a cell, their colours from the workbook's theme.
Private Sub XlC_StyleLook(target, styleName As String)
    Dim tint As Double
    Select Case styleName
        Case "good": XlC_StyleColors target, RGB(198, 239, 206), RGB(0, 97, 0)
        Case "bad": XlC_StyleColors target, RGB(255, 199, 206), RGB(156, 0, 6)
        Case "neutral": XlC_StyleColors target, RGB(255, 235, 156), RGB(156, 87, 0)
        Case "title"
            XlC_StyleFont target, 18, False, XlC_StyleShade(4, 0)
            XlC_StyleHeadingFont target
        Case "heading 1"
            XlC_StyleFont target, 15, True, XlC_StyleShade(4, 0)
            XlC_StyleEdge target, 9, 1, 4, XlC_StyleShade(5, 0)
        Case "heading 2"
            XlC_StyleFont target, 13, True, XlC_StyleShade(4, 0)
            XlC_StyleEdge target, 9, 1, 4, XlC_StyleShade(5, 0.499984740745262)
        Case "heading 3"
            XlC_StyleFont target, 11, True, XlC_StyleShade(4, 0)
            XlC_StyleEdge target, 9, 1, -4138, XlC_StyleShade(5, 0.399975585192419)
        Case "heading 4": XlC_StyleFont target, 11, True, XlC_StyleShade(4, 0)
        Case "total"
            target.Font.Bold = True
            XlC_StyleEdge target, 8, 1, 2, XlC_StyleShade(5, 0)
            XlC_StyleEdge target, 9, -4119, 4, XlC_StyleShade(5, 0)
        Case "input"
            XlC_StyleColors target, RGB(255, 204, 153), RGB(63, 63, 118)
            XlC_StyleBox target, 1, RGB(127, 127, 127)
        Case "output"
            XlC_StyleColors target, RGB(242, 242, 242), RGB(63, 63, 63)
            target.Font.Bold = True
            XlC_StyleBox target, 1, RGB(63, 63, 63)
        Case "calculation"
            XlC_StyleColors target, RGB(242, 242, 242), RGB(250, 125, 0)
            target.Font.Bold = True
            XlC_StyleBox target, 1, RGB(127, 127, 127)
        Case "check cell"
            XlC_StyleColors target, RGB(165, 165, 165), RGB(255, 255, 255)
            target.Font.Bold = True
            XlC_StyleBox target, -4119, RGB(63, 63, 63)
        Case "note"
            target.Interior.Color = RGB(255, 255, 204)
            XlC_StyleBox target, 1, RGB(178, 178, 178)
        Case "warning text": target.Font.Color = RGB(255, 0, 0)
        Case "explanatory text"
            target.Font.Color = RGB(127, 127, 127)
            target.Font.Italic = True
        Case "linked cell"
            target.Font.Color = RGB(250, 125, 0)
            XlC_StyleEdge target, 9, -4119, 4, RGB(255, 128, 1)
        Case "accent1", "accent2", "accent3", "accent4", "accent5", "accent6"
            XlC_StyleColors target, XlC_StyleShade(4 + CLng(Right(styleName, 1)), 0), RGB(255, 255, 255)
        Case Else ' "20% - accent1" … "60% - accent6"
            tint = Choose(CLng(Left(styleName, 1)) / 2, 0.799981688894314, 0.599993896298105, 0.399975585192419)
            XlC_StyleColors target, XlC_StyleShade(4 + CLng(Right(styleName, 1)), tint), IIf(Left(styleName, 1) = "6", RGB(255, 255, 255), RGB(0, 0, 0))
    End Select
End Sub

' A theme colour of a style's look with its tint (as Excel's styles have them),
' noted for the save, which writes it as the theme's.
Private Function XlC_StyleShade(themeColor As Long, tint As Double) As Long
    XlC_NoteThemeShade themeColor, tint
    XlC_StyleShade = XlC_CellTinted(XlC_ThemeColorValue(themeColor), tint)
End Function

Private Sub XlC_StyleColors(target, fill As Long, fontColor As Long)
    target.Interior.Color = fill
    target.Font.Color = fontColor
End Sub

Private Sub XlC_StyleFont(target, size As Double, bold As Boolean, fontColor As Long)
    target.Font.Size = size
    target.Font.Bold = bold
    target.Font.Color = fontColor
End Sub

' A title's font: the theme's headings font for its body font (Calibri Light
' for Calibri, DengXian Light for DengXian); another stays.
Private Sub XlC_StyleHeadingFont(target)
    Select Case ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default").CharFontName
        Case "Calibri": target.Font.Name = "Calibri Light"
        Case ChrW(&H7B49) & ChrW(&H7EBF), "DengXian": target.Font.Name = ChrW(&H7B49) & ChrW(&H7EBF) & " Light"
    End Select
End Sub

' A border of the range's `edge` (xlEdgeTop 8, xlEdgeBottom 9, …).
Private Sub XlC_StyleEdge(target, edge As Long, lineStyle As Long, weight As Long, color As Long)
    Dim border
    Set border = XlC_Borders(target).Item(edge)
    border.LineStyle = lineStyle
    border.Weight = weight
    border.Color = color
End Sub

' Thin (or double) lines round the cell.
Private Sub XlC_StyleBox(target, lineStyle As Long, color As Long)
    Dim edge
    For Each edge In Array(7, 8, 9, 10)
        XlC_StyleEdge target, CLng(edge), lineStyle, IIf(lineStyle = -4119, 4, 2), color
    Next edge
End Sub

' Range.Subtotal: a total under each run of equal values of the GroupBy column,
' in the sheet's order (the engine's own sorted the rows first), labelled as
' Excel labels them ("Joe Total", "Grand Total"; "Joe Count", "Grand Count"…,
' not the engine's "Joe Result" or "Joe Sum" and "Grand Sum"), with the last group's total
' inside the outline level of the others (the engine left it out).
Private Sub XlC_Subtotal(target, groupBy, fn, totalList, replaceOld, pageBreaks, summaryBelow)
    Dim word As String, engineFunction As Integer, totals, sheet, header As Long, column As Long
    Dim last As Long, r As Long, lastTotal As Long, i As Long, uno, descriptor, columns(), count As Long, formulas, groups
    If Not IsEmpty(summaryBelow) Then
        If summaryBelow = 0 Then Err.Raise 1004, , "Range.Subtotal with SummaryBelowData:=xlSummaryAbove is not supported on this engine"
    End If
    Select Case fn
        Case -4157: word = "Total": engineFunction = 2
        Case -4112: word = "Count": engineFunction = 3
        Case -4106: word = "Average": engineFunction = 4
        Case -4136: word = "Max": engineFunction = 5
        Case -4139: word = "Min": engineFunction = 6
        Case -4149: word = "Product": engineFunction = 7
        Case -4113: word = "Count": engineFunction = 8
        Case -4155: word = "StdDev": engineFunction = 9
        Case -4156: word = "StdDevp": engineFunction = 10
        Case -4164: word = "Var": engineFunction = 11
        Case -4165: word = "Varp": engineFunction = 12
        Case Else: Err.Raise 1004, , "Range.Subtotal: the function " & fn & " does not exist"
    End Select
    If IsArray(totalList) Then totals = totalList Else totals = Array(totalList)
    ReDim columns(UBound(totals) - LBound(totals))
    For i = LBound(totals) To UBound(totals)
        columns(i - LBound(totals)) = XlC_SubTotalColumn(CLng(totals(i)) - 1, engineFunction)
    Next i
    uno = XlC_Uno(target)
    descriptor = uno.createSubTotalDescriptor(True)
    descriptor.EnableSort = False
    If Not IsEmpty(pageBreaks) Then descriptor.InsertPageBreaks = CBool(pageBreaks)
    descriptor.addNew(columns(), CLng(groupBy) - 1)
    If IsEmpty(replaceOld) Then uno.applySubTotals(descriptor, True) Else uno.applySubTotals(descriptor, CBool(replaceOld))
    XlC_UngroupOutlinedColumns target.Worksheet, uno.getRangeAddress()
    ' Each group's total row is labelled by the group's value above it; the
    ' last total row is the grand total. The columns are read in one call
    ' each (rows counted from the header).
    Set sheet = target.Worksheet
    header = target.Row
    column = target.Column + groupBy - 1
    count = 2 * target.Rows.Count + 1
    If header + count > sheet.Rows.Count Then count = sheet.Rows.Count - header
    formulas = sheet.Cells(header + 1, target.Column + CLng(totals(LBound(totals))) - 1).Resize(count, 1).Formula
    groups = sheet.Cells(header + 1, column).Resize(count, 1).Value
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    For r = 1 To count
        If Left(formulas(r, 1), 10) = "=SUBTOTAL(" Then
            XlC_SubtotalRowAsAbove uno, target.Column - 1, target.Column + target.Columns.Count - 2, header + r - 1, column - 1
            If last > 0 Then
                sheet.Cells(header + last, column).Value = groups(last - 1, 1) & " " & word
                lastTotal = last
            End If
            last = r
        End If
    Next r
    If last = 0 Then Exit Sub
    sheet.Cells(header + last, column).Value = "Grand " & word
    XlC_GrandTotalOverAll uno.getCellRangeByPosition(target.Column - 1, header + last - 1, target.Column + target.Columns.Count - 2, header + last - 1), header + last - 1
    If lastTotal > 0 And lastTotal = last - 1 Then XlC_OutlineRow sheet, header + lastTotal
End Sub

' The engine's subtotals also outline columns: the cells a formula of the
' table reads along its own row (=SUM(B2:G2), =D2*0.08) are grouped, for the
' first formula of each column that reads one range on one side of it.
' Excel's outline rows only, so each of those groups is taken off again.
' Formulas alike in R1C1 read alike, so each is looked at once.
Private Sub XlC_UngroupOutlinedColumns(sheet, area)
    Dim uno, c As Long, r As Long, formulas, seen As String, grouped, one(1 To 1, 1 To 1)
    If area.EndRow <= area.StartRow Then Exit Sub
    uno = ThisComponent.Sheets.getByIndex(area.Sheet)
    For c = area.StartColumn To area.EndColumn
        formulas = sheet.Cells(area.StartRow + 2, c + 1).Resize(area.EndRow - area.StartRow, 1).FormulaR1C1
        If Not IsArray(formulas) Then one(1, 1) = formulas: formulas = one
        seen = Chr(1)
        For r = 1 To area.EndRow - area.StartRow
            If Left(formulas(r, 1), 1) = "=" And InStr(seen, Chr(1) & formulas(r, 1) & Chr(1)) = 0 Then
                seen = seen & formulas(r, 1) & Chr(1)
                grouped = XlC_ReadAlongRow(uno.getCellByPosition(c, area.StartRow + r), c, area.StartRow + r, area.Sheet)
                If IsArray(grouped) Then
                    uno.ungroup(XlC_ColumnsAddress(area.Sheet, grouped(0), grouped(1)), com.sun.star.table.TableOrientation.COLUMNS)
                    Exit For
                End If
            End If
        Next r
    Next c
End Sub

' The first and last column a formula's only reference spans, when it lies in
' the formula's row wholly on one side of it; else Empty.
Private Function XlC_ReadAlongRow(cell, column As Long, row As Long, sheetIndex As Long)
    Dim tokens, i As Long, found As Long, reference, one, two, first As Long, last As Long
    tokens = cell.getTokens()
    found = -1
    For i = 0 To UBound(tokens)
        If IsUnoStruct(tokens(i).Data) Then
            If found >= 0 Then Exit Function
            found = i
        End If
    Next i
    If found < 0 Then Exit Function
    ' The reference is copied out first: members of the token's own copy read
    ' as garbage on this engine.
    reference = tokens(found).Data
    If InStr(reference.Dbg_Properties, "Reference1") > 0 Then
        one = reference.Reference1: two = reference.Reference2
    Else
        one = reference: two = reference
    End If
    If XlC_ReferencePart(one.Flags, 16, one.Sheet, one.RelativeSheet, sheetIndex) <> sheetIndex Then Exit Function
    If XlC_ReferencePart(one.Flags, 4, one.Row, one.RelativeRow, row) <> row Then Exit Function
    If XlC_ReferencePart(two.Flags, 4, two.Row, two.RelativeRow, row) <> row Then Exit Function
    first = XlC_ReferencePart(one.Flags, 1, one.Column, one.RelativeColumn, column)
    last = XlC_ReferencePart(two.Flags, 1, two.Column, two.RelativeColumn, column)
    If Sgn(first - column) <> Sgn(last - column) Then Exit Function
    XlC_ReadAlongRow = Array(first, last)
End Function

' A reference's column, row or sheet: relative to the formula's where the
' flag says so.
Private Function XlC_ReferencePart(ByVal flags As Long, ByVal relative As Long, ByVal absolutePart As Long, ByVal relativePart As Long, ByVal here As Long) As Long
    If (flags And relative) <> 0 Then XlC_ReferencePart = here + relativePart Else XlC_ReferencePart = absolutePart
End Function

Private Function XlC_ColumnsAddress(sheetIndex As Long, first As Long, last As Long)
    Dim area As New com.sun.star.table.CellRangeAddress
    area.Sheet = sheetIndex
    area.StartColumn = first
    area.EndColumn = last
    XlC_ColumnsAddress = area
End Function

' A total row formatted as the row above it, as Excel's inserted rows are (the
' engine gave it its "Result" style, bold, italic and underlined, and numbers
' in General), with its label in bold and its totals over relative references.
Private Sub XlC_SubtotalRowAsAbove(uno, firstColumn As Long, lastColumn As Long, row As Long, labelColumn As Long)
    Dim cells, contents, line, c As Long, notes, i As Long
    cells = uno.getCellRangeByPosition(firstColumn, row, lastColumn, row)
    contents = cells.getFormulaArray()
    uno.copyRange(cells.getCellByPosition(0, 0).getCellAddress(), uno.getCellRangeByPosition(firstColumn, row - 1, lastColumn, row - 1).getRangeAddress())
    line = contents(0)
    For c = 0 To UBound(line)
        If Left(line(c), 10) = "=SUBTOTAL(" Then line(c) = Replace(line(c), "$", "")
    Next c
    contents(0) = line
    cells.setFormulaArray(contents)
    ' The copy brought the notes of the row above along.
    notes = uno.getAnnotations()
    For i = notes.getCount() - 1 To 0 Step -1
        If notes.getByIndex(i).getPosition().Row = row Then notes.removeByIndex(i)
    Next i
    uno.getCellByPosition(labelColumn, row).CharWeight = com.sun.star.awt.FontWeight.BOLD
End Sub

' The grand totals reach down to the row above them, over the groups' totals
' (which SUBTOTAL leaves out), as Excel writes them; the engine's ended at the
' last row of data.
Private Sub XlC_GrandTotalOverAll(cells, lastRow As Long)
    Dim contents, line, c As Long, at As Long, column As String
    contents = cells.getFormulaArray()
    line = contents(0)
    For c = 0 To UBound(line)
        at = InStrRev(line(c), ":")
        If Left(line(c), 10) = "=SUBTOTAL(" And at > 0 Then
            column = Mid(line(c), at + 1)
            Do While column <> "" And Not IsNumeric(Right(column, 1))
                column = Left(column, Len(column) - 1)
            Loop
            Do While column <> "" And IsNumeric(Right(column, 1))
                column = Left(column, Len(column) - 1)
            Loop
            line(c) = Left(line(c), at) & column & lastRow & ")"
        End If
    Next c
    contents(0) = line
    cells.setFormulaArray(contents)
End Sub

Private Function XlC_SubTotalColumn(column As Long, engineFunction As Integer)
    Dim one As New com.sun.star.sheet.SubTotalColumn
    one.Column = column
    one.Function = engineFunction
    XlC_SubTotalColumn = one
End Function

' The last group's total into the outline's outer level, where the engine
' ended that level a row early.
Private Sub XlC_OutlineRow(sheet, row As Long)
    Dim uno
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    uno.group(XlC_RowsAddress(uno, row, row), com.sun.star.table.TableOrientation.ROWS)
End Sub

Private Function XlC_RowsAddress(uno, first As Long, last As Long)
    Dim area As New com.sun.star.table.CellRangeAddress
    area.Sheet = uno.getRangeAddress().Sheet
    area.StartRow = first - 1
    area.EndRow = last - 1
    XlC_RowsAddress = area
End Function

' The engine's cell range of each of a range's areas.
Private Function XlC_AreasUno(target)
    Dim areas(), i As Long
    ReDim areas(target.Areas.Count - 1)
    For i = 1 To target.Areas.Count
        areas(i - 1) = XlC_Uno(target.Areas(i))
    Next i
    XlC_AreasUno = areas
End Function

' Range.Borders, over the engine's cell range of each of the range's areas;
' FormatCondition.Borders (in a With block over it).
Private Function XlC_Borders(target)
    Dim borders
    If XlC_ClassOf(target) = "XlCFormatCondition" Then
        Set XlC_Borders = target.Borders()
        Exit Function
    End If
    If TypeName(target) <> "Range" Then Err.Raise 1004, , Replace(TypeName(target), "XlC", "") & ".Borders is not supported on this engine"
    Set borders = New XlCBorders
    borders.Init XlC_AreasUno(target), 0
    Set XlC_Borders = borders
End Function

' Interior.ThemeColor, Font.ThemeColor: the colour of the workbook's theme
' (kept by the program when the file was opened; else Excel's default theme),
' set as the colour itself. The engine has no theme colours and took them silently.
Private Sub XlC_SetThemeColor(target, themeColor)
    XlC_Formatted target, TypeName(target), "ThemeColor"
    target.Color = XlC_ThemeColorSet(themeColor)
End Sub

' Interior.TintAndShade, Font.TintAndShade (of cells and of conditional
' formats): lightens (up to 1) or darkens (down to -1) the colour just set.
Private Sub XlC_SetTintAndShade(target, tint)
    XlC_Formatted target, TypeName(target), "TintAndShade"
    If tint < -1 Or tint > 1 Then Err.Raise 1004, , "TintAndShade " & tint & " is not between -1 and 1"
    If tint <> 0 Then target.Color = XlC_ThemeTinted(target.Color, tint)
End Sub

' The colour of a theme colour set on cells, fonts or a tab: noted for the
' save, and kept as the one a TintAndShade after it shades.
Private Function XlC_ThemeColorSet(themeColor) As Long
    XlC_LastThemeColorValue = XlC_ThemeColorValue(themeColor)
    XlC_LastThemeColor = themeColor
    XlC_NoteThemeShade themeColor, 0
    XlC_ThemeColorSet = XlC_LastThemeColorValue
End Function

' `untinted` shaded by `tint`, noted as a shade of the theme colour set last
' when it is that colour.
Private Function XlC_ThemeTinted(ByVal untinted As Long, tint) As Long
    If XlC_LastThemeColor > 0 And untinted = XlC_LastThemeColorValue Then XlC_NoteThemeShade XlC_LastThemeColor, tint
    XlC_ThemeTinted = XlC_CellTinted(untinted, tint)
End Function

' A theme colour set on cells or a tab, with its tint, noted for the save
' ("OrvThemeShades", read by the program's save): Excel saves such colours as
' the theme's, and the save writes the colours of the noted shades so.
Private Sub XlC_NoteThemeShade(ByVal themeColor As Long, ByVal tint As Double)
    Dim entry As String, noted As String
    entry = (themeColor - 1) & ":"
    ' CStr writes all of the tint's digits, in the decimal comma of some locales.
    If tint <> 0 Then entry = entry & Replace(CStr(tint), ",", ".")
    If InStr(";" & XlC_NotedShades & ";", ";" & entry & ";") > 0 Then Exit Sub
    XlC_NotedShades = XlC_NotedShades & ";" & entry
    noted = XlC_NoteOf("OrvThemeShades")
    If InStr(";" & noted & ";", ";" & entry & ";") > 0 Then Exit Sub
    If noted <> "" Then noted = noted & ";"
    XlC_Note "OrvThemeShades", noted & entry
End Sub

' Font.ThemeFont: xlThemeFontMajor (1) and xlThemeFontMinor (2) are the
' theme's headings and body fonts (as for ThemeColor, the opened file's or
' Excel's default theme's), set by name; xlThemeFontNone (0) leaves the font.
Private Sub XlC_SetThemeFont(target, themeFont)
    Dim props, fonts
    XlC_Formatted target, "Font", "ThemeFont"
    If themeFont = 0 Then Exit Sub
    If themeFont <> 1 And themeFont <> 2 Then Err.Raise 1004, , "ThemeFont " & themeFont & " does not exist; use xlThemeFontMajor, xlThemeFontMinor or xlThemeFontNone"
    fonts = Array("Calibri Light", "Calibri")
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName("OrvThemeFonts") Then fonts = Split(props.getPropertyValue("OrvThemeFonts"), ",")
    target.Name = fonts(themeFont - 1)
End Sub

' Font.Superscript and Subscript of whole cells: the engine formats only a
' cell's characters so (Range.Characters), and failed with an engine message
' even on the macro recorder's "= False". False leaves the cells as they are.
Private Sub XlC_CellFontScript(value, member As String)
    If value Then Err.Raise 1004, , "Font." & member & " of whole cells is not supported on this engine; use Range.Characters(Start, Length).Font." & member
End Sub

' ThemeColor 1 to 12 as a VBA colour. The theme lists dark 1, light 1, dark 2,
' light 2, accents 1 to 6, hyperlink, followed hyperlink; ThemeColor is the
' file's theme number plus one, and those numbers put light 1 before dark 1
' (and light 2 before dark 2): xlThemeColorDark1 is the theme's light 1
' ("Background 1", white), xlThemeColorLight1 its dark 1 ("Text 1", black),
' as in the recorder's font blocks for the automatic black text.
Public Function XlC_ThemeColorValue(themeColor) As Long
    Dim props, colors, hex As String, slot As Long
    colors = Split("000000,FFFFFF,44546A,E7E6E6,4472C4,ED7D31,A5A5A5,FFC000,5B9BD5,70AD47,0563C1,954F72", ",")
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName("OrvThemeColors") Then colors = Split(props.getPropertyValue("OrvThemeColors"), ",")
    If themeColor < 1 Or themeColor > 12 Then Err.Raise 1004, , "ThemeColor " & themeColor & " does not exist; use xlThemeColorDark1 to xlThemeColorFollowedHyperlink"
    slot = themeColor - 1
    If slot < 4 Then slot = slot Xor 1
    hex = colors(slot)
    XlC_ThemeColorValue = RGB(CLng("&H" & Mid(hex, 1, 2)), CLng("&H" & Mid(hex, 3, 2)), CLng("&H" & Mid(hex, 5, 2)))
End Function

' ForeColor.ObjectThemeColor of a shape's, a chart part's or a text's colour:
' the theme's colour (XlC_ThemeColorOfMso), set as the colour itself.
Private Sub XlC_SetObjectThemeColor(color, value)
    color.RGB = XlC_ThemeColorValue(XlC_ThemeColorOfMso(value))
End Sub

' ForeColor.TintAndShade and Brightness (-1 to 1): the colour set lightened
' above 0, darkened below.
Private Sub XlC_Shade(color, value)
    If value <> 0 Then color.RGB = XlC_DrawingTinted(color.RGB, value)
End Sub

' MsoThemeColorIndex (the theme's dark 1, light 1, dark 2, light 2, accents,
' links from 1, and text 1, background 1, text 2, background 2 from 13) as
' ThemeColor's numbers (XlC_ThemeColorValue).
Private Function XlC_ThemeColorOfMso(value) As Long
    Dim slot As Long
    slot = value
    If slot >= 13 And slot <= 16 Then slot = slot - 12
    If slot < 1 Or slot > 12 Then Err.Raise 1004, , "ObjectThemeColor " & value & " is not supported on this engine"
    If slot <= 4 Then slot = ((slot - 1) Xor 1) + 1
    XlC_ThemeColorOfMso = slot
End Function

' A font named as the macro recorder names the theme's ("+mn-lt", the body
' font; "+mj-lt" the headings'): the font the workbook's text stands in.
' Public for the classes.
Public Function XlC_ThemeFontName(value) As String
    XlC_ThemeFontName = value
    If Left(value, 1) = "+" Then XlC_ThemeFontName = ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default").CharFontName
End Function

' A cell's colour (fills, fonts, borders, tabs, sparklines) with its lightness
' moved by `tint`, toward white above 0, toward black below, as Excel shades
' them: in whole steps of 240 lightness levels, one off here and there from
' the drawings' shading (Accent 2 darker 25% is C65911 in a cell, C55A11 in a
' shape). The tints Excel stores are a few thousandths under the menu's
' percentages (0.599993896298105 for 60%); a hundredth of a level added before
' the cut gives the menu's colour for both.
Public Function XlC_CellTinted(color, tint) As Long
    Dim r As Long, g As Long, b As Long, high As Long, low As Long, d As Long
    Dim h As Long, l As Long, s As Long, m1 As Long, m2 As Long
    ' Levels in whole steps do not give every colour back: an untinted one stays.
    XlC_CellTinted = color
    If tint = 0 Then Exit Function
    r = color And 255
    g = color \ 256 And 255
    b = color \ 65536 And 255
    high = r: If g > high Then high = g
    If b > high Then high = b
    low = r: If g < low Then low = g
    If b < low Then low = b
    l = ((high + low) * 240 + 255) \ 510
    d = high - low
    If d > 0 Then
        If l <= 120 Then s = (d * 240 + (high + low) \ 2) \ (high + low) Else s = (d * 240 + (510 - high - low) \ 2) \ (510 - high - low)
        If r = high Then
            h = ((high - b) * 40 + d \ 2) \ d - ((high - g) * 40 + d \ 2) \ d
        ElseIf g = high Then
            h = 80 + ((high - r) * 40 + d \ 2) \ d - ((high - b) * 40 + d \ 2) \ d
        Else
            h = 160 + ((high - g) * 40 + d \ 2) \ d - ((high - r) * 40 + d \ 2) \ d
        End If
        If h < 0 Then h = h + 240
        If h > 240 Then h = h - 240
    End If
    If tint < 0 Then l = Int(l * (1 + tint) + 0.01) Else l = Int(l * (1 - tint) + 240 * tint + 0.01)
    If s = 0 Then
        r = (l * 255 + 120) \ 240: g = r: b = r
    Else
        If l <= 120 Then m2 = (l * (240 + s) + 120) \ 240 Else m2 = l + s - (l * s + 120) \ 240
        m1 = 2 * l - m2
        r = (XlC_CellHueLevel(m1, m2, h + 80) * 255 + 120) \ 240
        g = (XlC_CellHueLevel(m1, m2, h) * 255 + 120) \ 240
        b = (XlC_CellHueLevel(m1, m2, h - 80) * 255 + 120) \ 240
    End If
    XlC_CellTinted = RGB(r, g, b)
End Function

Private Function XlC_CellHueLevel(m1 As Long, m2 As Long, hue As Long) As Long
    If hue < 0 Then hue = hue + 240
    If hue > 240 Then hue = hue - 240
    If hue < 40 Then
        XlC_CellHueLevel = m1 + ((m2 - m1) * hue + 20) \ 40
    ElseIf hue < 120 Then
        XlC_CellHueLevel = m2
    ElseIf hue < 160 Then
        XlC_CellHueLevel = m1 + ((m2 - m1) * (160 - hue) + 20) \ 40
    Else
        XlC_CellHueLevel = m1
    End If
End Function

' A drawing's colour (shapes, chart parts, series, texts in them) with its
' luminance moved by `tint` as the drawings' lumMod and lumOff do: toward
' white above 0, toward black below.
Public Function XlC_DrawingTinted(color, tint) As Long
    Dim r As Double, g As Double, b As Double, high As Double, low As Double
    Dim h As Double, s As Double, l As Double, d As Double, q As Double, p As Double
    r = (color And 255) / 255
    g = (color \ 256 And 255) / 255
    b = (color \ 65536 And 255) / 255
    high = r: If g > high Then high = g
    If b > high Then high = b
    low = r: If g < low Then low = g
    If b < low Then low = b
    l = (high + low) / 2
    d = high - low
    If d > 0 Then
        If l > 0.5 Then s = d / (2 - high - low) Else s = d / (high + low)
        If high = r Then
            h = (g - b) / d
            If g < b Then h = h + 6
        ElseIf high = g Then
            h = (b - r) / d + 2
        Else
            h = (r - g) / d + 4
        End If
        h = h / 6
    End If
    If tint < 0 Then l = l * (1 + tint) Else l = l * (1 - tint) + tint
    If s = 0 Then
        r = l: g = l: b = l
    Else
        If l < 0.5 Then q = l * (1 + s) Else q = l + s - l * s
        p = 2 * l - q
        r = XlC_HueToLevel(p, q, h + 1 / 3)
        g = XlC_HueToLevel(p, q, h)
        b = XlC_HueToLevel(p, q, h - 1 / 3)
    End If
    XlC_DrawingTinted = RGB(CInt(r * 255), CInt(g * 255), CInt(b * 255))
End Function

Private Function XlC_HueToLevel(p As Double, q As Double, t As Double) As Double
    If t < 0 Then t = t + 1
    If t > 1 Then t = t - 1
    If t < 1 / 6 Then
        XlC_HueToLevel = p + (q - p) * 6 * t
    ElseIf t < 1 / 2 Then
        XlC_HueToLevel = q
    ElseIf t < 2 / 3 Then
        XlC_HueToLevel = p + (q - p) * (2 / 3 - t) * 6
    Else
        XlC_HueToLevel = p
    End If
End Function

' PageSetup members the engine keeps nothing of: print titles (rows "$1:$1",
' columns "$A:$B"; "" takes them away), gridlines, and headers and footers,
' whose Excel codes &P, &N, &D, &T and && become the engine's fields. The
' engine sets a paper size upright whatever the orientation, so on a
' landscape page A4 was saved as Excel's "A4 rotated" (77): it is turned.
Private Sub XlC_SetPageSetup(sheet, member As String, value)
    Dim document
    Dim uno, style, size, side As Long, fitWide As Integer, fitTall As Integer
    document = XlC_DocumentOf(sheet.Cells(1, 1))
    XlC_OwnPageStyle sheet
    uno = document.Sheets.getByName(sheet.Name)
    style = document.StyleFamilies.getByName("PageStyles").getByName(uno.PageStyle)
    Select Case member
        Case "PrintTitleRows"
            If CStr(value) <> "" Then uno.setTitleRows(XlC_TitleArea(uno, sheet.Range(CStr(value))))
            uno.setPrintTitleRows(CStr(value) <> "")
        Case "PrintTitleColumns"
            If CStr(value) <> "" Then uno.setTitleColumns(XlC_TitleArea(uno, sheet.Range(CStr(value))))
            uno.setPrintTitleColumns(CStr(value) <> "")
        Case "PrintGridlines"
            style.PrintGrid = CBool(value)
        Case "Zoom"
            XlC_SetPageZoom style, value
        Case "PaperSize"
            fitWide = style.ScaleToPagesX
            fitTall = style.ScaleToPagesY
            sheet.PageSetup.PaperSize = value
            style.ScaleToPagesX = fitWide
            style.ScaleToPagesY = fitTall
            size = style.Size
            If style.IsLandscape And size.Width < size.Height Then
                side = size.Width
                size.Width = size.Height
                size.Height = side
                style.Size = size
            End If
        Case "LeftHeader", "CenterHeader", "RightHeader", "LeftFooter", "CenterFooter", "RightFooter"
            XlC_SetHeaderFooter style, member, CStr(value)
        Case Else
            XlC_SetPrinterDefault member, value
    End Select
End Sub

' The printer's settings of the macro recorder's page setup, which the engine
' lacks (438 failed every recorded block): Excel's defaults are taken, as they
' leave the pages as they are (the printer's resolution, PrintQuality, is the
' printer's own); another setting fails naming it. EvenPage.LeftHeader … and
' FirstPage.… are the headers and footers of even and first pages, "" alone.
Private Sub XlC_SetPrinterDefault(member As String, value)
    Dim taken As Boolean
    Select Case member
        Case "PrintQuality": taken = True
        Case "PrintComments": taken = (value = -4142)
        Case "PrintErrors": taken = (value = 0)
        Case "Draft", "BlackAndWhite", "OddAndEvenPagesHeaderFooter", "DifferentFirstPageHeaderFooter": taken = Not CBool(value)
        Case "ScaleWithDocHeaderFooter", "AlignMarginsHeaderFooter": taken = CBool(value)
        Case Else: taken = (CStr(value) = "")
    End Select
    If Not taken Then Err.Raise 1004, , "PageSetup." & member & " = " & value & " is not supported on this engine"
End Sub

' Zoom = False prints to FitToPagesWide by FitToPagesTall pages, one by one
' unless set (the engine's reset the fit); a number scales the page instead.
Private Sub XlC_SetPageZoom(style, value)
    If VarType(value) = vbBoolean Then
        If value Then Err.Raise 1004, , "Unable to set the Zoom property of the PageSetup class"
        If style.ScaleToPagesX = 0 And style.ScaleToPagesY = 0 Then
            style.ScaleToPagesX = 1
            style.ScaleToPagesY = 1
        End If
        Exit Sub
    End If
    If value < 10 Or value > 400 Then Err.Raise 1004, , "Unable to set the Zoom property of the PageSetup class"
    style.ScaleToPages = 0
    style.ScaleToPagesX = 0
    style.ScaleToPagesY = 0
    style.PageScale = CInt(value)
End Sub

' A sheet's page settings are its own, as in Excel: sheets a macro adds print
' with the engine's default page style, all of them, so a setting made on one
' would show on the others. Before its PageSetup is set, a sheet sharing its
' page style gets one of its own with the same settings.
Private Sub XlC_OwnPageStyle(sheet)
    Dim document
    Dim uno, sheets, styles, current As String, name As String, i As Long, n As Long, withOthers As Boolean
    document = XlC_DocumentOf(sheet.Cells(1, 1))
    sheets = document.Sheets
    uno = sheets.getByName(sheet.Name)
    current = uno.PageStyle
    For i = 0 To sheets.getCount() - 1
        If sheets.getByIndex(i).PageStyle = current And sheets.getByIndex(i).getName() <> sheet.Name Then withOthers = True
    Next i
    If Not withOthers Then Exit Sub
    styles = document.StyleFamilies.getByName("PageStyles")
    Do
        n = n + 1
        name = "PageStyle_" & sheet.Name
        If n > 1 Then name = name & " (" & n & ")"
    Loop While styles.hasByName(name)
    styles.insertByName(name, document.createInstance("com.sun.star.style.PageStyle"))
    XlC_CopyPageStyle styles.getByName(current), styles.getByName(name)
    uno.PageStyle = name
End Sub

' Some values only take once another is set (a header's content once the
' header is on): a second pass settles them.
Private Sub XlC_CopyPageStyle(source, target)
    Dim props, i As Long, pass As Integer
    props = source.getPropertySetInfo().getProperties()
    On Error Resume Next
    For pass = 1 To 2
        For i = 0 To UBound(props)
            If (props(i).Attributes And com.sun.star.beans.PropertyAttribute.READONLY) = 0 Then target.setPropertyValue(props(i).Name, source.getPropertyValue(props(i).Name))
        Next i
    Next pass
    On Error GoTo 0
End Sub

' Whole rows or columns ("$1:$2") as the engine's address: its sheets may
' have fewer columns than Excel's.
Private Function XlC_TitleArea(uno, titles)
    Dim area As New com.sun.star.table.CellRangeAddress
    area.Sheet = uno.getRangeAddress().Sheet
    area.StartRow = titles.Row - 1
    area.EndRow = titles.Row + titles.Rows.Count - 2
    area.StartColumn = titles.Column - 1
    area.EndColumn = titles.Column + titles.Columns.Count - 2
    If area.EndColumn >= uno.getColumns().getCount() Then area.EndColumn = uno.getColumns().getCount() - 1
    XlC_TitleArea = area
End Function

' The left, centre or right text of a header's or footer's content, as the
' member (LeftHeader … RightFooter) names it.
Private Function XlC_HeaderPart(content, member As String)
    Select Case Left(member, 4)
        Case "Left": XlC_HeaderPart = content.LeftText
        Case "Cent": XlC_HeaderPart = content.CenterText
        Case Else: XlC_HeaderPart = content.RightText
    End Select
End Function

Private Sub XlC_SetHeaderFooter(style, member As String, value As String)
    Dim header As Boolean, content, part
    header = InStr(member, "Header") > 0
    If header Then
        If Not style.HeaderIsOn Then XlC_HeaderIntoMargin style, True
        content = style.RightPageHeaderContent
    Else
        If Not style.FooterIsOn Then XlC_HeaderIntoMargin style, False
        content = style.RightPageFooterContent
    End If
    part = XlC_HeaderPart(content, member)
    XlC_WriteHeaderText part, member, value
    If header Then style.RightPageHeaderContent = content Else style.RightPageFooterContent = content
End Sub

' PageSetup.PrintGridlines, Zoom, FitToPagesWide, FitToPagesTall read as
' Excel reads them: Zoom False where the pages are fitted, a side fitted to
' any number of pages (0) False; the sides of pages not fitted Excel's 1.
Private Function XlC_PageSettingOf(sheet, member As String)
    Dim document
    Dim style, fitted As Boolean, pages As Integer
    document = XlC_DocumentOf(sheet.Cells(1, 1))
    style = document.StyleFamilies.getByName("PageStyles").getByName(document.Sheets.getByName(sheet.Name).PageStyle)
    fitted = style.ScaleToPagesX > 0 Or style.ScaleToPagesY > 0
    Select Case member
        Case "PrintGridlines"
            XlC_PageSettingOf = CBool(style.PrintGrid)
        Case "Zoom"
            If fitted Then XlC_PageSettingOf = False Else XlC_PageSettingOf = CLng(style.PageScale)
        Case Else
            If member = "FitToPagesWide" Then pages = style.ScaleToPagesX Else pages = style.ScaleToPagesY
            If Not fitted Then
                XlC_PageSettingOf = 1
            ElseIf pages = 0 Then
                XlC_PageSettingOf = False
            Else
                XlC_PageSettingOf = CLng(pages)
            End If
    End Select
End Function

' PageSetup.PrintTitleRows and PrintTitleColumns read: "$1:$2", "$A:$B", ""
' for none (the engine's PageSetup has neither).
Private Function XlC_PrintTitlesOf(sheet, member As String) As String
    Dim uno, area
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    If member = "PrintTitleRows" Then
        If Not uno.getPrintTitleRows() Then Exit Function
        area = uno.getTitleRows()
        XlC_PrintTitlesOf = "$" & (area.StartRow + 1) & ":$" & (area.EndRow + 1)
    Else
        If Not uno.getPrintTitleColumns() Then Exit Function
        area = uno.getTitleColumns()
        XlC_PrintTitlesOf = "$" & XlC_ColumnName(area.StartColumn) & ":$" & XlC_ColumnName(area.EndColumn)
    End If
End Function

' PageSetup.LeftHeader … RightFooter read: the text with Excel's codes for
' the engine's fields (&P, &N, &D, &T, &A, &F), "&&" for a text's "&", and
' the codes of its look where it changes from the workbook's default font.
Private Function XlC_HeaderFooterOf(sheet, member As String) As String
    Dim document
    Dim style, content, part, paragraphs, portions, portion, text As String, field, look(6), defaults
    document = XlC_DocumentOf(sheet.Cells(1, 1))
    style = document.StyleFamilies.getByName("PageStyles").getByName(document.Sheets.getByName(sheet.Name).PageStyle)
    If InStr(member, "Header") > 0 Then
        If Not style.HeaderIsOn Then Exit Function
        content = style.RightPageHeaderContent
    Else
        If Not style.FooterIsOn Then Exit Function
        content = style.RightPageFooterContent
    End If
    ' In the font XlC_HeaderInDefaultFont writes headers in, the macro's workbook's.
    defaults = ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default")
    look(0) = False: look(1) = False: look(2) = False: look(3) = False
    look(4) = defaults.CharFontName: look(5) = defaults.CharHeight: look(6) = 0
    part = XlC_HeaderPart(content, member)
    paragraphs = part.createEnumeration()
    Do While paragraphs.hasMoreElements()
        If text <> "" Then text = text & Chr(10)
        portions = paragraphs.nextElement().createEnumeration()
        Do While portions.hasMoreElements()
            portion = portions.nextElement()
            If portion.TextPortionType = "TextField" Or portion.getString() <> "" Then text = text & XlC_HeaderLookCodes(portion, look)
            If portion.TextPortionType = "TextField" Then
                field = portion.TextField
                If field.supportsService("com.sun.star.text.TextField.PageNumber") Then
                    text = text & "&P"
                ElseIf field.supportsService("com.sun.star.text.TextField.PageCount") Then
                    text = text & "&N"
                ElseIf field.supportsService("com.sun.star.text.TextField.Date") Then
                    text = text & "&D"
                ElseIf field.supportsService("com.sun.star.text.TextField.Time") Then
                    text = text & "&T"
                ElseIf field.supportsService("com.sun.star.text.TextField.DateTime") Then
                    If field.IsDate Then text = text & "&D" Else text = text & "&T"
                ElseIf field.supportsService("com.sun.star.text.TextField.SheetName") Then
                    text = text & "&A"
                ElseIf field.supportsService("com.sun.star.text.TextField.FileName") Then
                    text = text & "&F"
                End If
            Else
                text = text & Replace(portion.getString(), "&", "&&")
            End If
        Loop
    Loop
    XlC_HeaderFooterOf = text
End Function

' The codes that take a header's text from the look `look` (bold, italic,
' underline, strikethrough, font, size, colour) to that of `portion`, which
' `look` then holds.
Private Function XlC_HeaderLookCodes(portion, look) As String
    Dim codes As String, bold As Boolean, italic As Boolean, colour As Long
    bold = portion.CharWeight > com.sun.star.awt.FontWeight.NORMAL
    italic = portion.CharPosture <> com.sun.star.awt.FontSlant.NONE
    If portion.CharFontName <> look(4) Then
        look(4) = portion.CharFontName
        look(0) = bold: look(1) = italic
        codes = "&""" & look(4) & "," & IIf(bold, IIf(italic, "Bold Italic", "Bold"), IIf(italic, "Italic", "Regular")) & """"
    End If
    If portion.CharHeight <> look(5) Then
        look(5) = portion.CharHeight
        codes = codes & "&" & Format(look(5), "0")
    End If
    colour = portion.CharColor
    If colour = -1 Then colour = 0
    If colour <> look(6) Then
        look(6) = colour
        codes = codes & "&K" & Right("00000" & Hex(colour), 6)
    End If
    If bold <> look(0) Then codes = codes & "&B"
    If italic <> look(1) Then codes = codes & "&I"
    If (portion.CharUnderline <> com.sun.star.awt.FontUnderline.NONE) <> look(2) Then codes = codes & "&U"
    If (portion.CharStrikeout <> com.sun.star.awt.FontStrikeout.NONE) <> look(3) Then codes = codes & "&S"
    look(0) = bold: look(1) = italic
    look(2) = portion.CharUnderline <> com.sun.star.awt.FontUnderline.NONE
    look(3) = portion.CharStrikeout <> com.sun.star.awt.FontStrikeout.NONE
    XlC_HeaderLookCodes = codes
End Function

' Excel's top (bottom) margin is the body's, the header (footer) sits within
' it 0.3" from the page's edge; the engine's takes room below its margin. One
' switched on goes into the margin, so the body stays where it was.
Private Sub XlC_HeaderIntoMargin(style, header As Boolean)
    Dim margin As Long, edge As Long
    If header Then margin = style.TopMargin Else margin = style.BottomMargin
    edge = 762
    If edge > margin \ 2 Then edge = margin \ 2
    If header Then
        style.HeaderIsOn = True
        style.HeaderIsDynamicHeight = False
        style.HeaderHeight = margin - edge
        style.TopMargin = edge
    Else
        style.FooterIsOn = True
        style.FooterIsDynamicHeight = False
        style.FooterHeight = margin - edge
        style.BottomMargin = edge
    End If
End Sub

' Excel's codes in a header or footer: its fields (&P page, &N pages, &D date,
' &T time, &A sheet, &F file), "&&" for an ampersand, and the look of the text
' from where a code stands: &B bold, &I italic, &U underline, &S struck
' through (each on, then off), &"font,style" (a font of "-" stays), &nn points
' and &Krrggbb its colour. Text without them is in the workbook's default font.
Private Sub XlC_WriteHeaderText(part, member As String, value As String)
    Dim i As Long, j As Long, ch As String, pending As String, code As String, look(6), runs As New Collection
    Dim at As Long, run, cursor
    look(0) = False: look(1) = False: look(2) = False: look(3) = False: look(4) = "": look(5) = 0: look(6) = -1
    part.setString("")
    i = 1
    Do While i <= Len(value)
        ch = Mid(value, i, 1)
        If ch = "&" And i < Len(value) Then
            i = i + 1
            code = UCase(Mid(value, i, 1))
            If code = "&" Then
                pending = pending & "&"
            Else
                XlC_AppendHeaderRun part, pending, "", look, runs, at
                pending = ""
                Select Case code
                    Case "P": XlC_AppendHeaderRun part, "", "PageNumber", look, runs, at
                    Case "N": XlC_AppendHeaderRun part, "", "PageCount", look, runs, at
                    Case "D": XlC_AppendHeaderRun part, "", "Date", look, runs, at
                    Case "T": XlC_AppendHeaderRun part, "", "Time", look, runs, at
                    Case "A": XlC_AppendHeaderRun part, "", "SheetName", look, runs, at
                    Case "F": XlC_AppendHeaderRun part, "", "FileName", look, runs, at
                    Case "B": look(0) = Not look(0)
                    Case "I": look(1) = Not look(1)
                    Case "U": look(2) = Not look(2)
                    Case "S": look(3) = Not look(3)
                    Case """"
                        j = InStr(i + 1, value, """")
                        If j = 0 Then Err.Raise 1004, , "PageSetup." & member & ": the font code &"" has no closing quote"
                        XlC_HeaderFontCode look, Mid(value, i + 1, j - i - 1)
                        i = j
                    Case "0" To "9"
                        j = i
                        Do While j < Len(value) And InStr("0123456789", Mid(value, j + 1, 1)) > 0
                            j = j + 1
                        Loop
                        look(5) = CInt(Mid(value, i, j - i + 1))
                        If look(5) < 1 Or look(5) > 409 Then Err.Raise 1004, , "PageSetup." & member & ": the size &" & look(5) & " is not from 1 to 409 points"
                        i = j
                    Case "K"
                        If Not XlC_IsHexColour(Mid(value, i + 1, 6)) Then Err.Raise 1004, , "PageSetup." & member & ": the colour &K" & Mid(value, i + 1, 6) & " is not supported on this engine; use &K with six hexadecimal digits (rrggbb)"
                        look(6) = CLng("&H" & Mid(value, i + 1, 6))
                        i = i + 6
                    Case Else: Err.Raise 1004, , "PageSetup." & member & ": the code &" & Mid(value, i, 1) & " (path, picture, superscript, subscript, double underline, outline, shadow) is not supported on this engine; use &P, &N, &D, &T, &A, &F, &B, &I, &U, &S, &""font,style"", &nn, &Krrggbb and text"
                End Select
            End If
        Else
            pending = pending & ch
        End If
        i = i + 1
    Loop
    XlC_AppendHeaderRun part, pending, "", look, runs, at
    XlC_HeaderInDefaultFont part
    For Each run In runs
        cursor = part.createTextCursor()
        cursor.gotoStart(False)
        cursor.goRight(run(0), False)
        cursor.goRight(run(1), True)
        If run(2) Then cursor.CharWeight = com.sun.star.awt.FontWeight.BOLD
        If run(3) Then cursor.CharPosture = com.sun.star.awt.FontSlant.ITALIC
        If run(4) Then cursor.CharUnderline = com.sun.star.awt.FontUnderline.SINGLE
        If run(5) Then cursor.CharStrikeout = com.sun.star.awt.FontStrikeout.SINGLE
        If run(6) <> "" Then cursor.CharFontName = run(6)
        If run(7) > 0 Then cursor.CharHeight = run(7)
        If run(8) >= 0 Then cursor.CharColor = run(8)
    Next run
End Sub

' A header's text or field (the engine's TextField service named) at the end,
' noted among `runs` with the look it has where that is not the default.
Private Sub XlC_AppendHeaderRun(part, text As String, field As String, look, runs, at As Long)
    Dim length As Long, cursor
    If field <> "" Then
        ' At a cursor: at the text's end the engine takes its page fields only.
        cursor = part.createTextCursor()
        cursor.gotoEnd(False)
        part.insertTextContent(cursor, ThisComponent.createInstance("com.sun.star.text.TextField." & field), False)
        length = 1
    ElseIf text <> "" Then
        part.insertString(part.getEnd(), text, False)
        length = Len(text)
    End If
    If length = 0 Then Exit Sub
    If look(0) Or look(1) Or look(2) Or look(3) Or look(4) <> "" Or look(5) > 0 Or look(6) >= 0 Then runs.Add Array(at, length, look(0), look(1), look(2), look(3), look(4), look(5), look(6))
    at = at + length
End Sub

' &"font,style": the font by name ("-" keeps it), bold and italic by the style
' ("Regular", "Bold", "Italic", "Bold Italic").
Private Sub XlC_HeaderFontCode(look, spec As String)
    Dim comma As Long, style As String
    comma = InStr(spec, ",")
    If comma = 0 Then comma = Len(spec) + 1
    If Trim(Left(spec, comma - 1)) <> "-" Then look(4) = Trim(Left(spec, comma - 1))
    style = LCase(Mid(spec, comma + 1))
    If style = "" Then Exit Sub
    look(0) = InStr(style, "bold") > 0
    look(1) = InStr(style, "italic") > 0 Or InStr(style, "oblique") > 0
End Sub

Private Function XlC_IsHexColour(digits As String) As Boolean
    Dim i As Long
    If Len(digits) <> 6 Then Exit Function
    For i = 1 To 6
        If InStr("0123456789ABCDEF", UCase(Mid(digits, i, 1))) = 0 Then Exit Function
    Next i
    XlC_IsHexColour = True
End Function

' The engine saves its header text in a font of its own, coloured white for
' "automatic": the text takes the workbook's default font, in black, as in Excel.
Private Sub XlC_HeaderInDefaultFont(part)
    XlC_TextInDefaultFont part, ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default").CharHeight, 0
End Sub

' The whole of a text in the workbook's default font, at a size and colour.
Private Sub XlC_TextInDefaultFont(text, height, color As Long)
    Dim all
    all = text.createTextCursor()
    all.gotoStart(False)
    all.gotoEnd(True)
    all.CharFontName = ThisComponent.StyleFamilies.getByName("CellStyles").getByName("Default").CharFontName
    all.CharHeight = height
    all.CharColor = color
End Sub

' Excel's references to a table's own row ("[@Sales]", "Sales[@Amount]",
' "[@[Unit Price]]", "[@[Q1]:[Q4]]"), which the engine reads only in their
' long form ("Sales[[#This Row],[Sales]]", as Excel's files hold them too);
' without a table's name, the table the target lies in.
Private Function XlC_ThisRowFormula(target, formula As String) As String
    Dim out As String, i As Long, n As Long, ch As String, quoted As Boolean, table As String
    Dim nameStart As Long, last As Long, depth As Long, inner As String
    n = Len(formula)
    i = 1
    Do While i <= n
        ch = Mid(formula, i, 1)
        If ch = """" Then quoted = Not quoted
        If quoted Or ch <> "[" Or Mid(formula, i + 1, 1) <> "@" Then
            out = out & ch
            i = i + 1
        Else
            nameStart = Len(out)
            Do While nameStart > 0
                If Not (Mid(out, nameStart, 1) Like "[A-Za-z0-9_.]") Then Exit Do
                nameStart = nameStart - 1
            Loop
            table = Mid(out, nameStart + 1)
            out = Left(out, nameStart)
            If table = "" Then table = XlC_TableOfRow(target)
            depth = 0
            For last = i To n
                If Mid(formula, last, 1) = "[" Then depth = depth + 1
                If Mid(formula, last, 1) = "]" Then depth = depth - 1
                If depth = 0 Then Exit For
            Next last
            If last > n Then Err.Raise 1004, , "Range.Formula: the reference " & Mid(formula, i) & " is not complete"
            inner = Mid(formula, i + 2, last - i - 2)
            If inner = "" Then
                out = out & table & "[#This Row]"
            Else
                If Left(inner, 1) <> "[" Then inner = "[" & inner & "]"
                out = out & table & "[[#This Row]," & inner & "]"
            End If
            i = last + 1
        End If
    Loop
    XlC_ThisRowFormula = out
End Function

' The table whose row a formula in the target's first cell refers to: the one
' it lies in, or one it stands right of (on the table's rows), which takes the
' column in as Excel's AutoExpand does.
Private Function XlC_TableOfRow(target) As String
    Dim names, i As Long, a, cell, db
    cell = XlC_Uno(target.Cells(1, 1)).getCellAddress()
    names = ThisComponent.DatabaseRanges.getElementNames()
    For i = 0 To UBound(names)
        db = ThisComponent.DatabaseRanges.getByName(names(i))
        a = db.getDataArea()
        If a.Sheet = cell.Sheet And cell.Row > a.StartRow And cell.Row <= a.EndRow Then
            If cell.Column = a.EndColumn + 1 Then
                a.EndColumn = cell.Column
                db.setDataArea(a)
            End If
            If cell.Column >= a.StartColumn And cell.Column <= a.EndColumn Then
                XlC_TableOfRow = names(i)
                Exit Function
            End If
        End If
    Next i
    Err.Raise 1004, , "Range.Formula: " & target.Cells(1, 1).Address(False, False) & " is in no table's row, which [@…] refers to"
End Function

' A formula written into one cell of a table column that is otherwise empty
' fills the column, as Excel's calculated columns do.
Private Sub XlC_FillTableColumn(target)
    Dim names, i As Long, a, cell, body, filled
    cell = XlC_Uno(target).getCellAddress()
    names = ThisComponent.DatabaseRanges.getElementNames()
    For i = 0 To UBound(names)
        a = ThisComponent.DatabaseRanges.getByName(names(i)).getDataArea()
        If a.Sheet = cell.Sheet And cell.Row > a.StartRow And cell.Row <= a.EndRow And cell.Column >= a.StartColumn And cell.Column <= a.EndColumn Then
            body = ThisComponent.Sheets.getByIndex(a.Sheet).getCellRangeByPosition(cell.Column, a.StartRow + 1, cell.Column, a.EndRow)
            filled = body.queryContentCells(com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.STRING + com.sun.star.sheet.CellFlags.FORMULA + com.sun.star.sheet.CellFlags.DATETIME).getRangeAddresses()
            If UBound(filled) = 0 And filled(0).StartRow = filled(0).EndRow Then
                target.Worksheet.Range(target.Worksheet.Cells(a.StartRow + 2, cell.Column + 1), target.Worksheet.Cells(a.EndRow + 1, cell.Column + 1)).FormulaR1C1 = target.FormulaR1C1
            End If
            Exit Sub
        End If
    Next i
End Sub

' Range.Replace What:="": the empty cells of the block, within the sheet's used
' range, take the replacement, as in Excel.
Private Sub XlC_ReplaceBlanks(target, replacement)
    Dim scope As Object, blanks As Object, area
    Set scope = Application.Intersect(target, target.Worksheet.UsedRange)
    If scope Is Nothing Then Exit Sub
    On Error Resume Next
    Set blanks = scope.SpecialCells(xlCellTypeBlanks)
    On Error GoTo 0
    If blanks Is Nothing Then Exit Sub
    For Each area In blanks.Areas
        area.Value = replacement
    Next area
End Sub

' A setting of Excel's screen or printer that leaves the workbook as it is,
' which the engine lacks (Application.PrintCommunication, a sheet's
' DisplayPageBreaks, …): taken.
Private Sub XlC_Unseen(value)
End Sub

' Application.CalculateFull, CalculateFullRebuild: every formula of the
' workbook computed again.
Private Sub XlC_CalculateAll()
    ThisComponent.calculateAll()
End Sub

' A constant given to Formula or FormulaR1C1 is typed input, written as Value
' writes it (the engine wrote "1/15/2024" as its serial number in General, and
' "25-May" as text); whether `given` was one.
Private Function XlC_WroteConstant(target, given) As Boolean
    If VarType(given) <> vbString Then Exit Function
    If Left(given, 1) = "=" Then Exit Function
    XlC_SetValue target, given
    XlC_WroteConstant = True
End Function

' Range.Formula on a block: Excel shifts relative references cell by cell.
Private Sub XlC_SetFormula(target, given)
    Dim formula, general As Boolean, active As String
    If XlC_WroteConstant(target, given) Then Exit Sub
    If XlC_SheetsProtected() Then XlC_NeedUnprotected target, "Range.Formula"
    If IsArray(given) Then
        ' Its constants typed input too, written as Value writes them.
        If XlC_HoldsTypedText(given) Then
            XlC_SetValue target, given
            Exit Sub
        End If
    End If
    general = XlC_IsGeneral(target.Cells(1, 1))
    formula = XlC_EngineFormula(given)
    active = XlC_BeforeEngineFormula(target)
    If IsArray(formula) Then
        target.Formula = formula
    ElseIf InStr(formula, "[@") > 0 And Left(CStr(formula), 1) = "=" Then
        XlC_SetThisRowFormula target, CStr(formula), False
    ElseIf target.Count = 1 Or Left(CStr(formula), 1) <> "=" Then
        target.Formula = formula
    Else
        If target.Areas.Count > 1 Then Err.Raise 1004, , "Range.Formula on a multi-area range is not supported"
        target.Cells(1, 1).Formula = formula
        XlC_FillFormula target
    End If
    XlC_AfterEngineFormula active
    XlC_Compute target, general
End Sub

' The engine's first formula written into a workbook other than the macro's
' starts that workbook's VBA events, which make it the active workbook once
' the engine's event loop gets to them: while the macro writes into it from
' the macro's workbook, or after the macro has gone back there (the macro
' runs on the engine's main thread, whose event loop it lets run only now
' and then). Before such a first formula the active workbook's name, which
' XlC_AfterEngineFormula gives its place back once the events have run;
' empty for the others.
Private Function XlC_BeforeEngineFormula(target) As String
    Dim book As String, known
    book = XlC_BookOf(target)
    If book = ThisWorkbook.Name Then Exit Function
    If XlC_FormulaBooks Is Nothing Then Set XlC_FormulaBooks = New Collection
    For Each known In XlC_FormulaBooks
        If known = book Then Exit Function
    Next known
    XlC_FormulaBooks.Add book
    XlC_BeforeEngineFormula = ActiveWorkbook.Name
End Function

Private Sub XlC_AfterEngineFormula(active As String)
    If active = "" Then Exit Sub
    XlC_RunEvents
    If ActiveWorkbook.Name = active Then Exit Sub
    Workbooks(active).Activate
    XlC_RunEvents
End Sub

' Lets the engine's event loop run what it has been given: the events a
' formula's workbook starts take two of its rounds, a third is for margin.
Private Sub XlC_RunEvents()
    DoEvents
    DoEvents
    DoEvents
End Sub

' The formula of the top-left cell of `target` (one area) given to its other
' cells, as Excel's Formula gives one formula to a block: relative references
' move with each cell. The engine's fill does that in one step; it also gives
' the filled cells the formats of the cell it fills from, so it fills each
' part of the block whose cells are formatted alike on its own, from its
' top-left cell, which takes its formula from the whole block filled in a
' scratch sheet. Setting the block's formulas cell by cell took a time growing
' with the square of their count: 1.8 s for 10,000 rows, past the run's time
' limit for 100,000. Where the fill would copy a note, or no sheet can be
' added (the workbook's structure is protected), the cells take it one by one.
Private Sub XlC_FillFormula(target)
    If Not XlC_FilledFormula(target) Then target.FormulaR1C1 = target.Cells(1, 1).FormulaR1C1
End Sub

Private Function XlC_FilledFormula(target) As Boolean
    Dim sheets, cells, found, parts(), part, filled, place, number As Long, text As String, i As Long
    Const scratchName = "XlC_FormulaFill"
    cells = XlC_Uno(target)
    If cells.getSpreadsheet().getAnnotations().getCount() > 0 Then Exit Function
    found = cells.getCellFormatRanges()
    If found.getCount() = 1 Then
        XlC_FillFromCorner cells
        XlC_FilledFormula = True
        Exit Function
    End If
    ' The parts as they are now: the collection follows the cells as they change.
    ReDim parts(found.getCount() - 1)
    For i = 0 To found.getCount() - 1
        parts(i) = found.getByIndex(i)
    Next i
    Set sheets = ThisComponent.Sheets
    On Error GoTo Refused
    sheets.insertNewByName(scratchName, sheets.getCount())
    On Error GoTo Failed
    place = cells.getRangeAddress()
    filled = sheets.getByName(scratchName).getCellRangeByPosition(place.StartColumn, place.StartRow, place.EndColumn, place.EndRow)
    filled.getCellByPosition(0, 0).setFormula(cells.getCellByPosition(0, 0).getFormula())
    XlC_FillFromCorner filled
    For Each part In parts
        place = part.getRangeAddress()
        part.getCellByPosition(0, 0).setFormula(filled.getSpreadsheet().getCellByPosition(place.StartColumn, place.StartRow).getFormula())
        XlC_FillFromCorner part
    Next part
    sheets.removeByName(scratchName)
    XlC_FilledFormula = True
    Exit Function
Failed:
    number = Err.Number
    text = Err.Description
    If sheets.hasByName(scratchName) Then sheets.removeByName(scratchName)
    Err.Raise number, , text
Refused:
End Function

' The engine's cell range `block` filled from its top-left cell: along its
' first row, then down.
Private Sub XlC_FillFromCorner(block)
    Dim place
    place = block.getRangeAddress()
    If place.EndColumn > place.StartColumn Then
        block.getCellRangeByPosition(0, 0, place.EndColumn - place.StartColumn, 0).fillAuto(com.sun.star.sheet.FillDirection.TO_RIGHT, 1)
    End If
    If place.EndRow > place.StartRow Then block.fillAuto(com.sun.star.sheet.FillDirection.TO_BOTTOM, 1)
End Sub

' Range.Formula2, Formula2R1C1 (Excel 365's, its recorder's): the formula as
' Excel computes it without implicit intersection. Where ranges stand in for
' single values (=SUM(A1:A3*B1:B3), =MAX(IF(A1:A3<3,A1:A3)), =SUM(LEN(A1:A3))),
' which Formula and the engine intersect with the cell's row, each cell takes
' it as an array formula of its own. Such a formula whose result is itself
' several values would spill over the cells below, which the engine cannot do:
' it is refused before anything is written.
Private Sub XlC_SetFormula2(target, given, r1c1 As Boolean)
    Dim cell, arrays As Boolean
    If Not IsArray(given) Then
        If Left(CStr(given), 1) = "=" Then arrays = XlC_NeedsArrays(target, CStr(given), r1c1)
    End If
    If r1c1 Then
        XlC_SetFormulaR1C1 target, given
    Else
        XlC_SetFormula target, given
    End If
    If Not arrays Then Exit Sub
    For Each cell In target.Cells
        cell.FormulaArray = cell.Formula
    Next cell
End Sub

' Whether `formula` has a range where one value is wanted (next to an operator,
' or the argument of a function of one value) outside SUMPRODUCT, which takes
' arrays as they are; raises 1004 when such a range is in no function that
' gives one value of many.
Private Function XlC_NeedsArrays(target, formula As String, r1c1 As Boolean) As Boolean
    Static codes, opened As Long, closed As Long, separator As Long, operators, singles, manyToOne, arrayTaking As Long, parser
    Dim tokens, here As New com.sun.star.table.CellAddress, i As Long, depth As Long, calls() As Long, k As Long, enclosed As Boolean, code As Long
    If IsEmpty(codes) Then
        codes = ThisComponent.createInstance("com.sun.star.sheet.FormulaOpCodeMapper").getMappings(Array("(", ")", ",", "SUMPRODUCT", _
            "+", "-", "*", "/", "^", "&", "=", "<>", "<", ">", "<=", ">=", _
            "LEN", "LEFT", "RIGHT", "MID", "UPPER", "LOWER", "PROPER", "TRIM", "VALUE", "ABS", "INT", "ROUND", "ISNUMBER", "ISTEXT", "ISBLANK", "ISERROR", "N", "EXACT", "YEAR", "MONTH", "DAY", "DATEVALUE", "SEARCH", "FIND", "SUBSTITUTE", "IF", "NOT", _
            "SUM", "AVERAGE", "MIN", "MAX", "COUNT", "COUNTA", "PRODUCT", "MEDIAN", "AND", "OR", "TEXTJOIN", "CONCAT", "LARGE", "SMALL", "STDEV", "STDEVP", "VAR", "VARP", "INDEX", "MATCH", "MODE"), com.sun.star.sheet.FormulaLanguage.ENGLISH)
        opened = codes(0).OpCode: closed = codes(1).OpCode: separator = codes(2).OpCode: arrayTaking = codes(3).OpCode
        operators = XlC_OpCodes(codes, 4, 15)
        singles = XlC_OpCodes(codes, 16, 42)
        manyToOne = XlC_OpCodes(codes, 43, UBound(codes))
    End If
    If IsEmpty(parser) Then parser = ThisComponent.createInstance("com.sun.star.sheet.FormulaParser")
    parser.CompileEnglish = True
    parser.FormulaConvention = IIf(r1c1, com.sun.star.sheet.AddressConvention.XL_R1C1, com.sun.star.sheet.AddressConvention.XL_A1)
    here.Sheet = XlC_Uno(target.Areas(1)).getRangeAddress().Sheet
    here.Column = target.Column - 1
    here.Row = target.Row - 1
    tokens = parser.parseFormula(XlC_WithoutSpaces(formula), here)
    ReDim calls(UBound(tokens) + 1)
    For i = 0 To UBound(tokens)
        code = tokens(i).OpCode
        If code = opened Then
            depth = depth + 1
            calls(depth) = -1
            If i > 0 Then calls(depth) = tokens(i - 1).OpCode
        ElseIf code = closed Then
            If depth > 0 Then depth = depth - 1
        ElseIf XlC_IsRangeToken(tokens(i)) Then
            If XlC_WantsOneValue(tokens, i, operators, singles, opened, closed, separator, calls(depth)) Then
                enclosed = False
                For k = 1 To depth
                    If calls(k) = arrayTaking Then Exit For
                    If XlC_HasCode(manyToOne, calls(k)) Then enclosed = True
                Next k
                If k > depth Then
                    If Not enclosed Then Err.Raise 1004, , "Range.Formula2 """ & formula & """: a result of several values, which Excel spills over the cells below, is not supported on this engine"
                    XlC_NeedsArrays = True
                End If
            End If
        End If
    Next i
End Function

' The formula without the spaces between its tokens (text and sheet names in quotes keep theirs).
Private Function XlC_WithoutSpaces(formula As String) As String
    Dim i As Long, ch As String, quote As String
    For i = 1 To Len(formula)
        ch = Mid(formula, i, 1)
        If quote = "" And (ch = """" Or ch = "'") Then
            quote = ch
        ElseIf ch = quote Then
            quote = ""
        End If
        If ch <> " " Or quote <> "" Then XlC_WithoutSpaces = XlC_WithoutSpaces & ch
    Next i
End Function

Private Function XlC_OpCodes(codes, first As Long, last As Long)
    Dim found(), i As Long
    ReDim found(last - first)
    For i = first To last
        found(i - first) = codes(i).OpCode
    Next i
    XlC_OpCodes = found
End Function

Private Function XlC_HasCode(codes, code As Long) As Boolean
    Dim i As Long
    For i = 0 To UBound(codes)
        If codes(i) = code Then
            XlC_HasCode = True
            Exit Function
        End If
    Next i
End Function

' A reference to more than one cell (A1:A3, B:B, R1C1:R3C1).
Private Function XlC_IsRangeToken(token) As Boolean
    On Error GoTo NoRange
    XlC_IsRangeToken = Not IsNull(token.Data.Reference1)
    Exit Function
NoRange:
    XlC_IsRangeToken = False
End Function

' The range at `i` next to an operator, or the whole argument of a function of one value.
Private Function XlC_WantsOneValue(tokens, i As Long, operators, singles, opened As Long, closed As Long, separator As Long, enclosingCall As Long) As Boolean
    Dim before As Long, after As Long
    before = -1: after = -1
    If i > 0 Then before = tokens(i - 1).OpCode
    If i < UBound(tokens) Then after = tokens(i + 1).OpCode
    If XlC_HasCode(operators, before) Or XlC_HasCode(operators, after) Then
        XlC_WantsOneValue = True
    ElseIf (before = opened Or before = separator) And (after = closed Or after = separator) Then
        XlC_WantsOneValue = XlC_HasCode(singles, enclosingCall)
    End If
End Function

' The engine reads a bare TRUE or FALSE in a formula as the number 1 or 0, so
' "=IF(A1>0,TRUE,FALSE)" showed 1 where Excel shows TRUE: they are written as
' calls, which the engine computes as logical values. Text in quotes, sheet
' names and a table's column names stay as they are.
Private Function XlC_LogicalCalls(formula)
    Dim text As String, out As String, i As Long, n As Long, past As Long, word As String
    XlC_LogicalCalls = formula
    If VarType(formula) <> 8 Then Exit Function
    If InStr(1, formula, "TRUE", 1) = 0 And InStr(1, formula, "FALSE", 1) = 0 Then Exit Function
    If Left(formula, 1) <> "=" Then Exit Function
    text = formula
    n = Len(text)
    i = 1
    Do While i <= n
        past = XlC_FormulaPartEnd(text, i)
        word = Mid(text, i, past - i)
        out = out & word
        i = past
        If UCase(word) = "TRUE" Or UCase(word) = "FALSE" Then
            Do While Mid(text, i, 1) = " "
                out = out & " "
                i = i + 1
            Loop
            If i > n Or InStr("(![", Mid(text, i, 1)) = 0 Then out = out & "()"
        End If
    Loop
    XlC_LogicalCalls = out
End Function

' A formula as the engine computes it as Excel does: TRUE and FALSE as calls
' (XlC_LogicalCalls), and its tables' references in the engine's form. A bare
' table name is its data in Excel, all of its cells (the header too) on the
' engine, so "=ROWS(Sales)" read 3 for two rows and INDEX(Sales, 1, 1) gave
' the header; and the engine reads "Sales[#Data]" as #NAME?, only
' "Sales[[#Data]]". Text in quotes and sheet names stay as they are.
Private Function XlC_EngineFormula(formula)
    Dim text As String, out As String, i As Long, n As Long, past As Long, word As String, tables, item As String
    XlC_EngineFormula = XlC_FunctionNames(XlC_LogicalCalls(formula), True)
    If VarType(formula) <> 8 Then Exit Function
    If Left(formula, 1) <> "=" Then Exit Function
    If ThisComponent.DatabaseRanges.getCount() = 0 Then Exit Function
    tables = ThisComponent.DatabaseRanges.getElementNames()
    text = XlC_EngineFormula
    n = Len(text)
    i = 1
    Do While i <= n
        past = XlC_FormulaPartEnd(text, i)
        word = Mid(text, i, past - i)
        out = out & word
        i = past
        ' (InStr finds the empty text past the end.)
        If XlC_IsTable(tables, word) And (i > n Or InStr("(!", Mid(text, i, 1)) = 0) Then
            If Mid(text, i, 1) <> "[" Or i > n Then
                out = out & "[[#Data]]"
            ElseIf Mid(text, i, 2) = "[#" Then
                ' Table[#Data]: the special item in its own brackets.
                past = XlC_FormulaPartEnd(text, i)
                item = Mid(text, i, past - i)
                out = out & "[" & item & "]"
                i = past
            End If
        End If
    Loop
    XlC_EngineFormula = out
End Function

' Excel's functions that the engine's formulas call by older names of its own
' (its file names them as Excel does): written in the engine's names, read back
' in Excel's. Text in quotes and sheet names stay as they are.
Private Function XlC_FunctionNames(formula, toEngine As Boolean)
    Dim pairs, names, other, text As String, out As String, i As Long, n As Long, past As Long, word As String, k As Long, found As Boolean
    XlC_FunctionNames = formula
    If VarType(formula) <> 8 Then Exit Function
    If IsEmpty(XlC_ExcelNames) Then
        pairs = Split(XlC_FunctionsNamedOtherwise, "|")
        XlC_ExcelNames = Split(XlC_FunctionsNamedOtherwise, "|")
        XlC_EngineNames = Split(XlC_FunctionsNamedOtherwise, "|")
        For k = 0 To UBound(pairs)
            XlC_ExcelNames(k) = Split(pairs(k), " ")(0)
            XlC_EngineNames(k) = Split(pairs(k), " ")(1)
        Next k
    End If
    If toEngine Then names = XlC_ExcelNames: other = XlC_EngineNames Else names = XlC_EngineNames: other = XlC_ExcelNames
    For k = 0 To UBound(names)
        If InStr(1, formula, names(k) & "(", 1) > 0 Then found = True
    Next k
    If Not found Then Exit Function
    text = formula
    n = Len(text)
    i = 1
    Do While i <= n
        past = XlC_FormulaPartEnd(text, i)
        word = Mid(text, i, past - i)
        If Mid(text, past, 1) = "(" Then
            For k = 0 To UBound(names)
                If StrComp(word, names(k), 1) = 0 Then word = other(k)
            Next k
        End If
        out = out & word
        i = past
    Loop
    XlC_FunctionNames = out
End Function

' The end (past it) of the part of a formula that begins at i: a text in
' quotes, a sheet's name in single quotes, a table's column or items in
' brackets, a word (a name, a number, a reference), or one other character.
Private Function XlC_FormulaPartEnd(text As String, ByVal i As Long) As Long
    Dim n As Long, ch As String, depth As Long
    n = Len(text)
    ch = Mid(text, i, 1)
    If ch = """" Or ch = "'" Then
        i = i + 1
        Do While i <= n
            If Mid(text, i, 1) = ch Then
                If Mid(text, i + 1, 1) <> ch Then Exit Do
                i = i + 1
            End If
            i = i + 1
        Loop
        XlC_FormulaPartEnd = i + 1
    ElseIf ch = "[" Then
        Do While i <= n
            If Mid(text, i, 1) = "[" Then depth = depth + 1
            If Mid(text, i, 1) = "]" Then depth = depth - 1
            i = i + 1
            If depth = 0 Then Exit Do
        Loop
        XlC_FormulaPartEnd = i
    ElseIf ch Like "[A-Za-z0-9_.$\]" Then
        Do While i <= n
            If Not (Mid(text, i, 1) Like "[A-Za-z0-9_.$\]") Then Exit Do
            i = i + 1
        Loop
        XlC_FormulaPartEnd = i
    Else
        XlC_FormulaPartEnd = i + 1
    End If
End Function

Private Function XlC_IsTable(tables, word As String) As Boolean
    Dim i As Long
    For i = LBound(tables) To UBound(tables)
        If StrComp(tables(i), word, 1) = 0 Then
            XlC_IsTable = True
            Exit Function
        End If
    Next i
End Function

' Range.FormulaR1C1 (the macro recorder's): the same references to a table's row.
Private Sub XlC_SetFormulaR1C1(target, given)
    Dim formula, general As Boolean, active As String
    If XlC_WroteConstant(target, given) Then Exit Sub
    If XlC_SheetsProtected() Then XlC_NeedUnprotected target, "Range.FormulaR1C1"
    general = XlC_IsGeneral(target.Cells(1, 1))
    formula = XlC_EngineFormula(given)
    active = XlC_BeforeEngineFormula(target)
    If IsArray(formula) Then
        target.FormulaR1C1 = formula
    ElseIf InStr(formula, "[@") > 0 And Left(CStr(formula), 1) = "=" Then
        XlC_SetThisRowFormula target, CStr(formula), True
    ElseIf target.Count = 1 Or Left(CStr(formula), 1) <> "=" Or target.Areas.Count > 1 Then
        target.FormulaR1C1 = formula
    Else
        ' Each cell's formula is the top-left one's: the fill gives it to them in one step.
        target.Cells(1, 1).FormulaR1C1 = formula
        XlC_FillFormula target
    End If
    XlC_AfterEngineFormula active
    XlC_Compute target, general
End Sub

' The engine computes a new formula when it is first read, and only then gives
' a cell in the General format the formula's own (a date for "=B2" over a
' date), over any NumberFormat set in between: the formula is computed at once,
' as Excel does. `general`: the target's first cell was in General before.
Private Sub XlC_Compute(target, general As Boolean)
    Dim cells
    If target.Areas.Count > 1 Then Exit Sub
    cells = XlC_Uno(target)
    XlC_ComputeWaiting
    cells.getDataArray()
    If general Then XlC_ResultFormat target, cells
End Sub

' Under manual calculation Excel computes a formula as it is entered; the
' engine left it at 0 until the next recalculation, so the workbook's cells
' waiting for one are computed then.
Private Sub XlC_ComputeWaiting()
    If Not ThisComponent.isAutomaticCalculationEnabled() Then ThisComponent.calculate()
End Sub

' A formula entered in a General cell shows its result as Excel formats it: a
' date (TODAY(), DATE(), a date plus days) m/d/yyyy, a date and time (NOW())
' m/d/yyyy h:mm, a time h:mm AM/PM. The engine infers the same kinds but gives
' the cell its own defaults (mm/dd/yy, mm/dd/yy hh:mm AM/PM, hh:mm:ss AM/PM).
' A truth value stays General, as in Excel: the engine's fill gave the cell
' it filled from its "TRUE";"TRUE";"FALSE", which was saved as the number 1.
' The kinds by number (com.sun.star.util.NumberFormat: DATE 2, TIME 4,
' DATETIME 6, PERCENT 128, LOGICAL 1024): DATE is Basic's own word.
Private Sub XlC_ResultFormat(target, cells)
    Dim formats, key As Long, language, source
    key = cells.getCellByPosition(0, 0).NumberFormat
    formats = ThisComponent.NumberFormats
    If key = 0 Then
        XlC_FirstCellsFormat cells, formats
        Exit Sub
    End If
    language = formats.getByKey(key).Locale
    If key = formats.getStandardFormat(2, language) Then
        target.NumberFormat = "m/d/yyyy"
    ElseIf key = formats.getStandardFormat(6, language) Then
        target.NumberFormat = "m/d/yyyy h:mm"
    ElseIf key = formats.getStandardFormat(4, language) Then
        target.NumberFormat = "h:mm AM/PM"
    ElseIf key = formats.getStandardFormat(128, language) Then
        ' A percentage (PERCENT 128) takes its first cell's format, as in
        ' Excel; the engine gave the result its own 0.00%.
        source = XlC_FirstReferencedCell(cells.getCellByPosition(0, 0))
        If IsEmpty(source) Then Exit Sub
        If formats.getByKey(source.NumberFormat).Type And 128 Then cells.NumberFormat = source.NumberFormat
    ElseIf formats.getByKey(key).Type And 1024 Then
        source = cells.getCellByPosition(0, 0)
        source.setPropertyToDefault("NumberFormat")
        source.setFormula(source.getFormula())
    End If
End Sub

' A formula that adds, multiplies, sums or rounds cells in a number format of
' their own ("$#,##0.00", "#,##0.00", "0.0") shows its result in its first
' cell's format, as Excel does; the engine carries dates, times, percentages
' and its own currencies over alone, so a total of dollars showed 74000.
' A count or a rank of such cells is no amount of them and stays General.
Private Sub XlC_FirstCellsFormat(cells, formats)
    Dim formula As String, i As Long, past As Long, source, kind As Long
    formula = cells.getCellByPosition(0, 0).getFormula()
    i = 2
    Do While i <= Len(formula)
        past = XlC_FormulaPartEnd(formula, i)
        If Mid(formula, past, 1) = "(" And Mid(formula, i, 1) Like "[A-Za-z]" Then
            If InStr(XlC_AmountFunctions, " " & UCase(Mid(formula, i, past - i)) & " ") = 0 Then Exit Sub
        End If
        i = past
    Loop
    source = XlC_FirstReferencedCell(cells.getCellByPosition(0, 0))
    If IsEmpty(source) Then Exit Sub
    If source.NumberFormat = 0 Then Exit Sub
    ' CURRENCY 8, NUMBER 16, SCIENTIFIC 32, FRACTION 64.
    kind = formats.getByKey(source.NumberFormat).Type
    If kind And 120 Then cells.NumberFormat = source.NumberFormat
End Sub

' The first cell a formula cell's formula refers to, or Empty; a name in the
' formula is passed over (its token holds no cell). Set Empty first: the
' engine's function that sets no result gives its previous call's.
Private Function XlC_FirstReferencedCell(cell)
    Dim tokens, i As Long, reference, place, column As Long, row As Long, sheet As Long, isCell As Boolean
    XlC_FirstReferencedCell = Empty
    tokens = cell.getTokens()
    place = cell.getCellAddress()
    For i = 0 To UBound(tokens)
        isCell = False
        If IsUnoStruct(tokens(i).Data) Then
            reference = tokens(i).Data
            On Error Resume Next
            reference = tokens(i).Data.Reference1
            Err.Clear
            column = reference.Column
            isCell = Err.Number = 0
            On Error GoTo 0
        End If
        If isCell Then
            If reference.Flags And 1 Then column = place.Column + reference.RelativeColumn
            row = reference.Row
            If reference.Flags And 4 Then row = place.Row + reference.RelativeRow
            sheet = reference.Sheet
            If reference.Flags And 16 Then sheet = place.Sheet + reference.RelativeSheet
            If (reference.Flags And 42) = 0 Then XlC_FirstReferencedCell = ThisComponent.Sheets.getByIndex(sheet).getCellByPosition(column, row)
            Exit Function
        End If
    Next i
End Function

' A formula of a table's row (in A1 or R1C1 references) into the target's first
' cell; the block's other cells take it, or a single cell's table column does.
Private Sub XlC_SetThisRowFormula(target, formula As String, r1c1 As Boolean)
    If r1c1 Then
        target.Cells(1, 1).FormulaR1C1 = XlC_ThisRowFormula(target, formula)
    Else
        target.Cells(1, 1).Formula = XlC_ThisRowFormula(target, formula)
    End If
    If target.Count = 1 Then
        XlC_FillTableColumn target
    Else
        XlC_FillFormula target
    End If
End Sub

' Range.Value: error values become error cells; "=..." on a block shifts as a
' formula. Written for few statements and no logical operators: this runs for
' every cell a loop writes, and both cost much on the engine.
' A text written with a leading apostrophe ("'00123") stays text when the
' cell is edited again in Excel: the cells' formats are given an attribute of
' the program's own, which moves with them and which the save writes as
' Excel's mark (the engine has no such mark, and gave the cells the text
' format instead, which Excel does not).
Private Sub XlC_SetQuoted(target, value)
    Dim area
    XlC_SetText target, Mid(value, 2)
    For Each area In target.Areas
        XlC_SetMark XlC_Uno(area), "OrvQuotePrefix", "1"
    Next area
    XlC_Note "OrvQuotePrefix", "1"
End Sub

' Whole rows (or columns) given the values of as many whole rows (columns),
' `ws2.Rows(n).Value = Rows(i).Value`: as far as either sheet uses them, the
' cells past that being empty on both (the engine read and wrote every
' column of the sheet, some 160 ms a row).
Private Sub XlC_SetLinesValue(target, source)
    Dim used
    If TypeName(source) = "Range" And TypeName(target) = "Range" Then
        If source.Areas.Count = 1 And target.Areas.Count = 1 And source.Rows.Count = target.Rows.Count And source.Columns.Count = target.Columns.Count Then
            used = XlC_ExtentInUse(source, target)
            XlC_SetValue target.Resize(used(0), used(1)), XlC_Value(source.Resize(used(0), used(1)))
            Exit Sub
        End If
    End If
    XlC_SetValue target, XlC_Value(source)
End Sub

Private Sub XlC_SetValue(target, value)
    Dim general As Boolean, typed As Boolean, source, active As String
    If XlC_SheetsProtected() Then XlC_NeedUnprotected target, "Range.Value"
    If IsObject(value) Then
        ' A range's values, its dates and error values as the rest: the
        ' engine wrote nothing for a range passed as it is made (Range("B1")).
        If TypeName(value) = "Range" Then
            Set source = value
            XlC_SetValue target, XlC_Value(source)
        Else
            target.Value = value
        End If
        Exit Sub
    End If
    Select Case VarType(value)
        Case 8
            If Left(value, 1) = "=" Then
                If target.Count > 1 Or InStr(value, "[@") > 0 Then
                    XlC_SetFormula target, value
                    Exit Sub
                End If
                ' As a formula in Excel's grammar: the engine's Value takes its
                ' own (";" between arguments: "=ROUND(A1,2)" read #NAME?).
                ' In a text cell it is text, as in Excel; the format is read
                ' again only for a cell not in General (Basic's And reads both
                ' of its sides, and formulas are mostly written in loops).
                general = XlC_IsGeneral(target)
                active = XlC_BeforeEngineFormula(target)
                If general Then
                    target.Formula = XlC_EngineFormula(value)
                ElseIf target.NumberFormat = "@" Then
                    target.Value = value
                Else
                    target.Formula = XlC_EngineFormula(value)
                End If
                XlC_AfterEngineFormula active
                XlC_Compute target, general
                Exit Sub
            End If
            ' XlC_MayBeTyped written out, the cheapest question first: a call
            ' costs as much as a cell written.
            If value Like "*[0-9]*" Then
                If InStr(XlC_TypedStarts, Left(value, 1)) > 0 Then
                    If value Like "*[!0-9.]*" Then
                        XlC_SetTyped target, value
                        Exit Sub
                    End If
                End If
            End If
            If Left(value, 1) = "#" Then
                If XlC_ErrorCode(value) > 0 Then
                    XlC_WriteError target, XlC_ErrorCode(value)
                    Exit Sub
                End If
            End If
            If Left(value, 1) = "'" Then
                XlC_SetQuoted target, value
            Else
                target.Value = value
            End If
        Case 7
            target.Value = value
            XlC_DateFormat target, value
        Case 10
            XlC_WriteError target, value
        Case Is >= 8192
            typed = XlC_HoldsTypedText(value)
            general = False
            If typed Then general = XlC_IsGeneral(target)
            XlC_ClearUnderArray target, value
            target.Value = value
            XlC_ArrayDatesErrorsAndFormulas target, value, typed, general
        Case Else
            target.Value = value
    End Select
End Sub

' The dates of an array written into cells in the General format show as a
' date written alone does (the engine wrote their serial numbers in General),
' and its error values make error cells (the engine skipped them: a copy of
' cells by their values left #N/A's cell empty, or its formula in place), its
' formulas are read in Excel's grammar (the engine's Value read "=SUM(A1,B1)"
' in its own: #VALUE!): a row's (a one-dimensional array's) in every row of
' the target; where it holds typed input (`typed`), that is read as a value
' written alone is, formatted where all of the target was General (`general`;
' the engine gave its own formats, "05/25/11" for "5/25/2011"). An array of more than 20000 values is not
' looked through, for what it would cost.
Private Sub XlC_ArrayDatesErrorsAndFormulas(target, value, typed As Boolean, general As Boolean)
    Dim rows As Long, columns As Long, r As Long, c As Long, r0 As Long, c0 As Long, shape
    Dim first As Long, code As String
    shape = XlC_ArrayShape(value)
    r0 = shape(1): c0 = shape(2): rows = shape(3): columns = shape(4)
    If shape(0) Then
        If rows * columns > 20000 Then Exit Sub
        If rows > target.Rows.Count Then rows = target.Rows.Count
        If columns > target.Columns.Count Then columns = target.Columns.Count
        ' Each column's runs of dates of one format are formatted at once: a cell
        ' at a time cost 1.5 ms.
        For c = 0 To columns - 1
            r = 0
            Do While r < rows
                If VarType(value(r0 + r, c0 + c)) = 7 Then
                    code = XlC_DateFormatOf(value(r0 + r, c0 + c))
                    first = r
                    Do While r + 1 < rows
                        If VarType(value(r0 + r + 1, c0 + c)) <> 7 Then Exit Do
                        If XlC_DateFormatOf(value(r0 + r + 1, c0 + c)) <> code Then Exit Do
                        r = r + 1
                    Loop
                    XlC_DateFormat target.Cells(first + 1, c + 1).Resize(r - first + 1, 1), value(r0 + first, c0 + c)
                ElseIf VarType(value(r0 + r, c0 + c)) = 10 Then
                    XlC_WriteError target.Cells(r + 1, c + 1), value(r0 + r, c0 + c)
                ElseIf VarType(value(r0 + r, c0 + c)) = 8 Then
                    If Left(value(r0 + r, c0 + c), 1) = "=" Then
                        XlC_SetValue target.Cells(r + 1, c + 1), value(r0 + r, c0 + c)
                    ElseIf typed Then
                        If XlC_MayBeTyped(value(r0 + r, c0 + c)) Then XlC_Retype target.Cells(r + 1, c + 1), value(r0 + r, c0 + c), general
                    End If
                End If
                r = r + 1
            Loop
        Next c
    Else
        If columns > target.Columns.Count Then columns = target.Columns.Count
        For c = 0 To columns - 1
            If VarType(value(c0 + c)) = 7 Then XlC_DateFormat target.Columns(c + 1), value(c0 + c)
            If VarType(value(c0 + c)) = 10 Then XlC_WriteError target.Columns(c + 1), value(c0 + c)
            If VarType(value(c0 + c)) = 8 Then
                If Left(value(c0 + c), 1) = "=" Then
                    XlC_SetValue target.Columns(c + 1), value(c0 + c)
                ElseIf typed Then
                    If XlC_MayBeTyped(value(c0 + c)) Then XlC_Retype target.Columns(c + 1), value(c0 + c), general
                End If
            End If
        Next c
    End If
End Sub

' An array's shape as it is written onto cells: Array(two-dimensional, first
' row, first column, rows, columns); a list is one row.
Private Function XlC_ArrayShape(value)
    Dim c0 As Long, twoDimensional As Boolean
    On Error Resume Next
    c0 = LBound(value, 2)
    twoDimensional = Err.Number = 0
    On Error GoTo 0
    If twoDimensional Then
        XlC_ArrayShape = Array(True, LBound(value, 1), c0, UBound(value, 1) - LBound(value, 1) + 1, UBound(value, 2) - c0 + 1)
    Else
        XlC_ArrayShape = Array(False, 0, LBound(value), 1, UBound(value) - LBound(value) + 1)
    End If
End Function

' The cells under an array's blanks that hold something: the engine's write
' left a cell as it was where the array holds Empty, where Excel empties it (a
' block of values copied over an older one kept the old values at its
' blanks). Only cells that need it are cleared: a clear has the engine fit
' the row's height to its own font. Formats and notes stay.
Private Sub XlC_ClearUnderArray(target, value)
    Dim rows As Long, columns As Long, twoDimensional As Boolean, v, blank As Boolean, r0 As Long, c0 As Long
    Dim block, sheet, at, used, address, r As Long, c As Long, flags As Long, shape, runs, first As Long
    Dim run As New com.sun.star.table.CellRangeAddress
    For Each v In value
        If IsEmpty(v) Then
            blank = True
            Exit For
        End If
    Next v
    If Not blank Or target.Areas.Count > 1 Then Exit Sub
    shape = XlC_ArrayShape(value)
    twoDimensional = shape(0): r0 = shape(1): c0 = shape(2): rows = shape(3): columns = shape(4)
    ' A list goes into every row.
    If Not twoDimensional Then rows = target.Rows.Count
    If rows > target.Rows.Count Then rows = target.Rows.Count
    If columns > target.Columns.Count Then columns = target.Columns.Count
    If rows < 1 Or columns < 1 Then Exit Sub
    ' Values, dates, texts and formulas (CellFlags VALUE, DATETIME, STRING, FORMULA).
    flags = 23
    block = XlC_Uno(target)
    at = block.getRangeAddress()
    sheet = block.getSpreadsheet()
    ' Within the used area: the engine's search of a whole column's contents
    ' gave other columns' cells.
    used = XlC_UsedEnd(sheet)
    If at.StartRow + rows - 1 > used.EndRow Then rows = used.EndRow - at.StartRow + 1
    If at.StartColumn + columns - 1 > used.EndColumn Then columns = used.EndColumn - at.StartColumn + 1
    If rows < 1 Or columns < 1 Then Exit Sub
    block = sheet.getCellRangeByPosition(at.StartColumn, at.StartRow, at.StartColumn + columns - 1, at.StartRow + rows - 1)
    ' Each column's runs of blanks over filled cells, cleared at once (a cell
    ' at a time, 150,000 of them took 23 s).
    runs = XlC_DocumentOf(target).createInstance("com.sun.star.sheet.SheetCellRanges")
    For Each address In block.queryContentCells(flags).getRangeAddresses()
        For c = address.StartColumn To address.EndColumn
            first = -1
            For r = address.StartRow To address.EndRow + 1
                blank = False
                If r <= address.EndRow Then
                    If twoDimensional Then
                        blank = IsEmpty(value(r0 + r - at.StartRow, c0 + c - at.StartColumn))
                    Else
                        blank = IsEmpty(value(c0 + c - at.StartColumn))
                    End If
                End If
                If blank And first < 0 Then
                    first = r
                ElseIf Not blank And first >= 0 Then
                    run.Sheet = at.Sheet
                    run.StartColumn = c: run.EndColumn = c
                    run.StartRow = first: run.EndRow = r - 1
                    runs.addRangeAddress(run, False)
                    first = -1
                End If
            Next r
        Next c
    Next address
    If runs.getCount() > 0 Then runs.clearContents(flags)
End Sub

' Whether an array (of any dimensions) holds text that Excel may read
' otherwise than the engine did; its first 20000 values are looked through.
Private Function XlC_HoldsTypedText(value) As Boolean
    Dim v, n As Long
    For Each v In value
        ' XlC_MayBeTyped written out: a call for each value costs here.
        If VarType(v) = 8 Then
            If v Like "*[0-9]*" Then
                If InStr(XlC_TypedStarts, Left(v, 1)) > 0 Then
                    If v Like "*[!0-9.]*" Then
                        XlC_HoldsTypedText = True
                        Exit Function
                    End If
                End If
            End If
        End If
        n = n + 1
        If n > 20000 Then Exit Function
    Next v
End Function

' Text holding a digit and more than digits and a point, begun as typed
' input that Excel reads as a number, a date or a time, or keeps as text:
' all else the engine reads as Excel does, and is passed over at once (text
' is written in loops, and reading it as typed input costs half a millisecond).
Private Function XlC_MayBeTyped(text) As Boolean
    If Not (text Like "*[0-9]*") Then Exit Function
    If InStr(XlC_TypedStarts, Left(text, 1)) = 0 Then Exit Function
    XlC_MayBeTyped = text Like "*[!0-9.]*"
End Function

' Typed input the engine wrote of its own way, written again as Excel reads
' it (formatted only in cells that were General, `general`).
Private Sub XlC_Retype(target, value, general As Boolean)
    Dim format As String
    If XlC_LeadsWithWeekday(CStr(value)) Then
        XlC_SetText target, value
        If general Then target.NumberFormat = "General"
        Exit Sub
    End If
    If Not general Then Exit Sub
    format = XlC_TypedFormat(Trim(CStr(value)))
    If format <> "" Then XlC_WriteTyped target, value, format, True
End Sub

' A Currency value written to a cell: Excel gives a cell in the General
' format its currency format.
Private Sub XlC_SetCurrency(target, value)
    XlC_SetValue target, value
    If XlC_IsGeneral(target) Then target.NumberFormat = "$#,##0.00"
End Sub

' CCur, and what a Currency variable is given: the number kept to four
' decimals, a half to the even digit (Currency variables are Doubles here:
' the engine's Currency was written into cells as nothing, and read "10.2500").
Private Function XlC_Currency(value)
    Dim v
    v = XlC_NumberText(value)
    If VarType(v) = vbString Then v = CDbl(v)
    XlC_Currency = XlC_RoundEven(v * 10000) / 10000
End Function

' Text written into cells in the General format that Excel reads as a number
' with its format, a date or a time, shows as Excel shows such typed input (the
' engine gave its own formats: "05/25/11" for "5/25/2011", "$1,234.00" for
' "$1,234", and kept "25-May" as text).
Private Sub XlC_SetTyped(target, value)
    Dim format As String
    format = XlC_TypedFormat(Trim(CStr(value)))
    If format = "" Then
        If XlC_LeadsWithWeekday(CStr(value)) Then
            XlC_SetText target, value
        Else
            target.Value = value
        End If
        Exit Sub
    End If
    XlC_WriteTyped target, value, format, XlC_IsGeneral(target)
End Sub

' Typed input of Excel's `format` into cells, General ones before the write
' given that format.
Private Sub XlC_WriteTyped(target, value, format As String, general As Boolean)
    Dim text As String, found
    text = Trim(CStr(value))
    target.Value = value
    If Not general Then Exit Sub
    If XlC_Uno(target.Cells(1, 1)).getType() = com.sun.star.table.CellContentType.TEXT Then
        ' The engine's dates of numbers alone are month first with a year
        ' after ("1-2" was text, a year's first in the text format), its
        ' dates of a month's name end with their year or begin with the month.
        found = XlC_TypedDate(text, format)
        If IsEmpty(found) Then Exit Sub
        target.NumberFormat = format
        target.Value = found
    End If
    target.NumberFormat = format
End Sub

' The date Excel reads in typed input of the date `format` (XlC_DateTimeFormat's).
Private Function XlC_TypedDate(text As String, format As String)
    Dim numeric As String
    XlC_TypedDate = Empty
    If Not (text Like "*[!0-9/-]*") Then
        XlC_TypedDate = XlC_NumericDate(text, numeric)
    ElseIf format = "d-mmm" Then
        XlC_TypedDate = XlC_DayOfMonth(text)
    ElseIf format = "d-mmm-yy" Then
        XlC_TypedDate = XlC_DayFirstMonthNameDate(text)
    End If
End Function

' Numbers with "/" or "-" between them as Excel reads them typed, month first:
' "5/25/2011", "3-4-5", "2011/5/25" and "99-1-1" a date (`format` m/d/yyyy);
' "1-2", "5/25" a day of this year (d-mmm); "10/2024", "12-34" the month of a
' year, its day being no day of the month (mmm-yy); Empty and no format where
' Excel keeps the text ("13/1", "2/30/2024").
Private Function XlC_NumericDate(text As String, format As String)
    Dim parts, i As Long, m As Long
    XlC_NumericDate = Empty
    format = ""
    parts = Split(Replace(text, "-", "/"), "/")
    For i = 0 To UBound(parts)
        If Not XlC_AllDigits(CStr(parts(i))) Then Exit Function
    Next i
    If UBound(parts) = 2 Then
        If Len(parts(0)) = 4 Or Val(parts(0)) > 12 Then
            XlC_NumericDate = XlC_ValidDate(XlC_FullYear(CStr(parts(0))), Val(parts(1)), Val(parts(2)))
        Else
            XlC_NumericDate = XlC_ValidDate(XlC_FullYear(CStr(parts(2))), Val(parts(0)), Val(parts(1)))
        End If
        If Not IsEmpty(XlC_NumericDate) Then format = "m/d/yyyy"
    ElseIf UBound(parts) = 1 Then
        m = Val(parts(0))
        If Len(parts(0)) > 2 Or m < 1 Or m > 12 Then Exit Function
        If Len(parts(1)) <= 2 Then XlC_NumericDate = XlC_ValidDate(Year(Date), m, Val(parts(1)))
        If Not IsEmpty(XlC_NumericDate) Then
            format = "d-mmm"
        ElseIf Len(parts(1)) = 2 Or Len(parts(1)) = 4 Then
            XlC_NumericDate = DateSerial(XlC_FullYear(CStr(parts(1))), m, 1)
            format = "mmm-yy"
        End If
    End If
End Function

' A typed year: two digits below 30 of this century, the others of the last
' one; four digits as they stand; 0 (no year Excel holds) for another length.
Private Function XlC_FullYear(digits As String) As Long
    Select Case Len(digits)
        Case 1, 2
            If Val(digits) < 30 Then XlC_FullYear = 2000 + Val(digits) Else XlC_FullYear = 1900 + Val(digits)
        Case 4
            XlC_FullYear = Val(digits)
    End Select
End Function

' The date of a year, month and day Excel holds; Empty for a day the month
' lacks or a year before 1900.
Private Function XlC_ValidDate(y As Long, m As Long, d As Long)
    Dim found As Date
    XlC_ValidDate = Empty
    If y < 1900 Or y > 9999 Or m < 1 Or m > 12 Or d < 1 Then Exit Function
    found = DateSerial(y, m, d)
    If Day(found) = d Then XlC_ValidDate = found
End Function

' Excel reads no date that begins with the day of the week ("Tuesday, March
' 5", "Tue 3/5/2024"): such input stays text (the engine read it as a date).
Private Function XlC_LeadsWithWeekday(text As String) As Boolean
    Dim i As Long
    For i = 1 To Len(text)
        If Not (Mid(text, i, 1) Like "[A-Za-z]") Then Exit For
    Next i
    If i > Len(text) Then Exit Function
    XlC_LeadsWithWeekday = InStr("|monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tue|tues|wed|thu|thur|thurs|fri|sat|sun|", "|" & LCase(Left(text, i - 1)) & "|") > 0
End Function

' Text into cells as it stands, the cells' formats kept: the engine takes a
' leading apostrophe as the mark of text and drops it, as Excel does.
Private Sub XlC_SetText(target, value)
    Dim code
    code = target.NumberFormat
    target.Value = "'" & value
    If Not IsNull(code) Then
        If code <> "@" Then target.NumberFormat = code
    End If
End Sub

' "5 March 2024", "5 Mar 24": a day, a month's name and a year in that order,
' as Excel reads them (the engine kept them as text); Empty for another text
' or a day the month lacks.
Private Function XlC_DayFirstMonthNameDate(text As String)
    Dim words, parts(2) As String, n As Long, i As Long, m As Long
    XlC_DayFirstMonthNameDate = Empty
    words = Split(Trim(Replace(Replace(text, ",", " "), "-", " ")), " ")
    For i = 0 To UBound(words)
        If words(i) <> "" Then
            If n > 2 Then Exit Function
            parts(n) = words(i)
            n = n + 1
        End If
    Next i
    If n <> 3 Then Exit Function
    If Not XlC_AllDigits(parts(0)) Or Not XlC_AllDigits(parts(2)) Then Exit Function
    m = XlC_MonthOf(parts(1))
    If m = 0 Then Exit Function
    XlC_DayFirstMonthNameDate = XlC_ValidDate(XlC_FullYear(parts(2)), m, Val(parts(0)))
End Function

' The format Excel (en-US) gives typed input like `text` in a General cell, or ""
' where it gives none (plain numbers, other text).
Private Function XlC_TypedFormat(text As String) As String
    Dim body As String
    ' A negative in parentheses, "(1,234)" or "($5.00)", shows so: in General
    ' when it has neither a dollar nor grouping, "(5)".
    If Right(text, 1) = ")" And (Left(text, 1) = "(" Or Left(text, 2) = "$(") Then
        body = Mid(text, InStr(text, "(") + 1, Len(text) - InStr(text, "(") - 1)
        If Left(text, 1) = "$" Or Left(body, 1) = "$" Then
            If Left(body, 1) = "$" Then body = Mid(body, 2)
            If XlC_IsNumberText(body, True) Then XlC_TypedFormat = XlC_WithDecimals("$#,##0", body)
        ElseIf InStr(body, ",") > 0 And XlC_IsNumberText(body, True) Then
            XlC_TypedFormat = XlC_WithDecimals("#,##0", body)
        End If
        If XlC_TypedFormat <> "" Then XlC_TypedFormat = XlC_TypedFormat & "_);(" & XlC_TypedFormat & ")"
        Exit Function
    End If
    If Right(text, 1) = "%" Then
        body = Trim(Left(text, Len(text) - 1))
        If Left(body, 1) = "-" Then body = Mid(body, 2)
        If XlC_IsNumberText(body, False) Then XlC_TypedFormat = XlC_WithDecimals("0", body) & "%"
        Exit Function
    End If
    body = text
    If Left(body, 1) = "-" Then body = Mid(body, 2)
    If Left(body, 1) = "$" Then
        body = Mid(body, 2)
        If Left(body, 1) = "-" Then body = Mid(body, 2)
        If XlC_IsNumberText(body, True) Then XlC_TypedFormat = XlC_WithDecimals("$#,##0", body)
        Exit Function
    End If
    If InStr(body, ",") > 0 And XlC_IsNumberText(body, True) Then
        XlC_TypedFormat = XlC_WithDecimals("#,##0", body)
        Exit Function
    End If
    XlC_TypedFormat = XlC_DateTimeFormat(text)
End Function

Private Function XlC_WithDecimals(format As String, number As String) As String
    If InStr(number, ".") > 0 Then XlC_WithDecimals = format & ".00" Else XlC_WithDecimals = format
End Function

' Digits with an optional fraction; with `grouped`, the whole part may be
' grouped by commas in threes ("1,234,567.5").
Private Function XlC_IsNumberText(text As String, grouped As Boolean) As Boolean
    Dim whole As String, fraction As String, dot As Long, groups, i As Long
    dot = InStr(text, ".")
    whole = text
    If dot > 0 Then
        whole = Left(text, dot - 1)
        fraction = Mid(text, dot + 1)
        If Not XlC_AllDigits(fraction) Then Exit Function
    End If
    If whole = "" Then
        XlC_IsNumberText = dot > 0 And fraction <> ""
        Exit Function
    End If
    If InStr(whole, ",") = 0 Then
        XlC_IsNumberText = XlC_AllDigits(whole)
        Exit Function
    End If
    If Not grouped Then Exit Function
    groups = Split(whole, ",")
    If Len(groups(0)) < 1 Or Len(groups(0)) > 3 Or Not XlC_AllDigits(groups(0)) Then Exit Function
    For i = 1 To UBound(groups)
        If Len(groups(i)) <> 3 Or Not XlC_AllDigits(groups(i)) Then Exit Function
    Next i
    XlC_IsNumberText = True
End Function

Private Function XlC_AllDigits(text As String) As Boolean
    XlC_AllDigits = text <> "" And Not (text Like "*[!0-9]*")
End Function

' The month (1 to 12) a name or its first three letters stand for, else 0.
Private Function XlC_MonthOf(word As String) As Integer
    Dim names, i As Integer, w As String
    names = Array("january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november", "december")
    w = LCase(word)
    If Len(w) < 3 Then Exit Function
    For i = 0 To 11
        If Left(names(i), Len(w)) = w Or (Len(w) = 4 And w = Left(names(i), 3) & ".") Then
            XlC_MonthOf = i + 1
            Exit Function
        End If
    Next i
End Function

' Dates and times as Excel reads typed ones: "5/25/2011" and "2011-05-25"
' m/d/yyyy, with a time m/d/yyyy h:mm; "25-May-2011" and "May 25, 2011"
' d-mmm-yy; "25-May", "May 25" and "5/25" d-mmm; "May 2011" mmm-yy; "14:30"
' h:mm, "2:30 PM" h:mm AM/PM (with seconds, h:mm:ss...), "25:00" [h]:mm:ss.
Private Function XlC_DateTimeFormat(text As String) As String
    Dim words, w As String, i As Long, n As Long, months As Integer, numbers As Integer, parts, clock As String
    Dim spaced As String, numeric As String
    spaced = Trim(text)
    ' A time: the last word or two (with AM/PM).
    words = Split(spaced, " ")
    n = UBound(words)
    If InStr(spaced, ":") > 0 Then
        clock = ""
        If n >= 1 And (UCase(words(n)) = "AM" Or UCase(words(n)) = "PM") Then
            clock = " AM/PM"
            n = n - 1
        End If
        parts = Split(words(n), ":")
        If UBound(parts) < 1 Or UBound(parts) > 2 Then Exit Function
        For i = 0 To UBound(parts)
            If Not XlC_AllDigits(CStr(parts(i))) Then Exit Function
        Next i
        If n = 0 And clock = "" And Val(parts(0)) >= 24 Then
            ' A day or more: the hours counted on ("25:00:00").
            XlC_DateTimeFormat = "[h]:mm:ss"
        ElseIf n = 0 Then
            If UBound(parts) = 2 Then XlC_DateTimeFormat = "h:mm:ss" & clock Else XlC_DateTimeFormat = "h:mm" & clock
        ElseIf n = 1 And XlC_DateTimeFormat(CStr(words(0))) = "m/d/yyyy" Then
            XlC_DateTimeFormat = "m/d/yyyy h:mm"
        End If
        Exit Function
    End If
    ' An hour alone ("5 PM"); Basic's And reads both of its sides.
    If n = 1 Then
        If UCase(words(1)) = "AM" Or UCase(words(1)) = "PM" Then
            If XlC_AllDigits(CStr(words(0))) And Val(words(0)) >= 1 And Val(words(0)) <= 12 Then XlC_DateTimeFormat = "h AM/PM"
            Exit Function
        End If
    End If
    ' Numbers with "/" or "-" between them.
    If Not (spaced Like "*[!0-9/-]*") Then
        XlC_NumericDate spaced, numeric
        XlC_DateTimeFormat = numeric
        Exit Function
    End If
    ' A month's name with a day and/or a year.
    words = Split(Trim(Replace(Replace(spaced, ",", " "), "-", " ")), " ")
    For i = 0 To UBound(words)
        w = words(i)
        If w = "" Then
        ElseIf XlC_AllDigits(w) Then
            numbers = numbers + 1
        ElseIf XlC_MonthOf(w) > 0 Then
            months = months + 1
        Else
            Exit Function
        End If
    Next i
    If months <> 1 Then Exit Function
    If numbers = 2 Then
        XlC_DateTimeFormat = "d-mmm-yy"
    ElseIf numbers = 1 Then
        If XlC_DayMonthYear(spaced) Then XlC_DateTimeFormat = "mmm-yy" Else XlC_DateTimeFormat = "d-mmm"
    End If
End Function

' Whether the one number of a month-name date is a year (4 digits or > 31).
Private Function XlC_DayMonthYear(text As String) As Boolean
    Dim words, i As Long
    words = Split(Trim(Replace(Replace(text, ",", " "), "-", " ")), " ")
    For i = 0 To UBound(words)
        If XlC_AllDigits(CStr(words(i))) Then XlC_DayMonthYear = Len(words(i)) = 4 Or Val(words(i)) > 31
    Next i
End Function

' "25-May" or "May 25": that day of this year, as Excel takes it; Empty for a
' day the month lacks.
Private Function XlC_DayOfMonth(text As String)
    Dim words, i As Long, month As Long, day As Long
    words = Split(Trim(Replace(text, "-", " ")), " ")
    For i = 0 To UBound(words)
        If XlC_AllDigits(CStr(words(i))) Then
            day = Val(words(i))
        ElseIf words(i) <> "" Then
            month = XlC_MonthOf(CStr(words(i)))
        End If
    Next i
    XlC_DayOfMonth = XlC_ValidDate(Year(Date), month, day)
End Function

' Range.HorizontalAlignment: xlCenterAcrossSelection (7), which the engine
' lacks, centres the cells and marks them by a justify method its writer
' ignores; every save writes marked cells centred across the selection
' (center_across.h), and a note tells it to look for them. Any other
' alignment takes the mark off first.
Private Sub XlC_SetHorizontalAlignment(target, value)
    Dim areas, i As Long
    XlC_Formatted target, "Range", "HorizontalAlignment"
    If TypeName(target) <> "Range" Then
        target.HorizontalAlignment = value
        Exit Sub
    End If
    areas = XlC_AreasUno(target)
    For i = 0 To UBound(areas)
        If value = 7 Then
            areas(i).HoriJustify = com.sun.star.table.CellHoriJustify.CENTER
            areas(i).HoriJustifyMethod = com.sun.star.table.CellJustifyMethod.DISTRIBUTE
        Else
            areas(i).HoriJustifyMethod = com.sun.star.table.CellJustifyMethod.AUTO
        End If
    Next i
    If value = 7 Then
        XlC_Note "OrvCenterAcross", "1"
    Else
        target.HorizontalAlignment = value
    End If
End Sub

' Read, of the range's first cell: 7 for marked cells (the engine's own read
' failed with 91 for them, and for cells of the general alignment).
Private Function XlC_HorizontalAlignmentOf(target)
    Dim cell, distributed As Boolean
    If TypeName(target) <> "Range" Then
        XlC_HorizontalAlignmentOf = target.HorizontalAlignment
        Exit Function
    End If
    If XlC_CellsDiffer(target, "HoriJustify") Then
        XlC_HorizontalAlignmentOf = Null
        Exit Function
    End If
    cell = XlC_Uno(target.Areas(1)).getCellByPosition(0, 0)
    distributed = cell.HoriJustifyMethod = com.sun.star.table.CellJustifyMethod.DISTRIBUTE
    Select Case cell.HoriJustify
        Case com.sun.star.table.CellHoriJustify.LEFT: XlC_HorizontalAlignmentOf = -4131
        Case com.sun.star.table.CellHoriJustify.CENTER: XlC_HorizontalAlignmentOf = IIf(distributed, 7, -4108)
        Case com.sun.star.table.CellHoriJustify.RIGHT: XlC_HorizontalAlignmentOf = -4152
        Case com.sun.star.table.CellHoriJustify.BLOCK: XlC_HorizontalAlignmentOf = IIf(distributed, -4117, -4130)
        Case com.sun.star.table.CellHoriJustify.REPEAT: XlC_HorizontalAlignmentOf = 5
        Case Else: XlC_HorizontalAlignmentOf = 1
    End Select
End Function

' Whether the range's cells differ in the engine's cell property `name`, within
' an area or between areas.
Private Function XlC_CellsDiffer(target, name As String) As Boolean
    Dim area, uno, value, first, seen As Boolean
    For Each area In target.Areas
        uno = XlC_Uno(area)
        If uno.getPropertyState(name) = com.sun.star.beans.PropertyState.AMBIGUOUS_VALUE Then
            XlC_CellsDiffer = True
            Exit Function
        End If
        value = uno.getPropertyValue(name)
        If Not seen Then
            first = value
            seen = True
        ElseIf value <> first Then
            XlC_CellsDiffer = True
            Exit Function
        End If
    Next area
End Function

' Formula, FormulaR1C1 and FormulaArray as Excel reads them (XlC_ExcelFormula).
Private Function XlC_FormulaOf(target)
    ' A series in a variable: the layer's own objects read "Object" (a range "Range").
    If TypeName(target) = "Object" Then
        XlC_FormulaOf = target.Formula
        Exit Function
    End If
    XlC_FormulaOf = XlC_ExcelFormula(target, target.Formula)
End Function

Private Function XlC_FormulaR1C1Of(target)
    XlC_FormulaR1C1Of = XlC_ExcelFormula(target, target.FormulaR1C1)
End Function

' FormulaArray of one cell in Excel's grammar, as its Formula reads (the
' engine's own read a reference to another sheet in its own, "$Sheet1.A1:A3").
Private Function XlC_FormulaArrayOf(target)
    If TypeName(target) = "Range" Then
        If target.Cells.Count = 1 Then
            XlC_FormulaArrayOf = XlC_ExcelFormula(target, target.Formula)
            Exit Function
        End If
    End If
    XlC_FormulaArrayOf = XlC_ExcelFormula(target, target.FormulaArray)
End Function

' Range.FormulaArray = f: an array formula over the range, its references read
' as Excel reads them. The engine's own read it in the engine's grammar, where
' a reference to another sheet ("Sheet1!B2:B11") is none: the array computed
' #NAME? and the macro went on as if it had been entered. A table's reference,
' which the parser does not read, and a text that is no formula go to the
' engine's own.
Private Sub XlC_SetFormulaArray(target, formula)
    Dim text As String, parser
    If TypeName(target) = "Range" And VarType(formula) = vbString Then text = formula
    If Left(text, 1) <> "=" Or InStr(text, "[") > 0 Then
        target.FormulaArray = formula
        Exit Sub
    End If
    parser = XlC_DocumentOf(target).createInstance("com.sun.star.sheet.FormulaParser")
    parser.CompileEnglish = True
    parser.OpCodeMap = XlC_DocumentOf(target).createInstance("com.sun.star.sheet.FormulaOpCodeMapper").getAvailableMappings(com.sun.star.sheet.FormulaLanguage.XL_ENGLISH, com.sun.star.sheet.FormulaMapGroup.ALL_EXCEPT_SPECIAL)
    parser.FormulaConvention = com.sun.star.sheet.AddressConvention.XL_A1
    XlC_Uno(target).setArrayTokens(parser.parseFormula(Mid(XlC_FunctionNames(text, True), 2), XlC_Uno(target.Cells(1, 1)).getCellAddress()))
End Sub

' Formula2 and Formula2R1C1 of a range read as Formula does; a rule's own.
Private Function XlC_Formula2Of(target)
    If TypeName(target) = "Range" Then XlC_Formula2Of = XlC_FormulaOf(target) Else XlC_Formula2Of = target.Formula2
End Function

Private Function XlC_Formula2R1C1Of(target)
    XlC_Formula2R1C1Of = XlC_FormulaR1C1Of(target)
End Function

' Whether the range's first cell is one of an array formula's (the engine
' reads its formula in braces).
Private Function XlC_HasArrayOf(target) As Boolean
    Dim cell
    cell = XlC_Uno(target.Areas(1)).getCellByPosition(0, 0)
    If cell.getType() = com.sun.star.table.CellContentType.FORMULA Then XlC_HasArrayOf = Left(cell.getFormula(), 1) = "{"
End Function

' `formula`, read of `target`, as Excel reads it back; a range's as an array
' of its cells': an array formula's cells without the engine's braces ("{=…}",
' through Formula "={=…}"), TRUE and FALSE in formulas and a table's data by
' Excel's words (XlC_ExcelFormulaText), a TRUE or FALSE cell as the word (the
' engine read a macro's as its number, "1", and a file's as the formula
' "=TRUE()", which is saved as the constant again), a table's own row by "@"
' (XlC_ThisRowShort), a date as Excel's formula bar shows it, "1/15/2024" (the
' engine read its serial number, which written back lost the date).
Private Function XlC_ExcelFormula(target, formula)
    Dim i As Long, j As Long, texts, text
    XlC_ExcelFormula = formula
    If IsArray(formula) Then
        texts = formula
        For i = LBound(texts, 1) To UBound(texts, 1)
            For j = LBound(texts, 2) To UBound(texts, 2)
                texts(i, j) = XlC_ExcelFormula(target.Cells(i - LBound(texts, 1) + 1, j - LBound(texts, 2) + 1), texts(i, j))
            Next j
        Next i
        XlC_ExcelFormula = texts
        Exit Function
    End If
    If VarType(formula) <> vbString Then Exit Function
    text = XlC_ExcelFormulaText(XlC_WithoutArrayBraces(target, formula))
    If text = "=TRUE" Or text = "=FALSE" Then
        text = Mid(text, 2)
    ElseIf text = "1" Or text = "0" Then
        If VarType(target.Value) = vbBoolean Then text = IIf(target.Value, "TRUE", "FALSE")
    ElseIf InStr(text, "[") > 0 Then
        If InStr(1, text, "[[#This Row],", 1) > 0 Then text = XlC_ThisRowShort(target, text)
        text = XlC_OwnTableShort(target, text)
    ElseIf text <> "" And Not (text Like "*[!0-9.]*") Then
        If VarType(target.Value) = vbDate Then text = XlC_Format(target.Value)
    End If
    XlC_ExcelFormula = text
End Function

' Within a table Excel reads its columns without the table's name: a totals
' cell's "=SUBTOTAL(109,[Amount])" (the engine read "Sales[Amount]").
Private Function XlC_OwnTableShort(target, formula As String) As String
    Dim ranges, names, i As Long, area, place, table As String, at As Long, out As String, copied As Long
    Dim before As String
    XlC_OwnTableShort = formula
    ranges = ThisComponent.DatabaseRanges
    names = ranges.getElementNames()
    place = XlC_Uno(target).getCellByPosition(0, 0).getCellAddress()
    For i = 0 To UBound(names)
        area = ranges.getByName(names(i)).getDataArea()
        If InStr(1, formula, names(i) & "[", 1) > 0 And place.Sheet = area.Sheet And place.Row >= area.StartRow And place.Row <= area.EndRow And place.Column >= area.StartColumn And place.Column <= area.EndColumn Then table = names(i)
    Next i
    If table = "" Then Exit Function
    copied = 1
    at = InStr(1, formula, table & "[", 1)
    Do While at > 0
        before = ""
        If at > 1 Then before = Mid(formula, at - 1, 1)
        If Not (before Like "[A-Za-z0-9_.]" Or (before <> "" And AscW(before) > 127)) And Not XlC_Quoted(formula, at) Then
            out = out & Mid(formula, copied, at - copied)
            copied = at + Len(table)
        End If
        at = InStr(at + Len(table) + 1, formula, table & "[", 1)
    Loop
    XlC_OwnTableShort = out & Mid(formula, copied)
End Function

' A cell's formula text without the engine's braces of an array formula; a
' text cell reading "{=…}" keeps its braces.
Private Function XlC_WithoutArrayBraces(target, ByVal formula As String) As String
    XlC_WithoutArrayBraces = formula
    If Right(formula, 1) <> "}" Or InStr(Left(formula, 3), "{=") = 0 Then Exit Function
    If XlC_Uno(target).getCellByPosition(0, 0).getType() <> com.sun.star.table.CellContentType.FORMULA Then Exit Function
    If Left(formula, 3) = "={=" Then
        XlC_WithoutArrayBraces = Mid(formula, 3, Len(formula) - 3)
    ElseIf Left(formula, 2) = "{=" Then
        XlC_WithoutArrayBraces = Mid(formula, 2, Len(formula) - 2)
    End If
End Function

' The engine reads a table's own row only in the long form Excel's files hold,
' "Sales[[#This Row],[Qty]]"; Excel reads "[@Qty]" within the table, and
' "Sales[@Qty]" outside it; a column of other characters than letters, digits,
' "_" and "." in brackets, "[@[Unit Price]]", a span "[@[Q1]:[Q4]]".
Private Function XlC_ThisRowShort(target, formula) As String
    Dim out As String, at As Long, start As Long, ending As Long, table As String, columns As String
    Dim copied As Long, inside As Boolean, place, area
    copied = 1
    at = InStr(1, formula, "[[#This Row],", 1)
    Do While at > 0
        start = at
        Do While start > 1
            If Not (Mid(formula, start - 1, 1) Like "[A-Za-z0-9_.\]" Or AscW(Mid(formula, start - 1, 1)) > 127) Then Exit Do
            start = start - 1
        Loop
        ending = InStr(at + 13, formula, "]]")
        If ending = 0 Or start = at Or XlC_Quoted(formula, at) Then Exit Do
        table = Mid(formula, start, at - start)
        columns = Mid(formula, at + 13, ending + 1 - at - 13)
        inside = False
        If ThisComponent.DatabaseRanges.hasByName(table) Then
            area = ThisComponent.DatabaseRanges.getByName(table).getDataArea()
            place = XlC_Uno(target).getCellByPosition(0, 0).getCellAddress()
            inside = place.Sheet = area.Sheet And place.Row >= area.StartRow And place.Row <= area.EndRow And place.Column >= area.StartColumn And place.Column <= area.EndColumn
        End If
        out = out & Mid(formula, copied, start - copied)
        If Not inside Then out = out & table
        If InStr(columns, "]:[") = 0 And Not (Mid(columns, 2, Len(columns) - 2) Like "*[!A-Za-z0-9_.]*") Then
            out = out & "[@" & Mid(columns, 2, Len(columns) - 2) & "]"
        Else
            out = out & "[@" & columns & "]"
        End If
        copied = ending + 2
        at = InStr(copied, formula, "[[#This Row],", 1)
    Loop
    XlC_ThisRowShort = out & Mid(formula, copied)
End Function

' Whether the character at `at` stands in a text in quotes.
Private Function XlC_Quoted(formula, at As Long) As Boolean
    Dim i As Long
    For i = 1 To at - 1
        If Mid(formula, i, 1) = """" Then XlC_Quoted = Not XlC_Quoted
    Next i
End Function

' A formula's text as Excel writes it: TRUE and FALSE as words (the engine's
' read them as the calls "TRUE()", "FALSE()"), a table's data by its bare name
' (XlC_EngineFormula wrote "Sales[[#Data]]"); texts in quotes are left.
Private Function XlC_ExcelFormulaText(ByVal formula As String) As String
    Dim i As Long, n As Long, ch As String, out As String, quoted As Boolean, before As String
    formula = XlC_FunctionNames(formula, False)
    If InStr(formula, "[[#Data]]") > 0 Then formula = Replace(formula, "[[#Data]]", "")
    XlC_ExcelFormulaText = formula
    If InStr(formula, "TRUE()") = 0 And InStr(formula, "FALSE()") = 0 Then Exit Function
    n = Len(formula)
    i = 1
    Do While i <= n
        ch = Mid(formula, i, 1)
        before = ""
        If i > 1 Then before = Mid(formula, i - 1, 1)
        If ch = """" Then quoted = Not quoted
        If Not quoted And Mid(formula, i, 6) = "TRUE()" And Not (before Like "[A-Za-z0-9_.]") Then
            out = out & "TRUE"
            i = i + 6
        ElseIf Not quoted And Mid(formula, i, 7) = "FALSE()" And Not (before Like "[A-Za-z0-9_.]") Then
            out = out & "FALSE"
            i = i + 7
        Else
            out = out & ch
            i = i + 1
        End If
    Loop
    XlC_ExcelFormulaText = out
End Function

' NumberFormat as Excel reads it back: date and time codes in small letters
' and colours as Excel names them ("[Red]"), quoted text as it is; Null for
' cells of several formats.
Private Function XlC_NumberFormatOf(target)
    Dim code, out As String, i As Long, c As String, closing As String, tag As String
    code = target.NumberFormat
    ' Cells of several formats read Null, as in Excel (the engine's null object failed "If … =" with 91).
    If IsNull(code) Then
        XlC_NumberFormatOf = Null
        Exit Function
    End If
    If VarType(code) <> 8 Then
        XlC_NumberFormatOf = code
        Exit Function
    End If
    ' A logical cell's: Excel shows it in General.
    If UCase(code) = "BOOLEAN" Then code = "General"
    For i = 1 To Len(code)
        c = Mid(code, i, 1)
        If closing = "]" Then
            tag = tag & c
            If c = "]" Then
                If InStr("|[BLACK]|[BLUE]|[CYAN]|[GREEN]|[MAGENTA]|[RED]|[WHITE]|[YELLOW]|", "|" & UCase(tag) & "|") > 0 Then tag = "[" & UCase(Mid(tag, 2, 1)) & LCase(Mid(tag, 3))
                ' Hours, minutes or seconds counted on ("[h]:mm:ss").
                If InStr("|[H]|[HH]|[M]|[MM]|[S]|[SS]|", "|" & UCase(tag) & "|") > 0 Then tag = LCase(tag)
                out = out & tag
                closing = ""
            End If
        ElseIf closing <> "" Then
            out = out & c
            If c = closing Then closing = ""
        ElseIf c = """" Then
            out = out & c
            closing = """"
        ElseIf c = "[" Then
            tag = c
            closing = "]"
        ElseIf c = "\" Then
            out = out & Mid(code, i, 2)
            i = i + 1
        ElseIf UCase(Mid(code, i, 5)) = "AM/PM" Then
            out = out & Mid(code, i, 5)
            i = i + 4
        ElseIf InStr("YMDHS", c) > 0 Then
            out = out & LCase(c)
        Else
            out = out & c
        End If
    Next i
    If closing = "]" Then out = out & tag
    XlC_NumberFormatOf = out
End Function

' Whether every cell of `target` is in the General format (cells of several
' formats read as Null); not for an object of no cells (a criterion's Value).
Private Function XlC_IsGeneral(target) As Boolean
    Dim format
    On Error GoTo NoCells
    format = target.NumberFormat
    If Not IsNull(format) Then XlC_IsGeneral = (format = "General")
NoCells:
End Function

' A date written into cells in the General format shows as Excel shows it: a
' date, a date with its time, or a time (the engine kept General, which shows
' the serial number).
Private Sub XlC_DateFormat(target, value)
    If XlC_IsGeneral(target) Then target.NumberFormat = XlC_DateFormatOf(value)
End Sub

Private Function XlC_DateFormatOf(value) As String
    Dim serial As Double
    serial = CDbl(value)
    If serial = Int(serial) Then
        XlC_DateFormatOf = "m/d/yyyy"
    ElseIf serial < 1 And serial >= 0 Then
        XlC_DateFormatOf = "h:mm:ss AM/PM"
    Else
        XlC_DateFormatOf = "m/d/yyyy h:mm"
    End If
End Function

' Excel refuses a write into locked cells of a protected sheet.
Private Function XlC_SheetsProtected() As Boolean
    Dim i As Long
    If Not XlC_FileProtectionRead Then
        XlC_FileProtectionRead = True
        For i = 0 To ThisComponent.Sheets.Count - 1
            If ThisComponent.Sheets.getByIndex(i).isProtected() Then XlC_Protected = True
        Next i
    End If
    XlC_SheetsProtected = XlC_Protected
End Function

Private Sub XlC_ProtectedForUsersOnly(sheet)
    XlC_UsersOnlySheets = XlC_UsersOnlySheets & "/" & sheet.Name & "/"
    XlC_Protected = True
End Sub

' The cells (or their Font or Interior) a format is set on, once Excel would
' set it: on a protected sheet only where its protection allows formatting
' them (AllowFormattingCells:=True, also for conditional formats; …Columns
' for widths, …Rows for heights; hiding and fitting rows or columns by their
' shape), or the macro protected with UserInterfaceOnly:=True; else 1004 in
' Excel's words, unlocked cells too. The engine formats no locked cell of a
' protected sheet, so where formatting cells is allowed those fail naming
' the member (it sets widths and heights). A file's protection allows what the
' load noted of it. Other objects pass as they are.
Private Function XlC_Formatted(target, className As String, member As String)
    Dim cells, sheet, locked, allow As String, rule As Boolean
    Set XlC_Formatted = target
    If Not XlC_SheetsProtected() Then Exit Function
    Select Case TypeName(target)
        Case "Range": Set cells = target
        Case "Font", "Interior": Set cells = target.Parent
        Case Else: Exit Function
    End Select
    If TypeName(cells) <> "Range" Then Exit Function
    Set sheet = cells.Worksheet
    If Not sheet.ProtectContents Then Exit Function
    Select Case member
        Case "ColumnWidth": allow = "AllowFormattingColumns"
        Case "RowHeight": allow = "AllowFormattingRows"
        Case "Hidden", "AutoFit"
            allow = IIf(cells.Columns.Count = sheet.Columns.Count, "AllowFormattingRows", "AllowFormattingColumns")
        Case "Locked", "FormulaHidden" ' no protection allows them
        Case Else: allow = "AllowFormattingCells"
    End Select
    ' Conditional formats added or deleted (FormatConditions.Add…, a rule's Delete).
    rule = Left(className, 15) = "FormatCondition" Or member = "Delete"
    If XlC_ProtectionRefuses(sheet, allow) Then
        If rule Or InStr(",AutoFit,Merge,UnMerge,ClearFormats,BorderAround,", "," & member & ",") > 0 Then Err.Raise 1004, , member & " method of " & className & " class failed"
        Err.Raise 1004, , "Unable to set the " & member & " property of the " & className & " class"
    End If
    ' The engine unmerges locked cells of a protected sheet and adds and
    ' deletes their conditional formats, as it sets widths.
    If (allow <> "AllowFormattingCells" And allow <> "") Or member = "UnMerge" Or rule Then Exit Function
    locked = cells.Locked
    If IsNull(locked) Then locked = True
    If locked Then Err.Raise 1004, , className & "." & member & ": " & cells.Address(False, False) & " is locked on a protected sheet, whose locked cells this engine cannot format; unprotect the sheet, format the cells and protect it again"
End Function

' Whether the macro protected the sheet with UserInterfaceOnly:=True.
Private Function XlC_ForUsersOnly(sheet) As Boolean
    XlC_ForUsersOnly = InStr(XlC_UsersOnlySheets, "/" & sheet.Name & "/") > 0
End Function

' Whether a protected sheet's protection refuses the macro what the allowance
' `allow` lets users do ("" for what none does): Excel lets the macro do it
' only where the protection allows it or the macro protected the sheet with
' UserInterfaceOnly:=True.
Private Function XlC_ProtectionRefuses(sheet, allow As String) As Boolean
    If XlC_ForUsersOnly(sheet) Then Exit Function
    If allow = "" Then
        XlC_ProtectionRefuses = True
    Else
        XlC_ProtectionRefuses = XlC_NotedAllowance(sheet, allow) <> True
    End If
End Function

Private Sub XlC_NeedUnprotected(target, construct As String)
    Dim locked
    If Not target.Worksheet.ProtectContents Then Exit Sub
    locked = target.Locked
    If IsNull(locked) Then locked = True
    If Not locked Then Exit Sub
    If Not XlC_ForUsersOnly(target.Worksheet) Then Err.Raise 1004, , construct & ": " & target.Address(False, False) & " is on a protected sheet; unprotect the sheet first"
    ' The engine writes values into a protected sheet, but clears none of its locked cells.
    If InStr(construct, "Clear") > 0 Then Err.Raise 1004, , construct & ": " & target.Address(False, False) & " is locked on a protected sheet, whose locked cells this engine cannot clear; unprotect the sheet, clear the cells and protect it again"
End Sub

' Excel inserts (deletes) rows or columns of a protected sheet only where its
' protection allows it (AllowInsertingRows:=True, AllowDeletingColumns:=True,
' …), and never cells; the engine inserts and deletes nothing there, without
' a word.
Private Sub XlC_NeedRowsChangeable(target, method As String, rowsAllowed As String, columnsAllowed As String)
    Dim sheet, allow As String
    Set sheet = target.Worksheet
    If Not sheet.ProtectContents Then Exit Sub
    If target.Columns.Count = sheet.Columns.Count Then
        allow = rowsAllowed
    ElseIf target.Rows.Count = sheet.Rows.Count Then
        allow = columnsAllowed
    End If
    If XlC_ProtectionRefuses(sheet, allow) Then Err.Raise 1004, , method & " method of Range class failed"
    Err.Raise 1004, , "Range." & method & ": this engine cannot change the rows and columns of a protected sheet (" & sheet.Name & "); unprotect the sheet, " & LCase(method) & " and protect it again"
End Sub

' Excel sorts a protected sheet's cells only where its protection allows
' sorting and the cells are unlocked, or the macro protected it with
' UserInterfaceOnly:=True; the engine sorted no locked cells there, without a
' word. `failure` is Excel's words for the call refused.
Public Sub XlC_NeedSortable(target, failure As String)
    Dim sheet, locked
    If Not XlC_SheetsProtected() Then Exit Sub
    If TypeName(target) <> "Range" Then Exit Sub
    Set sheet = target.Worksheet
    If Not sheet.ProtectContents Then Exit Sub
    locked = target.Locked
    If IsNull(locked) Then locked = True
    If XlC_ProtectionRefuses(sheet, "AllowSorting") Then Err.Raise 1004, , failure
    If Not locked Then Exit Sub
    If Not XlC_ForUsersOnly(sheet) Then Err.Raise 1004, , failure
    Err.Raise 1004, , "Sort: this engine cannot sort the locked cells of a protected sheet (" & target.Address(False, False) & "); unprotect the sheet, sort and protect it again"
End Sub

Private Function XlC_Sortable(target)
    Set XlC_Sortable = target
    XlC_NeedSortable target, "Sort method of Range class failed"
End Function

' The cells a macro deletes (X.Delete, X.EntireRow.Delete), once Excel would
' delete them (see XlC_NeedRowsChangeable); other objects pass as they are.
Private Function XlC_Deletable(target)
    Set XlC_Deletable = target
    If Not XlC_SheetsProtected() Then Exit Function
    If TypeName(target) = "Range" Then XlC_NeedRowsChangeable target, "Delete", "AllowDeletingRows", "AllowDeletingColumns"
End Function

' The error an error's text names ("#N/A", "#div/0!"), which Excel makes of
' such text written into a cell; 0 for other text.
Private Function XlC_ErrorCode(text) As Long
    Select Case UCase(Trim(text))
        Case "#NULL!": XlC_ErrorCode = 2000
        Case "#DIV/0!": XlC_ErrorCode = 2007
        Case "#VALUE!": XlC_ErrorCode = 2015
        Case "#REF!": XlC_ErrorCode = 2023
        Case "#NAME?": XlC_ErrorCode = 2029
        Case "#NUM!": XlC_ErrorCode = 2036
        Case "#N/A": XlC_ErrorCode = 2042
    End Select
End Function

Private Sub XlC_WriteError(target, value)
    Dim f As String
    Select Case CLng(value)
        Case 2000: f = "=XLC_NULL_ERROR(0)"
        Case 2007: f = "=1/0"
        Case 2015: f = "=VALUE(""x"")"
        Case 2023: f = "=#REF!"
        Case 2029: f = "=XLC_NAME_ERROR()"
        Case 2036: f = "=SQRT(-1)"
        Case Else: f = "=NA()"
    End Select
    target.Formula = f
    XlC_Compute target, False
End Sub

' The sought value of a blank cell is taken as Excel takes it (the engine's
' function access refused an empty value, which ended the macro). A lookup in
' a range by a value or one cell is the sheet's; the range and the cell are
' known to be objects before they are handed on (the engine's Basic reads a
' member of a parameter holding no object as an error as the procedure
' starts, even where the member is never reached).
Private Function XlC_Lookup(name As String, a, b, Optional c, Optional d)
    Dim wf, key, single As Boolean
    If IsObject(a) Then
        Set key = a
        single = key.Count = 1
    Else
        key = XlC_Blank(a, 0)
        single = True
    End If
    XlC_InSheetDone = False
    If single And IsObject(b) Then XlC_Lookup = XlC_LookupInSheet(name, key, b, c, d)
    If XlC_InSheetDone Then Exit Function
    Set wf = Application.WorksheetFunction
    Select Case name
        Case "VLookup"
            If IsMissing(d) Then XlC_Lookup = wf.VLookup(key, b, c) Else XlC_Lookup = wf.VLookup(key, b, c, d)
        Case "HLookup"
            If IsMissing(d) Then XlC_Lookup = wf.HLookup(key, b, c) Else XlC_Lookup = wf.HLookup(key, b, c, d)
        Case "Match"
            If IsMissing(c) Then XlC_Lookup = wf.Match(key, b) Else XlC_Lookup = wf.Match(key, b, c)
    End Select
End Function

' The found cell's value as the sheet's formula gives it, a formula's empty
' text included (the engine's function access gave 0); #REF! for a column or
' row past the range's, as Excel gives it.
Private Function XlC_LookupInSheet(name As String, key, b, Optional c, Optional d)
    Dim args, span As Long, vector, exact As Boolean, p As Long
    If name = "Match" Then
        If IsMissing(c) Then args = Array(key, b) Else args = Array(key, b, c)
        exact = XlC_IsZero(c)
        Set vector = b
    Else
        If Not IsNumeric(c) Then Exit Function
        If name = "VLookup" Then span = b.Columns.Count Else span = b.Rows.Count
        If CDbl(c) >= span + 1 Then
            XlC_LookupInSheet = CVErr(2023)
            XlC_InSheetDone = True
            Exit Function
        End If
        If IsMissing(d) Then args = Array(key, b, c) Else args = Array(key, b, c, d)
        exact = XlC_IsZero(d)
        If name = "VLookup" Then Set vector = b.Columns(1) Else Set vector = b.Rows(1)
    End If
    If Not exact Then
        XlC_LookupInSheet = XlC_SheetCall(name, args)
        Exit Function
    End If
    XlC_LookupInSheet = XlC_SheetCall(name, args, vector)
    If Not XlC_InSheetDone Or VarType(XlC_LookupInSheet) <> 8 Then Exit Function
    If XlC_LookupInSheet <> XlC_OtherKind Then Exit Function
    ' The engine's hit is of another kind than the sought value: Excel's
    ' lookup looks on for one of its own kind.
    p = XlC_ExactPosition(XlC_ValueOf(key), XlC_Uno(vector))
    If p = 0 Then
        XlC_LookupInSheet = CVErr(2042)
    ElseIf name = "Match" Then
        XlC_LookupInSheet = p
    ElseIf name = "VLookup" Then
        XlC_LookupInSheet = XlC_SheetCall("Index", Array(b, p, c))
    Else
        XlC_LookupInSheet = XlC_SheetCall("Index", Array(b, c, p))
    End If
    XlC_InSheetDone = True
End Function

' Whether a lookup's match type asks for an exact match (0 or False).
Private Function XlC_IsZero(Optional v) As Boolean
    If IsMissing(v) Then Exit Function
    If IsObject(v) Or IsArray(v) Or IsNull(v) Or IsError(v) Or IsEmpty(v) Then Exit Function
    If VarType(v) = 8 Then Exit Function
    XlC_IsZero = CDbl(v) = 0
End Function

' The position of the first cell of a row or column that Excel's exact lookup
' finds for `sought`: texts by texts without regard to case, with the
' wildcards * ? ~, numbers by numbers; 0 when none is.
Private Function XlC_ExactPosition(sought, vector) As Long
    Dim rows, r As Long, c As Long, n As Long, item
    rows = XlC_UsedRowsOf(vector).getDataArray()
    For r = 0 To UBound(rows)
        For c = 0 To UBound(rows(r))
            n = n + 1
            item = rows(r)(c)
            ' The engine reads an empty cell as an empty text.
            If VarType(item) <> 8 Or item <> "" Then
                If XlC_XMatches(item, sought, VarType(sought) = 8) Then
                    XlC_ExactPosition = n
                    Exit Function
                End If
            End If
        Next c
    Next r
End Function

' WorksheetFunction lookups that find nothing raise error 1004, as in Excel.
Private Function XlC_WsfVLookup(a, b, c, Optional d)
    XlC_WsfVLookup = XlC_Lookup("VLookup", a, b, c, d)
    If IsEmpty(XlC_WsfVLookup) Or IsError(XlC_WsfVLookup) Then Err.Raise 1004, , "Unable to get the VLookup property of the WorksheetFunction class"
End Function

Private Function XlC_WsfHLookup(a, b, c, Optional d)
    XlC_WsfHLookup = XlC_Lookup("HLookup", a, b, c, d)
    If IsEmpty(XlC_WsfHLookup) Or IsError(XlC_WsfHLookup) Then Err.Raise 1004, , "Unable to get the HLookup property of the WorksheetFunction class"
End Function

Private Function XlC_WsfMatch(a, b, Optional c)
    XlC_WsfMatch = XlC_Lookup("Match", a, b, c, Empty)
    If IsEmpty(XlC_WsfMatch) Or IsError(XlC_WsfMatch) Then Err.Raise 1004, , "Unable to get the Match property of the WorksheetFunction class"
End Function

' XLookup and XMatch (Excel 365), which the engine lacks: the position of the
' item of `within` (a row or a column of cells, or a list) matching `sought`
' by `matchMode` (0 exact, -1 exact or the next smaller, 1 exact or the next
' larger, 2 with the wildcards * ? and ~), searched first to last, or last to
' first for a `searchMode` of -1 or -2 (a binary search, 2 or -2, finds what
' the linear one finds in sorted items); 0 when none matches. Texts match
' without regard to case; numbers and texts never match each other.
Private Function XlC_XPosition(sought, within, matchMode, searchMode) As Long
    Dim candidates, n As Long, i As Long, fromIndex As Long, toIndex As Long, stepBy As Long, nearest As Long, candidate, wanted
    candidates = XlC_XItems(within)
    n = UBound(candidates) - LBound(candidates) + 1
    ' A cell is sought by its value, a blank one as 0, as Excel seeks them.
    wanted = XlC_ValueOf(sought)
    If IsEmpty(wanted) Then wanted = 0
    If matchMode < -1 Or matchMode > 2 Or Abs(searchMode) < 1 Or Abs(searchMode) > 2 Then Err.Raise 1004, , "XLookup: match_mode must be 0, -1, 1 or 2 and search_mode 1, -1, 2 or -2"
    If searchMode < 0 Then
        fromIndex = n: toIndex = 1: stepBy = -1
    Else
        fromIndex = 1: toIndex = n: stepBy = 1
    End If
    For i = fromIndex To toIndex Step stepBy
        candidate = candidates(LBound(candidates) + i - 1)
        If XlC_XMatches(candidate, wanted, matchMode = 2) Then
            XlC_XPosition = i
            Exit Function
        End If
        If matchMode = -1 Or matchMode = 1 Then
            If XlC_XComparable(candidate, wanted) Then
                If (matchMode = -1 And candidate < wanted) Or (matchMode = 1 And candidate > wanted) Then
                    If nearest = 0 Then
                        nearest = i
                    ElseIf (matchMode = -1 And candidate > candidates(LBound(candidates) + nearest - 1)) Or (matchMode = 1 And candidate < candidates(LBound(candidates) + nearest - 1)) Then
                        nearest = i
                    End If
                End If
            End If
        End If
    Next i
    XlC_XPosition = nearest
End Function

' The items of a row or a column of cells, or of a list, as a list.
Private Function XlC_XItems(within)
    Dim values, r As Long, c As Long, out(), n As Long
    If Not IsObject(within) Then
        XlC_XItems = within
        Exit Function
    End If
    If within.Rows.Count > 1 And within.Columns.Count > 1 Then Err.Raise 1004, , "XLookup: the lookup array must be one row or one column"
    If within.Count = 1 Then
        XlC_XItems = Array(within.Value)
        Exit Function
    End If
    values = within.Value
    ReDim out(1 To within.Count)
    For r = 1 To UBound(values, 1)
        For c = 1 To UBound(values, 2)
            n = n + 1
            out(n) = values(r, c)
        Next c
    Next r
    XlC_XItems = out
End Function

Private Function XlC_XComparable(a, b) As Boolean
    XlC_XComparable = (VarType(a) = 8) = (VarType(b) = 8) And Not IsEmpty(a) And Not IsError(a)
End Function

Private Function XlC_XMatches(item, key, wildcards As Boolean) As Boolean
    Dim pattern As String, i As Long, ch As String
    If IsError(item) Or IsEmpty(item) Or Not XlC_XComparable(item, key) Then Exit Function
    If VarType(key) <> 8 Then
        XlC_XMatches = item = key
    ElseIf Not wildcards Then
        XlC_XMatches = LCase(item) = LCase(key)
    Else
        ' Excel's wildcards as Like's: ~ quotes the next character, [ and # stand for themselves.
        For i = 1 To Len(key)
            ch = Mid(key, i, 1)
            If ch = "~" And i < Len(key) Then
                i = i + 1
                pattern = pattern & "[" & Mid(key, i, 1) & "]"
            ElseIf ch = "[" Or ch = "#" Then
                pattern = pattern & "[" & ch & "]"
            Else
                pattern = pattern & ch
            End If
        Next i
        XlC_XMatches = LCase(item) Like LCase(pattern)
    End If
End Function

' The `position`th item (1-based) of `returned`: a cell's value, or a row's
' or column's values (1 To 1, 1 To n or 1 To n, 1 To 1) where `returned` is
' a block beside a row or a column of items; of a list, its item.
Private Function XlC_XReturned(returned, within, position As Long)
    Dim vertical As Boolean
    If Not IsObject(returned) Then
        XlC_XReturned = returned(LBound(returned) + position - 1)
        Exit Function
    End If
    vertical = True
    If IsObject(within) Then vertical = within.Rows.Count > 1 Or returned.Columns.Count = 1
    If vertical Then
        If returned.Columns.Count = 1 Then XlC_XReturned = returned.Cells(position, 1).Value Else XlC_XReturned = returned.Rows(position).Value
    Else
        If returned.Rows.Count = 1 Then XlC_XReturned = returned.Cells(1, position).Value Else XlC_XReturned = returned.Columns(position).Value
    End If
End Function

' An Optional argument, or `otherwise` where the call left it out.
Private Function XlC_OrDefault(otherwise, Optional value)
    If IsMissing(value) Then XlC_OrDefault = otherwise Else XlC_OrDefault = value
End Function

' XLookup's result, or `notFound` where nothing matches and no if_not_found is
' given: WorksheetFunction's raises error 1004 there, as in Excel, and
' Application's gives the #N/A error value; XMatch's likewise.
Private Function XlC_XLookup(notFound, sought, within, returned, Optional ifNotFound, Optional matchMode, Optional searchMode)
    Dim position As Long
    position = XlC_XPosition(sought, within, XlC_OrDefault(0, matchMode), XlC_OrDefault(1, searchMode))
    If position > 0 Then
        XlC_XLookup = XlC_XReturned(returned, within, position)
    ElseIf Not IsMissing(ifNotFound) Then
        XlC_XLookup = ifNotFound
    ElseIf IsError(notFound) Then
        XlC_XLookup = notFound
    Else
        Err.Raise 1004, , "Unable to get the XLookup property of the WorksheetFunction class"
    End If
End Function

Private Function XlC_WsfXLookup(sought, within, returned, Optional ifNotFound, Optional matchMode, Optional searchMode)
    XlC_WsfXLookup = XlC_XLookup(Empty, sought, within, returned, ifNotFound, matchMode, searchMode)
End Function

Private Function XlC_AppXLookup(sought, within, returned, Optional ifNotFound, Optional matchMode, Optional searchMode)
    XlC_AppXLookup = XlC_XLookup(CVErr(2042), sought, within, returned, ifNotFound, matchMode, searchMode)
End Function

Private Function XlC_WsfXMatch(sought, within, Optional matchMode, Optional searchMode)
    XlC_WsfXMatch = XlC_XPosition(sought, within, XlC_OrDefault(0, matchMode), XlC_OrDefault(1, searchMode))
    If XlC_WsfXMatch = 0 Then Err.Raise 1004, , "Unable to get the XMatch property of the WorksheetFunction class"
End Function

Private Function XlC_AppXMatch(sought, within, Optional matchMode, Optional searchMode)
    XlC_AppXMatch = XlC_XPosition(sought, within, XlC_OrDefault(0, matchMode), XlC_OrDefault(1, searchMode))
    If XlC_AppXMatch = 0 Then XlC_AppXMatch = CVErr(2042)
End Function

' WorksheetFunction.Subtotal(Function, Ref1, …) and Aggregate(Function,
' Options, Ref1, …) as formulas of the sheet: the engine's compute apart from
' the sheet, where no filter hides a row.
Private Function XlC_WsfSubtotal(fn, ParamArray refs())
    XlC_WsfSubtotal = XlC_InSheet("Subtotal", "SUBTOTAL(" & CLng(fn) & XlC_FormulaArguments(refs) & ")")
End Function

Private Function XlC_WsfAggregate(fn, options, ParamArray refs())
    XlC_WsfAggregate = XlC_InSheet("Aggregate", "AGGREGATE(" & CLng(fn) & "," & CLng(options) & XlC_FormulaArguments(refs) & ")")
End Function

' WorksheetFunction.Sum, Average, Max, Min, Count, CountA, Product and Median;
' what cannot be computed raises Excel's 1004.
Private Function XlC_WsfStatistic(member As String, ParamArray args())
    On Error GoTo Failed
    XlC_WsfStatistic = XlC_ListStatistic(member, args)
    Exit Function
Failed:
    Err.Raise 1004, , "Unable to get the " & member & " property of the WorksheetFunction class"
End Function

' Sum, Average, Max, Min, Count, CountA, Product or Median of `args` by one
' function access given the engine's own ranges: the engine's
' WorksheetFunction made a function access of its own at each call (the sum
' of a row took 1.2 ms). The values are taken as that WorksheetFunction takes
' them: a truth value as 1 or 0, an empty one as 0, a list as one row, and the
' areas of a range one by one, whole columns as far down as their sheet is
' used (the function access lays the ranges it is given one under another,
' and a whole column left no room for a second one). An error result raises
' the engine's error. CountA counts in the sheet where it can: the function
' access takes a formula's empty text for an empty cell.
Private Function XlC_ListStatistic(member As String, args)
    Dim values(), i As Long, n As Long, a As Long, area, columns As Long
    If member = "CountA" Then
        XlC_ListStatistic = XlC_SheetCall(member, args)
        If XlC_InSheetDone Then Exit Function
    End If
    If XlC_Functions Is Nothing Then Set XlC_Functions = CreateUnoService("com.sun.star.sheet.FunctionAccess")
    ReDim values(UBound(args))
    For i = 0 To UBound(args)
        If IsObject(args(i)) Then
            area = args(i).getCellRange()
            If area.supportsService("com.sun.star.sheet.SheetCellRanges") Then
                ReDim Preserve values(UBound(values) + area.getCount() - 1)
                For a = 0 To area.getCount() - 2
                    values(n) = XlC_UsedRowsOf(area.getByIndex(a))
                    n = n + 1
                Next a
                area = area.getByIndex(area.getCount() - 1)
            End If
            values(n) = XlC_UsedRowsOf(area)
        ElseIf IsArray(args(i)) Then
            columns = -1
            On Error Resume Next
            columns = UBound(args(i), 2)
            On Error GoTo 0
            If columns = -1 Then values(n) = Array(args(i)) Else values(n) = args(i)
        ElseIf VarType(args(i)) = 11 Then
            values(n) = IIf(args(i), 1, 0)
        ElseIf IsEmpty(args(i)) Then
            values(n) = 0
        Else
            values(n) = args(i)
        End If
        n = n + 1
    Next i
    XlC_ListStatistic = XlC_Functions.callFunction(UCase(member), values)
End Function

' An engine range that reaches its sheet's last row, cut at the sheet's used
' area (to its first row where it starts below that area).
Private Function XlC_UsedRowsOf(area)
    Dim a, sheet, last As Long
    a = area.getRangeAddress()
    sheet = area.getSpreadsheet()
    If a.EndRow < sheet.getRows().getCount() - 1 Then
        XlC_UsedRowsOf = area
        Exit Function
    End If
    last = XlC_UsedEnd(sheet).EndRow
    If last < a.StartRow Then last = a.StartRow
    XlC_UsedRowsOf = sheet.getCellRangeByPosition(a.StartColumn, a.StartRow, a.EndColumn, last)
End Function

Private Function XlC_WsfInSheet(member As String, ParamArray args())
    XlC_WsfInSheet = XlC_SheetCall(member, args)
    If XlC_InSheetDone And Not IsError(XlC_WsfInSheet) Then Exit Function
    XlC_WsfInSheet = XlC_InSheet(member, XlC_FormulaCall(member, args))
End Function

' A worksheet function over ranges computed as the sheet's formula, in the last
' cell of the sheet its first range is on, written in the engine's own grammar
' ("=VLOOKUP(3;$Sheet1.$A$1:$B$9;2;0)"): the engine's function access copied
' each range it was given into a document of its own at every call (a lookup
' over 5,000 rows took 3 ms; in the sheet 0.1 ms). XlC_InSheetDone is False
' where it cannot be: an argument that is neither a value nor a range of one
' area of this workbook, no range at all, a range over that cell, the cell
' holding anything, or the sheet refusing it. Under manual calculation the
' engine computes the formula only with the cells waiting for a
' recalculation, as it does a formula the macro enters (XlC_ComputeWaiting).
Private Function XlC_SheetCall(name As String, args, Optional kindOf)
    Dim text As String, i As Long, area, at, sheet, corner, place, formula As String, key As String
    XlC_InSheetDone = False
    For i = 0 To UBound(args)
        If IsObject(args(i)) Then
            If TypeName(args(i)) <> "Range" Then Exit Function
            If args(i).Areas.Count > 1 Then Exit Function
            If Not XlC_OfThisBook(args(i)) Then Exit Function
            area = XlC_Uno(args(i))
            If IsEmpty(sheet) Then
                sheet = area.getSpreadsheet()
                corner = sheet.getCellByPosition(sheet.getColumns().getCount() - 1, sheet.getRows().getCount() - 1)
                place = corner.getCellAddress()
            End If
            at = area.getRangeAddress()
            If at.Sheet = place.Sheet And at.EndRow = place.Row And at.EndColumn = place.Column Then Exit Function
            text = text & ";" & area.AbsoluteName
        ElseIf IsArray(args(i)) Or IsNull(args(i)) Or IsError(args(i)) Then
            Exit Function
        ElseIf VarType(args(i)) = 8 Then
            text = text & ";""" & Replace(args(i), """", """""") & """"
        ElseIf VarType(args(i)) = 11 Then
            If args(i) Then text = text & ";TRUE()" Else text = text & ";FALSE()"
        Else
            text = text & ";" & Trim(Str(CDbl(args(i))))
        End If
        If i = 0 Then key = Mid(text, 2)
    Next i
    If IsEmpty(sheet) Then Exit Function
    If corner.getType() <> com.sun.star.table.CellContentType.EMPTY Then Exit Function
    formula = UCase(name) & "(" & Mid(text, 2) & ")"
    If Not IsMissing(kindOf) Then formula = XlC_KindChecked(formula, args(0), key, XlC_Uno(kindOf).AbsoluteName)
    On Error GoTo Refused
    corner.setFormula("=" & formula)
    XlC_ComputeWaiting
    If corner.getError() <> 0 Then
        XlC_SheetCall = XlC_ErrorOf(XlC_ErrorText(corner.getError(), corner.getFormula()))
    ElseIf corner.FormulaResultType2 = com.sun.star.sheet.FormulaResult.STRING Then
        XlC_SheetCall = corner.getString()
    Else
        XlC_SheetCall = XlC_ZeroOrOne(corner, corner.getValue())
    End If
    corner.setString("")
    XlC_InSheetDone = True
Refused:
End Function

' The engine's exact lookups find a number by its text and a text by the
' number it reads as ("2013" finds 2013, "20*" 2012), which Excel's never do:
' an exact lookup's formula gives XlC_OtherKind where the engine's first hit
' in `vector` is of another kind than the sought value.
Private Function XlC_KindChecked(lookup As String, sought, key As String, vector As String) As String
    Dim test As String, hit As String
    Select Case VarType(XlC_ValueOf(sought))
        Case 8: test = "ISTEXT"
        Case 11: test = "ISLOGICAL"
        Case Else: test = "ISNUMBER"
    End Select
    hit = "MATCH(" & key & ";" & vector & ";0)"
    XlC_KindChecked = "IF(" & test & "(INDEX(" & vector & ";" & hit & "));" & lookup & ";IF(ISNA(" & hit & ");NA();""" & XlC_OtherKind & """))"
End Function

' Whether a range is of the workbook the macro runs on, whose sheets the
' engine's own calls reach (its external address names the workbook: the
' engine's Worksheet.Parent of a range handed on is Nothing at times).
Private Function XlC_OfThisBook(target) As Boolean
    XlC_OfThisBook = InStr(target.Address(External:=True), "[" & ThisWorkbook.Name & "]") = 1
End Function

' Members whose objects keep their state in the macro's own workbook refuse
' the sheets of another: they would read or change the macro's workbook.
Private Sub XlC_OfThisBookOnly(target, member As String)
    If Not XlC_OfThisBook(target) Then Err.Raise 1004, , member & " of another workbook than the macro's is not supported on this engine"
End Sub

' The name of the workbook a range is of, from its external address
' ("[Book1]Sheet1!$A$1").
Private Function XlC_BookOf(target) As String
    Dim address As String
    address = target.Address(External:=True)
    XlC_BookOf = Mid(address, 2, InStr(address, "]") - 2)
End Function

' The document of the workbook a range is of. Its sheets are taken from it
' where they are used (`XlC_DocumentOf(ws.Cells(1, 1)).Sheets.getByName(ws.Name)`):
' a function handing back a sheet keeps it alive, and with it the ranges
' made from it, which every later row deletion then updates (deleting the
' rows a filter shows went past the time limit).
Private Function XlC_DocumentOf(target)
    XlC_DocumentOf = XlC_DocumentNamed(XlC_BookOf(target))
End Function

' X.Delete (no arguments) of a sheet: the engine drops, as it removes a
' sheet, the series' names given as text of every chart of the workbook (the
' series then read the name of a cell: "South" became "k"), so they are put
' back; any other object's Delete is its own.
Private Sub XlC_DeleteObject(target)
    Dim document, names
    If TypeName(target) <> "Worksheet" Then
        target.Delete
        Exit Sub
    End If
    document = XlC_DocumentOf(target.Cells(1, 1))
    names = XlC_TextSeriesNames(document)
    target.Delete
    If UBound(names) >= 0 Then XlC_PutBackTextSeriesNames document, names
End Sub

' Worksheets.Add: the series' names given as text of the workbook's charts,
' held before a sheet is added and put back after it.
Private Sub XlC_HoldTextSeriesNames(document)
    XlC_HeldTextNamesDocument = document
    XlC_HeldTextNames = XlC_TextSeriesNames(document)
End Sub

Private Sub XlC_PutBackHeldTextSeriesNames()
    If IsEmpty(XlC_HeldTextNamesDocument) Then Exit Sub
    If UBound(XlC_HeldTextNames) >= 0 Then XlC_PutBackTextSeriesNames XlC_HeldTextNamesDocument, XlC_HeldTextNames
    XlC_HeldTextNamesDocument = Empty
End Sub

' The series' names given as text ("""South""" to the engine) of the charts of
' a document: per name, its chart's sheet and name, the chart type's and the
' series' index, the role of its values and the text, joined by Chr(1).
Private Function XlC_TextSeriesNames(document)
    Dim found(), n As Long, sheets, s As Long, charts, c As Long, chartName As String, types, t As Long, series, i As Long, sequences, q As Long, label As String
    found = Array()
    sheets = document.getSheets()
    For s = 0 To sheets.getCount() - 1
        charts = sheets.getByIndex(s).getCharts()
        For c = 0 To charts.getCount() - 1
            chartName = charts.getByIndex(c).getName()
            types = XlC_ChartTypesOf(charts.getByIndex(c).getEmbeddedObject())
            For t = 0 To UBound(types)
                series = types(t).getDataSeries()
                For i = 0 To UBound(series)
                    sequences = series(i).getDataSequences()
                    For q = 0 To UBound(sequences)
                        label = XlC_SequenceLabel(sequences(q))
                        If Left(label, 1) = """" Then
                            ReDim Preserve found(n)
                            found(n) = Join(Array(sheets.getByIndex(s).getName(), chartName, t, i, XlC_SequenceRole(sequences(q)), label), Chr(1))
                            n = n + 1
                        End If
                    Next q
                Next i
            Next t
        Next c
    Next s
    XlC_TextSeriesNames = found
End Function

Private Sub XlC_PutBackTextSeriesNames(document, names)
    Dim k As Long, parts, sheets, charts, types, series, sequences, q As Long, text
    sheets = document.getSheets()
    For k = 0 To UBound(names)
        parts = Split(names(k), Chr(1))
        If sheets.hasByName(parts(0)) Then
            charts = sheets.getByName(parts(0)).getCharts()
            If charts.hasByName(parts(1)) Then
                types = XlC_ChartTypesOf(charts.getByName(parts(1)).getEmbeddedObject())
                If CLng(parts(2)) <= UBound(types) Then
                    series = types(CLng(parts(2))).getDataSeries()
                    If CLng(parts(3)) <= UBound(series) Then
                        sequences = series(CLng(parts(3))).getDataSequences()
                        For q = 0 To UBound(sequences)
                            If XlC_SequenceRole(sequences(q)) = parts(4) And XlC_SequenceLabel(sequences(q)) <> parts(5) Then
                                text = charts.getByName(parts(1)).getEmbeddedObject().getDataProvider().createDataSequenceByRangeRepresentation(parts(5))
                                text.Role = "label"
                                sequences(q).setLabel(text)
                                ' The chart's view drew the name it had.
                                charts.getByName(parts(1)).getEmbeddedObject().setModified(True)
                            End If
                        Next q
                    End If
                End If
            End If
        End If
    Next k
End Sub

Private Function XlC_ChartTypesOf(chart)
    Dim found(), n As Long, systems, i As Long, types, t As Long
    found = Array()
    If IsNull(chart.getFirstDiagram()) Then
        XlC_ChartTypesOf = found
        Exit Function
    End If
    systems = chart.getFirstDiagram().getCoordinateSystems()
    For i = 0 To UBound(systems)
        types = systems(i).getChartTypes()
        For t = 0 To UBound(types)
            ReDim Preserve found(n)
            found(n) = types(t)
            n = n + 1
        Next t
    Next i
    XlC_ChartTypesOf = found
End Function

Private Function XlC_SequenceRole(labeled) As String
    If IsNull(labeled.getValues()) Then Exit Function
    XlC_SequenceRole = labeled.getValues().Role
End Function

Private Function XlC_SequenceLabel(labeled) As String
    If IsNull(labeled.getLabel()) Then Exit Function
    XlC_SequenceLabel = labeled.getLabel().getSourceRangeRepresentation()
End Function

' The document of the open workbook named `name` (Workbook.Name).
Private Function XlC_DocumentNamed(name As String)
    Dim documents, document, url As String
    If name = ThisWorkbook.Name Then
        XlC_DocumentNamed = ThisComponent
        Exit Function
    End If
    documents = StarDesktop.Components.createEnumeration()
    Do While documents.hasMoreElements()
        document = documents.nextElement()
        If HasUnoInterfaces(document, "com.sun.star.sheet.XSpreadsheetDocument") Then
            url = ConvertFromURL(document.getURL())
            If url = "" Then url = Trim(document.getTitle()) Else url = Mid(url, InStrRev(url, "/") + 1)
            If url = name Then
                XlC_DocumentNamed = document
                Exit Function
            End If
        End If
    Loop
    Err.Raise 1004, , "The workbook " & name & " is not open"
End Function

' "NAME(arguments)": a worksheet function's call as the sheet's formula.
Private Function XlC_FormulaCall(name As String, args) As String
    XlC_FormulaCall = UCase(name) & "(" & Mid(XlC_FormulaArguments(args), 2) & ")"
End Function

Private Function XlC_InSheet(member As String, formula As String)
    XlC_InSheet = XlC_Evaluate(ActiveSheet, formula)
    If IsError(XlC_InSheet) Then Err.Raise 1004, , "Unable to get the " & Replace(member, ".", "_") & " property of the WorksheetFunction class"
End Function

' ",'Sheet1'!$A$1:$A$9,2,"">500""": ranges by their areas' addresses, numbers,
' texts and truth values as written in formulas, arrays as array constants
' ("{1;2;3}": rows apart by ";", columns by ",").
Private Function XlC_FormulaArguments(args) As String
    Dim i As Long, a As Long, area
    For i = 0 To UBound(args)
        If IsObject(args(i)) Then
            For a = 1 To args(i).Areas.Count
                Set area = args(i).Areas(a)
                XlC_FormulaArguments = XlC_FormulaArguments & ",'" & Replace(area.Worksheet.Name, "'", "''") & "'!" & area.Address
            Next a
        ElseIf IsArray(args(i)) Then
            XlC_FormulaArguments = XlC_FormulaArguments & "," & XlC_ArrayConstant(args(i))
        Else
            XlC_FormulaArguments = XlC_FormulaArguments & "," & XlC_FormulaValue(args(i))
        End If
    Next i
End Function

Private Function XlC_FormulaValue(value) As String
    Select Case VarType(value)
        Case 8: XlC_FormulaValue = """" & Replace(value, """", """""") & """"
        Case 11: If value Then XlC_FormulaValue = "TRUE" Else XlC_FormulaValue = "FALSE"
        Case Else: XlC_FormulaValue = Trim(Str(CDbl(value)))
    End Select
End Function

' A list is one row, as Excel reads a VBA list; a table has its rows.
Private Function XlC_ArrayConstant(values) As String
    Dim r As Long, c As Long, columns As Long, text As String, table As Boolean
    On Error Resume Next
    columns = UBound(values, 2)
    table = Err.Number = 0
    On Error GoTo 0
    If Not table Then
        For c = LBound(values) To UBound(values)
            text = text & IIf(c = LBound(values), "", ",") & XlC_FormulaValue(values(c))
        Next c
    Else
        For r = LBound(values, 1) To UBound(values, 1)
            If r > LBound(values, 1) Then text = text & ";"
            For c = LBound(values, 2) To UBound(values, 2)
                text = text & IIf(c = LBound(values, 2), "", ",") & XlC_FormulaValue(values(r, c))
            Next c
        Next r
    End If
    XlC_ArrayConstant = "{" & text & "}"
End Function

' Application lookups that find nothing return the #N/A error value, as in Excel.
Private Function XlC_AppVLookup(a, b, c, Optional d)
    XlC_AppVLookup = XlC_Lookup("VLookup", a, b, c, d)
    If IsEmpty(XlC_AppVLookup) Then XlC_AppVLookup = CVErr(2042)
End Function

Private Function XlC_AppHLookup(a, b, c, Optional d)
    XlC_AppHLookup = XlC_Lookup("HLookup", a, b, c, d)
    If IsEmpty(XlC_AppHLookup) Then XlC_AppHLookup = CVErr(2042)
End Function

Private Function XlC_AppMatch(a, b, Optional c)
    XlC_AppMatch = XlC_Lookup("Match", a, b, c, Empty)
    If IsEmpty(XlC_AppMatch) Then XlC_AppMatch = CVErr(2042)
End Function

' Application.Index(source, row, column): a cell of a range (the range
' itself, so .Address reads), or with a row or column of 0 its whole column
' or row; of an array, its value, its column as a column (1 To n, 1 To 1) or
' its row as a list. The engine's failed on a row or column of 0 and gave no
' range. Past the source's end, #REF!; an error given as the row or column
' (a Match that found nothing) is the result. The positions are taken as
' given, not as Optional: the engine's Basic reads an error value passed for
' an Optional argument as a missing one.
Private Function XlC_AppIndex(source, ParamArray positions())
    Dim r As Long, c As Long, failure
    If Not XlC_IndexArguments(positions, r, c, failure) Then
        XlC_AppIndex = failure
    ElseIf Not XlC_IndexPosition(source, UBound(positions) + 1, r, c) Then
        XlC_AppIndex = CVErr(2023)
    ElseIf IsObject(source) Then
        Set XlC_AppIndex = XlC_IndexRange(source, r, c)
    Else
        XlC_AppIndex = XlC_IndexValues(source, r, c)
    End If
End Function

' WorksheetFunction.Index: the same, raising 1004 where Application's gives
' an error value.
Private Function XlC_WsfIndex(source, ParamArray positions())
    Dim r As Long, c As Long, failure
    If Not XlC_IndexArguments(positions, r, c, failure) Then
        Err.Raise 1004, , "Unable to get the Index property of the WorksheetFunction class"
    ElseIf Not XlC_IndexPosition(source, UBound(positions) + 1, r, c) Then
        Err.Raise 1004, , "Unable to get the Index property of the WorksheetFunction class"
    ElseIf IsObject(source) Then
        Set XlC_WsfIndex = XlC_IndexRange(source, r, c)
    Else
        XlC_WsfIndex = XlC_IndexValues(source, r, c)
    End If
End Function

' The row and column given to Index, one left out as 0; False with the error
' value given for one of them in failure.
Private Function XlC_IndexArguments(positions, r As Long, c As Long, failure) As Boolean
    Dim i As Long, given, failed As Boolean
    For i = 0 To UBound(positions)
        given = 0
        If IsMissing(positions(i)) Then
            ' An error value reads as missing too; reading one left out raises.
            failed = False
            On Error Resume Next
            failed = XlC_IsError(positions(i))
            On Error GoTo 0
            If failed Then
                failure = positions(i)
                Exit Function
            End If
        Else
            given = positions(i)
        End If
        If i = 0 Then
            r = CLng(given)
        ElseIf i = 1 Then
            c = CLng(given)
        End If
    Next i
    XlC_IndexArguments = True
End Function

' Whether the row and column fit the source, 0 for all of them. One row or
' column takes a lone position as its cell's.
Private Function XlC_IndexPosition(source, count As Long, r As Long, c As Long) As Boolean
    Dim rows As Long, cols As Long
    XlC_IndexShape source, rows, cols
    If count < 2 Then
        If rows = 1 Then
            c = r
            r = 1
        ElseIf cols = 1 Then
            c = 1
        End If
    End If
    XlC_IndexPosition = r >= 0 And c >= 0 And r <= rows And c <= cols
End Function

' The rows and columns of a range or an array; a list (a one-dimensional
' array) or a single value is one row.
Private Sub XlC_IndexShape(source, rows As Long, cols As Long)
    If IsObject(source) Then
        rows = source.Rows.Count
        cols = source.Columns.Count
    ElseIf Not IsArray(source) Then
        rows = 1
        cols = 1
    ElseIf XlC_IsList(source) Then
        rows = 1
        cols = UBound(source) - LBound(source) + 1
    Else
        rows = UBound(source, 1) - LBound(source, 1) + 1
        cols = UBound(source, 2) - LBound(source, 2) + 1
    End If
End Sub

Private Function XlC_IsList(a) As Boolean
    Dim cols As Long
    On Error Resume Next
    cols = UBound(a, 2)
    XlC_IsList = Err.Number <> 0
End Function

Private Function XlC_IndexRange(source, r As Long, c As Long)
    If r = 0 And c = 0 Then
        Set XlC_IndexRange = source
    ElseIf r = 0 Then
        Set XlC_IndexRange = source.Columns(c)
    ElseIf c = 0 Then
        Set XlC_IndexRange = source.Rows(r)
    Else
        Set XlC_IndexRange = source.Cells(r, c)
    End If
End Function

Private Function XlC_IndexValues(source, r As Long, c As Long)
    Dim a, result(), i As Long
    a = source
    If Not IsArray(a) Then a = Array(a)
    If XlC_IsList(a) Then
        If c > 0 Then XlC_IndexValues = a(LBound(a) + c - 1) Else XlC_IndexValues = a
    ElseIf r > 0 And c > 0 Then
        XlC_IndexValues = a(LBound(a, 1) + r - 1, LBound(a, 2) + c - 1)
    ElseIf r = 0 And c = 0 Then
        XlC_IndexValues = a
    ElseIf r = 0 Then
        ReDim result(1 To UBound(a, 1) - LBound(a, 1) + 1, 1 To 1)
        For i = 1 To UBound(result, 1)
            result(i, 1) = a(LBound(a, 1) + i - 1, LBound(a, 2) + c - 1)
        Next i
        XlC_IndexValues = result
    Else
        ReDim result(1 To UBound(a, 2) - LBound(a, 2) + 1)
        For i = 1 To UBound(result)
            result(i) = a(LBound(a, 1) + r - 1, LBound(a, 2) + i - 1)
        Next i
        XlC_IndexValues = result
    End If
End Function

' Application.Large, Mode, StDev, … : the error value of a result that is an
' error (#DIV/0! for the deviation of no numbers, #NUM! for Large past the
' end), as in Excel, where the engine failed with "Property or method not
' found: Value". One argument goes to the engine's WorksheetFunction; more, or
' a result that fails there, are computed as the sheet's formula.
Private Function XlC_AppStatistic(name As String, ParamArray args())
    Dim wf
    If UBound(args) <> 0 Then GoTo InSheet
    Set wf = Application.WorksheetFunction
    On Error GoTo InSheet
    Select Case name
        Case "Mode": XlC_AppStatistic = wf.Mode(args(0))
        Case "StDev": XlC_AppStatistic = wf.StDev(args(0))
        Case "StDevP": XlC_AppStatistic = wf.StDevP(args(0))
        Case "Var": XlC_AppStatistic = wf.Var(args(0))
        Case "VarP": XlC_AppStatistic = wf.VarP(args(0))
        Case Else: GoTo InSheet
    End Select
    Exit Function
InSheet:
    XlC_AppStatistic = XlC_Evaluate(ActiveSheet, XlC_FormulaCall(name, args))
End Function

' Application's list statistics (XlC_ListStatistic); an error result is the
' error value, computed as the sheet's formula.
Private Function XlC_AppListStatistic(name As String, ParamArray args())
    On Error GoTo InSheet
    XlC_AppListStatistic = XlC_ListStatistic(name, args)
    Exit Function
InSheet:
    XlC_AppListStatistic = XlC_Evaluate(ActiveSheet, XlC_FormulaCall(name, args))
End Function

' Validation lists keep their items as written (the engine lower-cases and unquotes them).
Private Sub XlC_ListItems(target, formula1)
    Dim cells, v
    cells = XlC_Uno(target)
    v = cells.Validation
    v.setFormula1(XlC_ListFormula(target, formula1))
    cells.Validation = v
End Sub

' A list's Formula1 as the engine takes it: a reference or formula in its
' form, items written out ("Yes,No") each quoted, ";" between them.
Private Function XlC_ListFormula(target, formula1) As String
    Dim items, i As Long, f As String
    f = CStr(formula1)
    If Left(f, 1) = "=" Then
        XlC_ListFormula = XlC_ConditionFormula(target.Worksheet.Name, Mid(f, 2), True)
        Exit Function
    End If
    items = Split(f, ",")
    For i = LBound(items) To UBound(items)
        If i > LBound(items) Then XlC_ListFormula = XlC_ListFormula & ";"
        XlC_ListFormula = XlC_ListFormula & """" & Replace(Trim(items(i)), """", """""") & """"
    Next i
End Function

' Validation.Add of a kind the engine's own Add refuses (decimal, date, time,
' text length, custom): Excel's type, alert and operator numbers become the
' engine's, set on the cells' validation over its API.
Private Sub XlC_AddValidation(target, validationType, Optional alertStyle, Optional operator, Optional formula1, Optional formula2)
    Dim cells, v, condition As Long
    condition = 7
    If XlC_Given(operator) Then condition = Choose(CLng(operator), 7, 8, 1, 2, 3, 5, 4, 6)
    cells = XlC_Uno(target)
    v = cells.Validation
    v.Type = Choose(CLng(validationType) + 1, 0, 1, 2, 6, 3, 4, 5, 7)
    v.setOperator(condition)
    If XlC_Given(alertStyle) Then v.ErrorAlertStyle = CLng(alertStyle) - 1
    If XlC_Given(formula1) Then v.setFormula1(XlC_ValidationFormula(target, formula1, v.Type))
    If XlC_Given(formula2) Then v.setFormula2(XlC_ValidationFormula(target, formula2, v.Type))
    v.ShowErrorMessage = True
    v.ShowInputMessage = True
    v.IgnoreBlankCells = True
    cells.Validation = v
End Sub

' The engine's own Add made as Excel's: the error alert and the input message
' on (the engine left both off, so Excel took any entry into the cells).
Private Sub XlC_ValidationAdded(target)
    XlC_SetValidation target, "ShowError", True
    XlC_SetValidation target, "ShowInput", True
End Sub

' Validation.ShowError, ShowInput, InCellDropdown set on each area's cells
' (the macro's ShowInput and InCellDropdown come here: the engine's ShowInput
' set whether blanks are ignored instead, its InCellDropdown set nothing).
Private Sub XlC_SetValidation(target, member As String, value)
    Dim area, cells, v
    For Each area In target.Areas
        cells = XlC_Uno(area)
        v = cells.Validation
        Select Case member
            Case "ShowError": v.ShowErrorMessage = CBool(value)
            Case "ShowInput": v.ShowInputMessage = CBool(value)
            Case "InCellDropdown": v.ShowList = IIf(CBool(value), com.sun.star.sheet.TableValidationVisibility.UNSORTED, com.sun.star.sheet.TableValidationVisibility.INVISIBLE)
        End Select
        cells.Validation = v
    Next area
End Sub

' Validation.Modify(Type, AlertStyle, Operator, Formula1, Formula2): the rule
' of the cells changed in what is given, the rest kept (its messages, titles
' and switches; its type, alert, comparison and bounds where left out); the
' engine's validation has no Modify (438).
Private Sub XlC_ModifyValidation(target, Optional validationType, Optional alertStyle, Optional operator, Optional formula1, Optional formula2)
    Dim cells, v
    cells = XlC_Uno(target)
    v = cells.Validation
    If XlC_Given(validationType) Then v.Type = Choose(CLng(validationType) + 1, 0, 1, 2, 6, 3, 4, 5, 7)
    If XlC_Given(operator) Then v.setOperator(Choose(CLng(operator), 7, 8, 1, 2, 3, 5, 4, 6))
    If XlC_Given(alertStyle) Then v.ErrorAlertStyle = CLng(alertStyle) - 1
    If XlC_Given(formula1) Then
        If v.Type = com.sun.star.sheet.ValidationType.LIST Then
            v.setFormula1(XlC_ListFormula(target, formula1))
        Else
            v.setFormula1(XlC_ValidationFormula(target, formula1, v.Type))
        End If
    End If
    If XlC_Given(formula2) Then v.setFormula2(XlC_ValidationFormula(target, formula2, v.Type))
    cells.Validation = v
End Sub

' Validation.IMEMode: xlIMEModeNoControl, Excel's default (not saved), is
' taken; an input method of its own fails naming it.
Private Sub XlC_ValidationImeMode(value)
    If value <> 0 Then Err.Raise 1004, , "Validation.IMEMode = " & value & " is not supported on this engine"
End Sub

' An argument the call gave: not left out, not passed as Empty.
Public Function XlC_Given(Optional value) As Boolean
    If IsMissing(value) Then Exit Function
    XlC_Given = Not IsEmpty(value)
End Function

' A validation bound as the engine takes it: a formula without its "=", in the
' engine's form; a date's or a time's text (of the engine's validation type
' `kind`) its serial number, as Excel keeps it (as a formula, "1/1/2024" was
' 1 divided by 1 and by 2024, in the engine and in Excel reading the file, so
' every date passed).
Private Function XlC_ValidationFormula(target, value, kind) As String
    Dim t
    XlC_ValidationFormula = CStr(value)
    If Left(XlC_ValidationFormula, 1) = "=" Then
        XlC_ValidationFormula = XlC_ConditionFormula(target.Worksheet.Name, Mid(XlC_ValidationFormula, 2), True)
    ElseIf (kind = com.sun.star.sheet.ValidationType.DATE Or kind = com.sun.star.sheet.ValidationType.TIME) And Not IsNumeric(value) Then
        t = XlC_TextAsDate(Trim(CStr(value)))
        If IsDate(t) Then XlC_ValidationFormula = CStr(CDbl(CDate(t)))
    End If
End Function

' A condition's formula (without its "=") from Excel's form ("'Price List'!$A$1:$A$3",
' commas between arguments) to the engine's API form ("$'Price List'.$A$1:$A$3")
' or back, through the sheet's last cell: the engine's API read Excel's "!" as its
' intersection and the sheet's name as a label, lower-cased. Relative references
' keep their text, being read back at the cell they were written in. Formulas of
' the sheet's own cells read alike both ways and are left as they are. Public:
' the format condition class reads its formulas through it.
Public Function XlC_ConditionFormula(sheetName As String, ByVal text As String, toEngine As Boolean) As String
    Dim scratch, corner
    XlC_ConditionFormula = text
    If InStr(text, IIf(toEngine, "!", ".")) = 0 Then Exit Function
    Set scratch = Worksheets(sheetName).Cells(1048576, 16384)
    corner = ThisComponent.Sheets.getByName(sheetName).getCellByPosition(16383, 1048575)
    If corner.getType() <> com.sun.star.table.CellContentType.EMPTY Then Err.Raise 1004, , "A condition's formula: the sheet's last cell, which this engine converts formulas in, holds data"
    If toEngine Then
        scratch.Formula = "=" & text
        XlC_ConditionFormula = Mid(corner.getFormula(), 2)
    Else
        corner.setFormula("=" & text)
        XlC_ConditionFormula = Mid(scratch.Formula, 2)
    End If
    corner.setString("")
End Function

' Validation.Operator (xlBetween 1 … xlLessEqual 8) and AlertStyle
' (xlValidAlertStop 1, xlValidAlertWarning 2, xlValidAlertInformation 3) of a
' range's first cell, from the engine's validation.
Private Function XlC_ValidationSetting(target, member As String) As Long
    Dim rule
    rule = XlC_Uno(target.Cells(1, 1)).Validation
    If member = "AlertStyle" Then
        XlC_ValidationSetting = rule.ErrorAlertStyle + 1
    Else
        XlC_ValidationSetting = Array(0, 3, 4, 5, 7, 6, 8, 1, 2, 0)(rule.Operator)
    End If
End Function

' A validation's bound as Excel reads it back: a number or date as written
' ("1", "1/1/2011"; a date's or a time's bound kept as its serial number reads
' as a date or a time), a list's items joined by commas, any other formula with
' its "=" (the engine reads "=1", "="Red";"Green"", and a reference without "=").
Private Function XlC_ValidationText(engineText, Optional target) As String
    Dim t As String, items, i As Long, kind
    t = CStr(engineText)
    If Left(t, 1) = "=" Then t = Mid(t, 2)
    If IsNumeric(t) And Not IsMissing(target) Then kind = XlC_Uno(target.Cells(1, 1)).Validation.Type
    If kind = com.sun.star.sheet.ValidationType.DATE Then
        XlC_ValidationText = Format(CDbl(t), IIf(CDbl(t) = Int(CDbl(t)), "m/d/yyyy", "m/d/yyyy h:mm:ss AM/PM"))
    ElseIf kind = com.sun.star.sheet.ValidationType.TIME Then
        XlC_ValidationText = Format(CDbl(t), "h:mm:ss AM/PM")
    ElseIf t = "" Or IsNumeric(t) Or (IsDate(t) And InStr(t, "/") > 0) Then
        XlC_ValidationText = t
    ElseIf Left(t, 1) = Chr(34) And Right(t, 1) = Chr(34) Then
        items = Split(Mid(t, 2, Len(t) - 2), Chr(34) & ";" & Chr(34))
        For i = 0 To UBound(items)
            items(i) = Replace(items(i), Chr(34) & Chr(34), Chr(34))
        Next i
        XlC_ValidationText = Join(items, ",")
    ElseIf IsMissing(target) Then
        XlC_ValidationText = "=" & t
    Else
        XlC_ValidationText = "=" & XlC_ConditionFormula(target.Worksheet.Name, XlC_ValidationFormulaAt(t, target), False)
    End If
End Function

' A validation's formula as Excel reads it at the target's first cell: the
' engine's is written from the validation's first cell (the top left of the
' cells sharing it), whichever of its cells it is read at ("INDIRECT($H2)" at
' I5, where Excel reads "INDIRECT($H5)").
Private Function XlC_ValidationFormulaAt(formula As String, target) As String
    Dim cell, sheet, parser, first As New com.sun.star.table.CellAddress
    XlC_ValidationFormulaAt = formula
    cell = XlC_Uno(target.Cells(1, 1)).getCellAddress()
    sheet = ThisComponent.Sheets.getByIndex(cell.Sheet)
    first.Sheet = cell.Sheet: first.Column = cell.Column: first.Row = cell.Row
    Do While first.Row > 0
        If XlC_ValidationFormulaOfCell(sheet.getCellByPosition(first.Column, first.Row - 1)) <> formula Then Exit Do
        first.Row = first.Row - 1
    Loop
    Do While first.Column > 0
        If XlC_ValidationFormulaOfCell(sheet.getCellByPosition(first.Column - 1, first.Row)) <> formula Then Exit Do
        first.Column = first.Column - 1
    Loop
    If first.Row = cell.Row And first.Column = cell.Column Then Exit Function
    parser = ThisComponent.createInstance("com.sun.star.sheet.FormulaParser")
    XlC_ValidationFormulaAt = parser.printFormula(parser.parseFormula(formula, first), cell)
End Function

Private Function XlC_ValidationFormulaOfCell(cell) As String
    Dim v
    v = cell.Validation
    If v.Type <> com.sun.star.sheet.ValidationType.ANY Then XlC_ValidationFormulaOfCell = v.getFormula1()
End Function

' Date, today (see the rewriter's note on it).
Private Function XlC_Today() As Date
    XlC_Today = Date
End Function

' Timer as VBA's: seconds since midnight to the millisecond, as a Single. The
' engine's counts whole seconds; the milliseconds are counted from the first
' call, so spans between calls are exact.
Private Function XlC_Timer() As Single
    If XlC_TimerStart = 0 Then
        XlC_TimerBase = CDbl(Timer)
        XlC_TimerStart = GetSystemTicks()
    End If
    XlC_Timer = XlC_TimerBase + (GetSystemTicks() - XlC_TimerStart) / 1000
End Function

' The items of a workbook's sheets or a sheet's charts as a For Each whose
' loop deletes some of them begins, for the loop to go through them all as
' Excel's does (the engine's passed over the item after each one deleted).
Private Function XlC_Items(items) As Collection
    Dim item, taken As New Collection
    For Each item In items
        taken.Add item
    Next
    Set XlC_Items = taken
End Function

' Whether a For Each over `cells` whose loop deletes some of them goes on
' to its at-th cell: while the range, shrinking as Excel's does, still has
' one. Where the loop shifts cells up (`shifts` 1) or left (2), the range,
' `from` as the loop began, must be as wide (high) as what shifts once it has
' changed: the engine keeps a range as Excel does when whole rows or columns
' of it go, or cells across its whole width, but reads a wider one wrong
' after a part of it shifted (A1:C5 read C3:C4), so the loop would go through
' other cells than Excel's. It fails instead, and the run's changes are undone.
Private Function XlC_EachGoesOn(cells, at As Long, shifts As Integer, from As String) As Boolean
    Dim area
    If shifts <> 0 Then
        If cells.Address <> from Then
            For Each area In cells.Worksheet.Range(from).Areas
                If ((shifts And 1) <> 0 And area.Columns.Count > 1) Or ((shifts And 2) <> 0 And area.Rows.Count > 1) Then
                    Err.Raise 1004, , "For Each over cells of " & area.Address(False, False) & " that the loop deletes, shifting other cells of it, is not supported on this engine: delete whole rows (c.EntireRow.Delete), or go through the cells from the last one back"
                End If
            Next
        End If
    End If
    XlC_EachGoesOn = at <= cells.Count
End Function

' The at-th cell of `cells` a For Each comes to: area by area in a range of
' several, as Excel goes through them.
Private Function XlC_EachCell(cells, ByVal at As Long) As Object
    Dim area
    If cells.Areas.Count > 1 Then
        For Each area In cells.Areas
            If at <= area.Count Then
                Set XlC_EachCell = area.Cells(at)
                Exit Function
            End If
            at = at - area.Count
        Next
    End If
    Set XlC_EachCell = cells.Cells(at)
End Function

' CDec: VBA's Decimal numbers (28 digits), which the engine lacks.
Private Function XlC_CDec(value)
    Err.Raise 1004, , "CDec (VBA's Decimal numbers of 28 digits) is not supported on this engine: convert with CDbl, or with CCur for amounts of up to four decimals"
End Function

' TimeSerial as VBA's: minutes and seconds past 59, and hours past 23, carry
' into the next unit (TimeSerial(0, 90, 0) is 1:30:00 AM; the engine's raised
' error 5). A time before midnight is the engine's.
' DateSerial with a month past the year's: the months go into the year first,
' then the days are counted from the month's first (a two-digit year is of
' 2000 to 2029, or of 1930 to 1999, before the months are carried).
Private Function XlC_DateSerial(year, month, day) As Date
    Dim y As Long, m As Long
    y = CInt(year)
    m = CInt(month) - 1
    If y >= 0 And y <= 29 Then
        y = y + 2000
    ElseIf y >= 30 And y <= 99 Then
        y = y + 1900
    End If
    y = y + Int(m / 12)
    m = m - 12 * Int(m / 12) + 1
    XlC_DateSerial = DateSerial(y, m, 1) + (CLng(day) - 1)
End Function

Private Function XlC_TimeSerial(hours, minutes, seconds) As Date
    Dim total As Double
    total = CDbl(CInt(hours)) * 3600 + CDbl(CInt(minutes)) * 60 + CInt(seconds)
    If total < 0 Then
        XlC_TimeSerial = TimeSerial(hours, minutes, seconds)
    Else
        XlC_TimeSerial = CDate(total / 86400)
    End If
End Function

' Worksheet.Tab.Color: VBA colours are red + 256 green + 65536 blue; the engine's are RGB.
Private Sub XlC_SetTabColor(sheet, color)
    Dim palette As New XlCPalette, uno
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    uno.TabColor = palette.Swapped(color)
    ' The loaded file's colour the engine could not take is no longer the tab's.
    If uno.TabColor = palette.Swapped(color) Then XlC_Note "OrvTabColor:" & sheet.Name, ""
End Sub

' Worksheet.Tab.Color (read): False for a sheet whose tab has no colour, as
' in Excel.
Private Function XlC_TabColorOf(sheet)
    Dim palette As New XlCPalette, color As Long
    color = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).TabColor
    If color = -1 Then XlC_TabColorOf = False Else XlC_TabColorOf = palette.Swapped(color)
End Function

' The palette's colour nearest the tab's; xlColorIndexNone for a tab without.
Private Function XlC_TabColorIndexOf(sheet)
    Dim palette As New XlCPalette, color As Long
    color = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).TabColor
    If color = -1 Then XlC_TabColorIndexOf = -4142 Else XlC_TabColorIndexOf = palette.Nearest(palette.Swapped(color))
End Function

' A sheet just added, still in the engine's geometry (columns of 64 pt, rows
' of 12.8 pt) and empty, is given Excel's: columns of 48 pt, rows of the
' workbook's standard height (of its first sheet's rows: 13.5 pt in the
' default font of Chinese Excel, DengXian) or else 15 pt, noted with that
' height so that the rows of larger or wrapped text grow after the run
' (added_sheet_rows.h): the engine's rows of a height set do not.
Private Sub XlC_ExcelGeometry(sheet)
    Dim uno, used, first, height As Long
    If TypeName(sheet) <> "Worksheet" Then Exit Sub
    uno = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name)
    If uno.getColumns().getByIndex(0).Width <> 2258 Or uno.getRows().getByIndex(0).Height <> 452 Then Exit Sub
    used = XlC_UsedEnd(uno)
    If used.EndRow > 0 Or used.EndColumn > 0 Then Exit Sub
    ' The workbook's first sheet other than this one, which Add puts first by default.
    first = ThisComponent.Sheets.getByIndex(0)
    If first.Name = sheet.Name And ThisComponent.Sheets.getCount() > 1 Then first = ThisComponent.Sheets.getByIndex(1)
    height = first.getRows().getByIndex(first.getRows().getCount() - 1).Height
    If height = 452 Then height = 529
    uno.getColumns().Width = 1693
    uno.getRows().Height = height
    XlC_Note "OrvExcelGeometry:" & sheet.Name, CStr(height)
End Sub

' Worksheet.Tab.ThemeColor, ColorIndex and TintAndShade (of the colour the
' tab has).
Private Sub XlC_SetTabColorBy(sheet, member As String, value)
    Dim palette As New XlCPalette
    Select Case LCase(member)
        Case "themecolor": XlC_SetTabColor sheet, XlC_ThemeColorSet(value)
        Case "colorindex": XlC_SetTabColor sheet, palette.Color(value)
        Case "tintandshade"
            If value < -1 Or value > 1 Then Err.Raise 1004, , "TintAndShade " & value & " is not between -1 and 1"
            XlC_SetTabColor sheet, XlC_ThemeTinted(palette.Swapped(XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).TabColor), value)
    End Select
End Sub

' Error cells read as 0 on the engine; Excel reads them as error values.
Private Function XlC_ErrorOf(text As String)
    Select Case text
        Case "#DIV/0!": XlC_ErrorOf = CVErr(2007)
        Case "#N/A": XlC_ErrorOf = CVErr(2042)
        Case "#VALUE!": XlC_ErrorOf = CVErr(2015)
        Case "#REF!": XlC_ErrorOf = CVErr(2023)
        Case "#NAME?": XlC_ErrorOf = CVErr(2029)
        Case "#NUM!": XlC_ErrorOf = CVErr(2036)
        Case "#NULL!": XlC_ErrorOf = CVErr(2000)
        Case Else: XlC_ErrorOf = CVErr(2015)
    End Select
End Function

' The text Excel shows for the engine's error code (Err:NNN); the engine gives
' one code for every bad argument, Excel #NUM! where a number is outside a
' function's domain. Mirrors excelErrorOf in platform/excel/engine_errors.cpp.
Private Function XlC_ErrorText(engineCode As Long, formula As String) As String
    Dim domain, name, code As Long
    code = engineCode
    If InStr(formula, "#REF!") > 0 Then code = 524 ' a deleted reference can come back with another code
    Select Case code
        Case 532: XlC_ErrorText = "#DIV/0!"
        Case 503, 523: XlC_ErrorText = "#NUM!"
        Case 524: XlC_ErrorText = "#REF!"
        Case 525: XlC_ErrorText = "#NAME?"
        Case 521: XlC_ErrorText = "#NULL!"
        Case 32767: XlC_ErrorText = "#N/A"
        Case 502
            XlC_ErrorText = "#VALUE!"
            domain = Array("SQRT", "SQRTPI", "LN", "LOG", "LOG10", "FACT", "FACTDOUBLE", "ACOS", "ASIN", _
                "ACOSH", "ATANH", "POWER", "COMBIN", "PERMUT", "LARGE", "SMALL", "PERCENTILE", "QUARTILE", _
                "GEOMEAN", "RATE", "IRR")
            For Each name In domain
                If XlC_CallsFunction(formula, name) Then XlC_ErrorText = "#NUM!"
            Next name
        Case Else: XlC_ErrorText = "#VALUE!"
    End Select
End Function

Private Function XlC_CallsFunction(formula As String, name) As Boolean
    Dim at As Long, before As String
    at = InStr(1, UCase(formula), UCase(name) & "(")
    Do While at > 0
        before = " "
        If at > 1 Then before = Mid(formula, at - 1, 1)
        If Not (before Like "[A-Za-z0-9_.]") Then
            XlC_CallsFunction = True
            Exit Function
        End If
        at = InStr(at + 1, UCase(formula), UCase(name) & "(")
    Loop
End Function

' A cell the engine reads as 0 may be in error, one it reads as 0 or 1 may
' hold a logical value, which Excel reads as False or True (the engine as a
' number, so "If .Value = True" never held).
Private Function XlC_ZeroOrOne(uno, v)
    XlC_ZeroOrOne = v
    If v = 0 Then
        If uno.getError() <> 0 Then
            XlC_ZeroOrOne = XlC_ErrorOf(XlC_ErrorText(uno.getError(), uno.getFormula()))
        ElseIf uno.getString() = "FALSE" Then
            XlC_ZeroOrOne = False
        End If
    ElseIf uno.getString() = "TRUE" Then
        XlC_ZeroOrOne = True
    End If
End Function

Private Function XlC_CellValue(cell, v)
    XlC_CellValue = v
    On Error GoTo NotACell
    XlC_CellValue = XlC_ZeroOrOne(XlC_Uno(cell), v)
NotACell:
End Function

' Range.Text of an error cell: the engine shows its own code, Excel its error text.
Private Function XlC_Text(target)
    Dim shown As String
    shown = XlC_ErrorCellText(target)
    If shown <> "" Then
        XlC_Text = shown
    Else
        XlC_Text = target.Text
    End If
End Function

' Excel's text of a one-cell range in error; empty for anything else.
Private Function XlC_ErrorCellText(target) As String
    Dim uno
    On Error GoTo NotACell
    If target.Count = 1 Then
        uno = XlC_Uno(target)
        If uno.getError() <> 0 Then XlC_ErrorCellText = XlC_ErrorText(uno.getError(), uno.getFormula())
    End If
NotACell:
End Function

' Range.Value. A text shown through a format's text section (the accounting
' formats' "_(@_)") read as the engine shows it, padded with spaces; Excel's
' value is the text itself, which the engine's data array holds.
Private Function XlC_Value(target)
    Dim v, r As Long, c As Long, uno, lastRow As Long, lastColumn As Long, used, padded As Boolean, texts
    If Not IsObject(target) Then
        XlC_Value = target
        Exit Function
    End If
    v = target.Value
    If IsArray(v) Then
        lastRow = UBound(v, 1)
        lastColumn = UBound(v, 2)
        ' Past the sheet's used range every value is empty: a whole column's
        ' million rows are not walked.
        If lastRow - LBound(v, 1) > 10000 Or lastColumn - LBound(v, 2) > 1000 Then
            Set used = target.Worksheet.UsedRange
            If used.Row + used.Rows.Count - target.Row + LBound(v, 1) - 1 < lastRow Then lastRow = used.Row + used.Rows.Count - target.Row + LBound(v, 1) - 1
            If used.Column + used.Columns.Count - target.Column + LBound(v, 2) - 1 < lastColumn Then lastColumn = used.Column + used.Columns.Count - target.Column + LBound(v, 2) - 1
        End If
        For r = LBound(v, 1) To lastRow
            For c = LBound(v, 2) To lastColumn
                If VarType(v(r, c)) = 5 Then
                    If v(r, c) = 0 Or v(r, c) = 1 Then
                        If IsEmpty(uno) Then uno = XlC_Uno(target.Areas(1))
                        v(r, c) = XlC_ZeroOrOne(uno.getCellByPosition(c - LBound(v, 2), r - LBound(v, 1)), v(r, c))
                    End If
                ElseIf VarType(v(r, c)) = 8 Then
                    If Left(v(r, c), 1) = " " Or Right(v(r, c), 1) = " " Then padded = True
                End If
            Next c
        Next r
        If padded Then
            texts = XlC_Uno(target.Areas(1)).getCellRangeByPosition(0, 0, lastColumn - LBound(v, 2), lastRow - LBound(v, 1)).getDataArray()
            For r = LBound(v, 1) To lastRow
                For c = LBound(v, 2) To lastColumn
                    If VarType(v(r, c)) = 8 Then v(r, c) = texts(r - LBound(v, 1))(c - LBound(v, 2))
                Next c
            Next r
        End If
    ElseIf VarType(v) = 5 Then
        If v = 0 Or v = 1 Then v = XlC_CellValue(target, v)
    ElseIf VarType(v) = 8 Then
        If Left(v, 1) = " " Or Right(v, 1) = " " Then v = XlC_Uno(target.Cells(1, 1)).getDataArray()(0)(0)
    End If
    XlC_Value = v
End Function

' Range.Value2: the value with dates as their serial numbers, as in Excel
' (the engine's Value2 read them as dates: "x" & c.Value2 read "x03/05/2024"
' for "x45356", and a copy of them wrote dates where Excel writes numbers).
Private Function XlC_Value2(target)
    Dim v, r As Long, c As Long
    v = XlC_Value(target)
    If IsArray(v) Then
        For r = LBound(v, 1) To UBound(v, 1)
            For c = LBound(v, 2) To UBound(v, 2)
                If VarType(v(r, c)) = 7 Then v(r, c) = CDbl(v(r, c))
            Next c
        Next r
    ElseIf VarType(v) = 7 Then
        v = CDbl(v)
    End If
    XlC_Value2 = v
End Function

' A cell's value, anything else as it is (XlC_Value reads its argument's
' members, which fails at its entry for a value).
Private Function XlC_ValueOf(value)
    If IsObject(value) Then XlC_ValueOf = XlC_Value(value) Else XlC_ValueOf = value
End Function

' Application.ConvertFormula: a formula's references from A1 to R1C1 or back
' (xlA1 1, xlR1C1 -4150), made absolute or relative where asked (xlAbsolute
' 1, xlAbsRowRelColumn 2, xlRelRowAbsColumn 3, xlRelative 4), as seen from a
' cell, the active one unless given. The engine had none (438).
Private Function XlC_ConvertFormula(formula, fromStyle, toStyle, toAbsolute, relativeTo)
    Dim cell, place, parser, tokens, text As String, equals As Boolean, i As Long, token, reference
    ' A local: a member of a parameter that holds no object fails as the procedure starts.
    If IsObject(relativeTo) Then Set cell = relativeTo Else Set cell = ActiveCell
    Set cell = cell.Cells(1, 1)
    place = XlC_Uno(cell).getCellAddress()
    parser = XlC_DocumentOf(cell).createInstance("com.sun.star.sheet.FormulaParser")
    parser.CompileEnglish = True
    parser.FormulaConvention = XlC_AddressConvention(fromStyle)
    text = formula
    equals = Left(text, 1) = "="
    If equals Then text = Mid(text, 2)
    tokens = parser.parseFormula(text, place)
    If Not IsEmpty(toAbsolute) Then
        For i = 0 To UBound(tokens)
            ' Copied out and back: members of the token's own copy read wrong on this engine.
            token = tokens(i)
            If IsUnoStruct(token.Data) Then
                reference = token.Data
                If InStr(reference.Dbg_Properties, "Reference1") > 0 Then
                    reference.Reference1 = XlC_ReferenceMade(reference.Reference1, toAbsolute, place)
                    reference.Reference2 = XlC_ReferenceMade(reference.Reference2, toAbsolute, place)
                Else
                    reference = XlC_ReferenceMade(reference, toAbsolute, place)
                End If
                token.Data = reference
                tokens(i) = token
            End If
        Next i
    End If
    If Not IsEmpty(toStyle) Then parser.FormulaConvention = XlC_AddressConvention(toStyle)
    XlC_ConvertFormula = IIf(equals, "=", "") & parser.printFormula(tokens, place)
End Function

Private Function XlC_AddressConvention(style) As Integer
    If style = -4150 Then
        XlC_AddressConvention = com.sun.star.sheet.AddressConvention.XL_R1C1
    Else
        XlC_AddressConvention = com.sun.star.sheet.AddressConvention.XL_A1
    End If
End Function

' A single reference with its row and column absolute or relative as `kind`
' asks (its flags: 1 the column relative, 4 the row), seen from `place`.
Private Function XlC_ReferenceMade(reference, kind, place)
    Dim ref, row As Long, column As Long, flags As Long
    ref = reference
    column = XlC_ReferencePart(ref.Flags, 1, ref.Column, ref.RelativeColumn, place.Column)
    row = XlC_ReferencePart(ref.Flags, 4, ref.Row, ref.RelativeRow, place.Row)
    flags = ref.Flags And Not 5
    If kind = 1 Or kind = 3 Then ref.Column = column Else ref.RelativeColumn = column - place.Column: flags = flags Or 1
    If kind = 1 Or kind = 2 Then ref.Row = row Else ref.RelativeRow = row - place.Row: flags = flags Or 4
    ref.Flags = flags
    XlC_ReferenceMade = ref
End Function

' IfError of Application or WorksheetFunction: the fallback for an error value
' (the engine's refused one).
Private Function XlC_IfError(value, fallback)
    Dim v
    v = XlC_ValueOf(value)
    If IsError(v) Then XlC_IfError = fallback Else XlC_IfError = v
End Function

' Range.CountLarge: its Count, which on the engine wraps past 2^31 cells
' (Cells.Count read 0); then the cells of its areas.
Private Function XlC_CountLarge(target)
    Dim area, cells As Double
    If target.Count > 0 Then
        XlC_CountLarge = target.Count
        Exit Function
    End If
    For Each area In target.Areas
        cells = cells + CDbl(area.Rows.Count) * area.Columns.Count
    Next area
    XlC_CountLarge = cells
End Function

Private Function XlC_IsError(value) As Boolean
    XlC_IsError = IsError(XlC_ValueOf(value))
End Function

' Evaluate (of the active sheet, or Worksheet.Evaluate of its sheet): a range
' address gives the range, anything else is computed as a formula in a free
' cell of the sheet, which is cleared again (under manual calculation with the
' cells waiting for a recalculation: the engine left the formula at 0).
Private Function XlC_Evaluate(sheet, expression)
    Dim text As String, scratch, corner, value, values, plain
    text = CStr(expression)
    If Left(text, 1) = "=" Then text = Mid(text, 2)
    On Error GoTo NotARange
    ' The engine's Range of some texts ("{1,2,3}", "ROW(1:3)") is Nothing.
    Set XlC_Evaluate = sheet.Range(text)
    If Not XlC_Evaluate Is Nothing Then Exit Function
NotARange:
    On Error GoTo 0
    Set scratch = sheet.Cells(sheet.Rows.Count, sheet.Columns.Count)
    ' The engine's own cell, taken before it holds the formula, clears fast;
    ' its Range.ClearContents of that cell took some 30 ms.
    corner = XlC_Uno(scratch)
    If corner.getType() <> com.sun.star.table.CellContentType.EMPTY Then Err.Raise 1004, , "Evaluate: the sheet's last cell, which this engine computes in, holds data"
    scratch.Formula = "=" & text
    XlC_ComputeWaiting
    value = XlC_Value(scratch)
    ' An array constant, and ROW or COLUMN of several, are arrays in Excel; the
    ' engine's plain formula took their first value.
    If IsError(value) Or Left(text, 1) = "{" Or InStr(UCase(text), "ROW(") > 0 Or InStr(UCase(text), "COLUMN(") > 0 Then
        ' Excel evaluates as an array formula: an expression over ranges
        ' ("SUM(A1:A3*B1:B3)", "A2:A4*2") was an error as the engine's plain formula.
        ' An error both ways is the plain formula's (the engine's array formula
        ' read #NAME? for references to a sheet by name).
        plain = value
        scratch.FormulaArray = "=" & text
        value = XlC_Value(scratch)
        values = XlC_ArrayResult(scratch, text)
        If IsArray(values) Then value = XlC_RowAsList(values)
        If IsError(plain) And IsError(value) Then value = plain
    End If
    corner.setString("")
    XlC_Evaluate = value
End Function

' A computed array of one row, as VBA hands it over: a list from 1.
Private Function XlC_RowAsList(values)
    Dim list, c As Long
    XlC_RowAsList = values
    If UBound(values, 1) <> LBound(values, 1) Then Exit Function
    ReDim list(1 To UBound(values, 2) - LBound(values, 2) + 1)
    For c = 1 To UBound(list)
        list(c) = values(LBound(values, 1), LBound(values, 2) + c - 1)
    Next c
    XlC_RowAsList = list
End Function

' The values of an array formula of more than one cell, computed in a block of
' their size ending at the sheet's last cell; else Empty.
Private Function XlC_ArrayResult(scratch, text As String)
    Dim rowCount, columnCount, block
    scratch.FormulaArray = "=ROWS(" & text & ")"
    rowCount = scratch.Value
    scratch.FormulaArray = "=COLUMNS(" & text & ")"
    columnCount = scratch.Value
    scratch.ClearContents
    If IsError(rowCount) Or IsError(columnCount) Then Exit Function
    If rowCount * columnCount < 2 Then Exit Function
    Set block = scratch.Worksheet.Range(scratch.Offset(1 - rowCount, 1 - columnCount), scratch)
    If XlC_Uno(block).queryContentCells(23).getCount() > 0 Then Exit Function
    block.FormulaArray = "=" & text
    XlC_ArrayResult = XlC_Value(block)
    block.ClearContents
End Function

' The sheet and name of a chart. A Chart kept in a variable loses its way to
' its ChartObject on the engine once its type changes: then the active sheet,
' where the macro made it, and no name. Once the engine set a chart's source,
' its sheet reads as the active sheet: a chart of that name not there is on
' the one other sheet that has it.
Private Function XlC_ChartSheetName(chart) As String
    Dim name As String, sheets, i As Long, found As String, count As Long
    On Error Resume Next
    XlC_ChartSheetName = chart.Parent.Parent.Name
    name = chart.Parent.Name
    On Error GoTo 0
    If XlC_ChartSheetName = "" Then XlC_ChartSheetName = ActiveSheet.Name
    If name = "" Then Exit Function
    sheets = ThisComponent.Sheets
    If sheets.getByName(XlC_ChartSheetName).getCharts().hasByName(name) Then Exit Function
    For i = 0 To sheets.getCount() - 1
        If sheets.getByIndex(i).getCharts().hasByName(name) Then
            found = sheets.getByIndex(i).getName()
            count = count + 1
        End If
    Next i
    If count = 1 Then XlC_ChartSheetName = found
End Function

Public Function XlC_ChartName(chart) As String
    On Error Resume Next
    XlC_ChartName = chart.Parent.Name
End Function

' Without a name only a sheet's single chart is certain.
Private Sub XlC_NeedChartName(name As String, count As Long)
    If name = "" And count <> 1 Then Err.Raise 1004, , "Chart: this chart lost its ChartObject when its type changed on this engine; reach it as ChartObject.Chart"
End Sub

' The engine's chart document behind a VBA Chart.
Private Function XlC_ChartDocument(chart)
    Dim charts, i As Long, name As String
    name = XlC_ChartName(chart)
    charts = ThisComponent.Sheets.getByName(XlC_ChartSheetName(chart)).getCharts()
    XlC_NeedChartName name, charts.getCount()
    For i = charts.getCount() - 1 To 0 Step -1
        If charts.getByIndex(i).getName() = name Or name = "" Then
            XlC_ChartDocument = charts.getByIndex(i).getEmbeddedObject()
            Exit Function
        End If
    Next i
    Err.Raise 1004, , "Chart: the chart '" & name & "' was not found"
End Function

' Column charts stand, bar charts lie, stacked types stack, and lines carry
' markers only where the type says so (xlLine, xlLineStacked and
' xlLineStacked100 have none): the engine's diagram from the chart type the
' macro set (remembered per chart: the engine reads it back wrongly once the
' orientation changed, and SetSourceData resets the orientation, gives new
' series markers and stacks none of them).
Private Sub XlC_FixChart(chart, Optional chartType)
    Dim t As Long, key As String, doc, diagram
    ' A series' own type (Series.ChartType) is the series'.
    If XlC_ClassOf(chart) = "XlCSeries" Then Exit Sub
    XlC_ThemeSeriesColors chart
    If XlC_ChartTypes Is Nothing Then Set XlC_ChartTypes = New Collection
    If Not IsMissing(chartType) Then
        t = CLng(chartType)
        If XlC_ChartKind(t) = "" Then
            ' Read back as set (the engine read a pie made so as a column chart).
            On Error Resume Next
            key = XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart)
            XlC_ChartTypes.Remove key
            XlC_ChartTypes.Add t, key
            XlC_ExcelSeriesLook XlC_ChartDocument(chart)
            XlC_Excel3DView XlC_ChartDocument(chart), t
            XlC_DateAxisAgain chart
            Exit Sub
        End If
    ElseIf XlC_ChartTypes.Count = 0 Then
        Exit Sub
    End If
    key = XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart)
    If Not IsMissing(chartType) Then
        On Error Resume Next
        XlC_ChartTypes.Remove key
        On Error GoTo 0
        XlC_ChartTypes.Add CLng(chartType), key
    End If
    t = XlC_ChartTypeSet(chart)
    doc = XlC_ChartDocument(chart)
    XlC_StackChart doc, t
    diagram = doc.getDiagram()
    Select Case XlC_ChartKind(t)
        Case "bar": diagram.Vertical = True
        Case "column": diagram.Vertical = False
        Case "line": diagram.SymbolType = com.sun.star.chart.ChartSymbolType.NONE
        Case "line markers": diagram.SymbolType = com.sun.star.chart.ChartSymbolType.AUTO
        Case "markers": diagram.Lines = False
    End Select
    Select Case t
        Case 4, 63 To 67: XlC_PointsBetweenTickMarks doc, True
    End Select
    XlC_ExcelSeriesLook doc
    XlC_ExcelBarGaps doc, t
    XlC_Excel3DView doc, t
    If Not IsMissing(chartType) Then XlC_DateAxisAgain chart
End Sub

' A new type of a chart of dates: a type without axes (a pie) dropped the
' date axis, which one with axes shows again.
Private Sub XlC_DateAxisAgain(chart)
    If XlC_IsDateChart(chart) Then XlC_DateCategories XlC_ChartDocument(chart)
End Sub

' Excel's view of a new 3-D chart: a pie tilted 30 degrees in a perspective of
' 30 (the engine's was 10, flatter), clustered and stacked columns and bars
' turned 15 and 20 degrees with right-angled axes (the engine's 10 and 25 in
' perspective); no floor (the engine's was grey).
Private Sub XlC_Excel3DView(doc, t As Long)
    Dim diagram
    diagram = doc.getFirstDiagram()
    Select Case t
        Case -4102, 70
            ' The engine keeps half the perspective it saves.
            diagram.Perspective = 15
        Case 54 To 56, 60 To 62
            ' The axes first: turned before them, the angles came back a degree off.
            diagram.RightAngledAxes = True
            diagram.RotationHorizontal = 15
            diagram.RotationVertical = 20
        Case Else
            Exit Sub
    End Select
    doc.getDiagram().Floor.FillStyle = com.sun.star.drawing.FillStyle.NONE
End Sub

' Excel draws a line chart's points between the category axis' tick marks, as
' it does a column chart's; the engine put them on the marks (the first point
' on the value axis), as Excel does only for area charts.
Private Sub XlC_PointsBetweenTickMarks(doc, between As Boolean)
    Dim axis, scale
    axis = doc.getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
    scale = axis.getScaleData()
    scale.ShiftedCategoryPosition = between
    axis.setScaleData(scale)
End Sub

' Excel's gaps between the bars of a new chart (since 2013): clustered columns
' 219 % of a bar apart, each series' overlapping the next by 27 %; clustered
' bars 182 %; stacked ones 150 %. The engine's were 100 % for all (and a new
' type kept the gap of the one before). A gap the macro set stays.
Private Sub XlC_ExcelBarGaps(doc, t As Long)
    Dim types, gap As Long, overlap As Long, both(1) As Long
    types = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    If UBound(types) < 0 Then Exit Sub
    If types(0).getChartType() <> "com.sun.star.chart2.ColumnChartType" Then Exit Sub
    Select Case types(0).GapwidthSequence(0)
        Case 100, 150, 182, 219
        Case Else: Exit Sub
    End Select
    Select Case t
        Case 51: gap = 219: overlap = -27
        Case 57: gap = 182
        Case 52, 53, 58, 59: gap = 150: overlap = 100
        Case Else: Exit Sub
    End Select
    both(0) = gap: both(1) = gap
    types(0).GapwidthSequence = both
    both(0) = overlap: both(1) = overlap
    types(0).OverlapSequence = both
End Sub

' Excel's look of a chart's series (since 2013): automatic markers are circles
' of 5 points in the series' colour, data labels dark grey (404040) at 9
' points, a flat pie's slices parted by white lines of 1.5 points. The engine
' gave each series a marker shape of its own (automatic, or the n-th standard
' shape for the n-th series: square, diamond, arrows, …) of 250 (1/100 mm),
' black labels at 10 points and slices without lines. Markers, labels and
' lines the macro chose stay; public for the series collection's NewSeries.
Public Sub XlC_ExcelSeriesLook(doc)
    Dim types, t As Long, all, i As Long, n As Long, symbol, size As New com.sun.star.awt.Size, engines As Boolean
    Dim marked As Boolean, parted As Boolean, p
    size.Width = CLng(5 * 2540 / 72): size.Height = size.Width
    types = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    For t = 0 To UBound(types)
        all = types(t).getDataSeries()
        marked = False: parted = False
        Select Case types(t).getChartType()
            Case "com.sun.star.chart2.LineChartType", "com.sun.star.chart2.ScatterChartType": marked = True
            Case "com.sun.star.chart2.PieChartType": parted = Not doc.getDiagram().Dim3D
        End Select
        For i = 0 To UBound(all)
            If parted Then
                XlC_WhiteParting all(i)
                For Each p In all(i).AttributedDataPoints
                    XlC_WhiteParting all(i).getDataPointByIndex(p)
                Next p
            End If
            If all(i).CharHeight = 10 And all(i).CharColor = -1 Then
                all(i).CharHeight = 9
                all(i).CharColor = RGB(64, 64, 64)
            End If
            symbol = all(i).Symbol
            engines = symbol.Style = com.sun.star.chart2.SymbolStyle.AUTO
            If symbol.Style = com.sun.star.chart2.SymbolStyle.STANDARD Then engines = symbol.StandardSymbol = (n + i) Mod 15 And symbol.Size.Width = 250
            If marked And engines Then
                symbol.Style = com.sun.star.chart2.SymbolStyle.STANDARD
                symbol.StandardSymbol = 8
                symbol.Size = size
                all(i).Symbol = symbol
            End If
        Next i
        n = n + UBound(all) + 1
    Next t
End Sub

' A slice's (or its series') white line, where it has none.
Private Sub XlC_WhiteParting(slice)
    If slice.BorderStyle <> com.sun.star.drawing.LineStyle.NONE Then Exit Sub
    slice.BorderStyle = com.sun.star.drawing.LineStyle.SOLID
    slice.BorderColor = RGB(255, 255, 255)
    slice.BorderWidth = CLng(1.5 * 2540 / 72)
End Sub

' The engine colours new series from its own palette (navy 004586, orange
' FF420E, yellow FFD320, …); Excel by the theme's accents (the opened file's
' theme, else Excel's), darker from the seventh series on and lighter from the
' thirteenth, and a pie's slices likewise. Series and slices the macro
' coloured keep their colours.
Private Sub XlC_ThemeSeriesColors(chart)
    Dim diagram, scheme, types, t As Long, all, i As Long, n As Long, series, p As Long, own
    diagram = XlC_ChartDocument(chart).getFirstDiagram()
    If IsNull(diagram) Then Exit Sub
    scheme = diagram.getDefaultColorScheme()
    types = diagram.getCoordinateSystems()(0).getChartTypes()
    For t = 0 To UBound(types)
        all = types(t).getDataSeries()
        For i = 0 To UBound(all)
            series = all(i)
            If series.Color = scheme.getColorByIndex(n) Then series.Color = XlC_AccentColor(n)
            If series.VaryColorsByPoint Then
                own = "," & Join(series.AttributedDataPoints, ",") & ","
                For p = 0 To XlC_PointCount(series) - 1
                    If InStr(own, "," & p & ",") = 0 Then series.getDataPointByIndex(p).Color = XlC_AccentColor(p)
                Next p
            End If
            n = n + 1
        Next i
    Next t
End Sub

' The number of values of a chart's data series.
Private Function XlC_PointCount(series) As Long
    Dim all, i As Long
    all = series.getDataSequences()
    For i = 0 To UBound(all)
        If Not IsNull(all(i).getValues()) Then
            If all(i).getValues().Role = "values-y" Then XlC_PointCount = UBound(all(i).getValues().getData()) + 1
        End If
    Next i
End Function

' The stacking of a stacked XlChartType (also of its 3-D, cylinder, cone and
' pyramid forms), set on every series of the chart document; public for the
' series collection's NewSeries.
Public Sub XlC_StackChart(doc, t As Long)
    Select Case t
        Case 53, 56, 59, 62, 64, 67, 77, 79, 94, 97, 101, 104, 107, 110: doc.getDiagram().Percent = True
        Case 52, 55, 58, 61, 63, 66, 76, 78, 93, 96, 100, 103, 106, 109: doc.getDiagram().Stacked = True
    End Select
End Sub

' The chart type the macro set on `chart`, 0 when it set none.
Public Function XlC_ChartTypeSet(chart) As Long
    If XlC_ChartTypes Is Nothing Then Exit Function
    On Error Resume Next
    XlC_ChartTypeSet = XlC_ChartTypes.Item(XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart))
End Function

' The engine's colour of Excel's n-th series (from 0); public for the series
' collection's NewSeries.
Public Function XlC_AccentColor(n As Long) As Long
    Dim palette As New XlCPalette, color As Long
    color = XlC_ThemeColorValue(5 + n Mod 6)
    Select Case (n \ 6) Mod 3
        Case 1: color = XlC_DrawingTinted(color, -0.4)
        Case 2: color = XlC_DrawingTinted(color, 0.4)
    End Select
    XlC_AccentColor = palette.Swapped(color)
End Function

' Chart.ChartType: the type the macro set (the engine reads a column chart back
' as a bar chart once its orientation is set), else the engine's.
Private Function XlC_ChartTypeOf(chart) As Long
    Dim t As Long
    If XlC_ClassOf(chart) = "XlCSeries" Then
        XlC_ChartTypeOf = chart.ChartType
        Exit Function
    End If
    t = XlC_ChartTypeSet(chart)
    If t = 0 Then t = chart.ChartType
    XlC_ChartTypeOf = t
End Function

' What of an XlChartType the engine's diagram must be told: "column", "bar",
' "line" (no markers: also the scatter charts of lines alone), "line markers",
' "markers" (a scatter of markers alone: SetSourceData draws lines again), or
' "" for the others (the other scatter and the area charts among them, which
' an orientation would turn on their side).
Private Function XlC_ChartKind(t As Long) As String
    Select Case t
        Case 51 To 56, 92 To 94, 98 To 101, 105 To 108, 112
            XlC_ChartKind = "column"
        Case 57 To 62, 95 To 97, 102 To 104, 109 To 111
            XlC_ChartKind = "bar"
        Case 4, 63, 64, 73, 75
            XlC_ChartKind = "line"
        Case 65 To 67
            XlC_ChartKind = "line markers"
        Case -4169
            XlC_ChartKind = "markers"
    End Select
End Function

' Shapes.AddChart2(Style, XlChartType, Left, Top, Width, Height, NewLayout): a
' chart object (its .Chart is what callers use of the shape), laid out by
' Excel's newer rules once its data is set unless NewLayout is False.
Private Function XlC_AddChart2(sheet, Optional style, Optional chartType, Optional left, Optional top, Optional width, Optional height, Optional newLayout)
    Dim co
    If IsMissing(left) Or IsEmpty(left) Then left = 100
    If IsMissing(top) Or IsEmpty(top) Then top = 20
    If IsMissing(width) Or IsEmpty(width) Then width = 360
    If IsMissing(height) Or IsEmpty(height) Then height = 216
    If Not IsMissing(chartType) Then XlC_CheckChartType chartType
    Set co = XlC_NewChartObject(sheet, left, top, width, height)
    If Not IsMissing(chartType) Then
        If Not IsEmpty(chartType) Then
            co.Chart.ChartType = chartType
            XlC_FixChart co.Chart, chartType
        End If
    End If
    If IsMissing(newLayout) Then newLayout = True
    If CBool(newLayout) Then
        If XlC_NewLayouts Is Nothing Then Set XlC_NewLayouts = New Collection
        XlC_NewLayouts.Add True, XlC_ChartSheetName(co.Chart) & "!" & XlC_ChartName(co.Chart)
    End If
    Set XlC_AddChart2 = co
End Function

' Excel 2016's chart types, which the engine has none of: refused naming
' them (the engine's refusal named nothing).
Public Sub XlC_CheckChartType(chartType)
    Dim kinds
    If IsEmpty(chartType) Then Exit Sub
    kinds = Array("a treemap", "a histogram", "a waterfall", "a sunburst", "a box and whisker", "a Pareto", "a funnel")
    If chartType >= 117 And chartType <= 123 Then Err.Raise 1004, , "Chart.ChartType " & chartType & " (" & kinds(chartType - 117) & " chart) is not supported on this engine"
    If chartType = 140 Then Err.Raise 1004, , "Chart.ChartType 140 (a map chart) is not supported on this engine"
End Sub

' Shapes.AddChart(XlChartType, Left, Top, Width, Height), as Excel 2007 has it:
' a chart object with a legend on the right, as of ChartObjects.Add.
Private Function XlC_AddChart(sheet, Optional chartType, Optional left, Optional top, Optional width, Optional height)
    Dim co
    Set co = XlC_AddChart2(sheet, Empty, chartType, left, top, width, height, False)
    XlC_LegendPosition co.Chart, -4152
    Set XlC_AddChart = co
End Function

' The cells a chart added now plots in Excel: the selected ones, or the region
' around the active cell when one cell is selected (of whole columns or rows,
' their used part); Nothing when they hold no data. Taken before the chart is
' added, since Charts.Add leaves another sheet active.
Private Function XlC_SelectedData()
    Dim cells
    Set XlC_SelectedData = Nothing
    If TypeName(Selection) <> "Range" Then Exit Function
    Set cells = Selection
    If cells.Count = 1 Then
        Set cells = cells.CurrentRegion
    ElseIf cells.Rows.Count = cells.Worksheet.Rows.Count Or cells.Columns.Count = cells.Worksheet.Columns.Count Then
        Set cells = Application.Intersect(cells, cells.Worksheet.UsedRange)
        If cells Is Nothing Then Exit Function
    End If
    If Application.WorksheetFunction.CountA(cells) = 0 Then Exit Function
    Set XlC_SelectedData = cells
End Function

' Shapes.AddChart2, Shapes.AddChart and Charts.Add in a macro that gives its
' charts no data of its own: the new chart plots the cells taken before, as
' Excel's does (the engine's stayed empty).
Private Function XlC_PlottingSelection(data, added)
    Dim chart
    If Not data Is Nothing Then
        If TypeName(added) = "Chart" Then
            Set chart = added
        Else
            Set chart = added.Chart
        End If
        XlC_SetSourceData chart, data
        XlC_FixChart chart
    End If
    Set XlC_PlottingSelection = added
End Function

' A chart of a worksheet moved as Excel moves it: onto a chart sheet of its
' own (xlLocationAsNewSheet), the one Charts.Add makes before the chart's
' sheet, named Chart1 or as given, or onto the worksheet named
' (xlLocationAsObject) at the same place and size. The engine's charts cannot
' move: the new chart takes a copy of the chart, with what the program notes
' of it and the type the macro set, and the chart leaves its sheet. The new
' chart is returned, and the active one.
Private Function XlC_MoveChart(chart, sheet As String, where, Optional name)
    Dim document, engineName As String, original, names, moved, target, clone, look, shape, t As Long, dated As Boolean
    engineName = XlC_ChartName(chart)
    If engineName = "" Then Err.Raise 1004, , "Chart.Location of a chart reached without its ChartObject is not supported on this engine; reach it as ChartObject.Chart"
    document = ThisComponent
    t = XlC_ChartTypeSet(chart)
    dated = XlC_IsDateChart(chart)
    If where = 1 Then
        ' The sheet added before drops the charts' text series names.
        names = XlC_TextSeriesNames(document)
        Set moved = XlC_ChartsAdd(False, Worksheets(sheet))
        If UBound(names) >= 0 Then XlC_PutBackTextSeriesNames document, names
    Else
        shape = XlC_ChartShape(chart)
        Set moved = XlC_AddChart(Worksheets(CStr(name)), Empty, shape.Position.X * 72 / 2540, shape.Position.Y * 72 / 2540, shape.Size.Width * 72 / 2540, shape.Size.Height * 72 / 2540).Chart
        Set XlC_ActiveChart = moved
    End If
    ' Taken after a sheet's adding, which moved the chart's sheet on.
    original = document.Sheets.getByName(sheet).getCharts().getByName(engineName)
    target = document.Sheets.getByName(XlC_ChartSheetName(moved)).getCharts().getByName(XlC_ChartName(moved))
    target.setRanges(original.getRanges())
    clone = original.getEmbeddedObject().createClone()
    target.getEmbeddedObject().setFirstDiagram(clone.getFirstDiagram())
    target.getEmbeddedObject().setTitleObject(clone.getTitleObject())
    ' The chart area's fill and border (all of its properties would leave a chart the engine cannot save).
    For Each look In Array("FillStyle", "FillColor", "FillTransparence", "LineStyle", "LineColor", "LineWidth", "LineTransparence")
        target.getEmbeddedObject().getPageBackground().setPropertyValue(look, clone.getPageBackground().getPropertyValue(look))
    Next look
    XlC_CarryChartNotes engineName, XlC_ChartName(moved)
    ' A chart Excel knows by the engine's name keeps that name.
    If XlC_NoteOf("OrvChartName:" & XlC_ChartName(moved)) = "" Then XlC_Note "OrvChartName:" & XlC_ChartName(moved), engineName
    If t <> 0 Then
        XlC_ChartTypes.Remove XlC_ChartSheetName(moved) & "!" & XlC_ChartName(moved)
        XlC_ChartTypes.Add t, XlC_ChartSheetName(moved) & "!" & XlC_ChartName(moved)
    End If
    If dated Then XlC_NoteDateChart moved, True
    document.Sheets.getByName(sheet).getCharts().removeByName(engineName)
    If where = 1 And Not IsMissing(name) Then XlC_SetName Worksheets(XlC_ChartSheetName(moved)), name
    Set XlC_MoveChart = moved
End Function

' Charts.Add(Before, After): Excel's new chart sheet of clustered columns with
' the legend on the right, the active chart. The engine has no chart sheets: a
' module that puts its charts on a sheet (Location xlLocationAsObject) gets
' the chart on the active sheet, where Location leaves it; any other gets a
' worksheet of its own standing for the chart sheet, named as Excel names
' them (Chart1, Chart2, ...), without gridlines, the chart filling its page,
' noted so that the save writes it as a chart sheet (chart_sheets.h).
Private Function XlC_ChartsAdd(placedOnSheets As Boolean, Optional before, Optional after)
    Dim co, sheet, n As Long
    If placedOnSheets Then
        Set co = XlC_AddChart(ActiveSheet)
    Else
        If Not IsMissing(before) And Not IsEmpty(before) Then
            Set sheet = Worksheets.Add(Before:=before)
        ElseIf Not IsMissing(after) And Not IsEmpty(after) Then
            Set sheet = Worksheets.Add(After:=after)
        Else
            Set sheet = Worksheets.Add
        End If
        XlC_ExcelGeometry sheet
        If XlC_ChartSheets Is Nothing Then Set XlC_ChartSheets = New Collection
        XlC_ChartSheets.Add sheet.Name, LCase(sheet.Name)
        Do
            n = n + 1
        Loop While ThisComponent.Sheets.hasByName("Chart" & n)
        XlC_SetName sheet, "Chart" & n
        XlC_Note "OrvChartSheet:" & sheet.Name, "1"
        Set co = XlC_AddChart(sheet, Empty, 0, 0, 691, 504)
        XlC_SetViewFlag ActiveWindow, "Gridlines", False
    End If
    Set XlC_ActiveChart = co.Chart
    Set XlC_ChartsAdd = co.Chart
End Function

' A chart document's size in 1/100 mm, its ChartObject's.
Public Function XlC_ChartSize(document)
    XlC_ChartSize = document.getVisualAreaSize(com.sun.star.embed.Aspects.MSOLE_CONTENT)
End Function

' Workbook.Charts (but Charts.Add): the charts of the chart sheets in the
' tabs' order, each on the worksheet that stands for it (of Charts.Add, or a
' file's chart sheet); Charts(i or name) one of them.
Private Function XlC_ChartSheetCharts(Optional index)
    Dim all As New Collection, i As Long, sheet, frame
    For i = 1 To Worksheets.Count
        Set sheet = Worksheets(i)
        If XlC_NoteOf("OrvChartSheet:" & sheet.Name) = "1" And sheet.ChartObjects.Count > 0 Then
            ' The engine's chart knows its ChartObject only while something
            ' holds that.
            Set frame = sheet.ChartObjects(1)
            If XlC_HeldChartObjects Is Nothing Then Set XlC_HeldChartObjects = New Collection
            XlC_HeldChartObjects.Add frame
            all.Add frame.Chart, LCase(sheet.Name)
        End If
    Next i
    If IsMissing(index) Then
        Set XlC_ChartSheetCharts = all
        Exit Function
    End If
    If VarType(index) = vbString Then
        On Error GoTo NoSuchSheet
        Set XlC_ChartSheetCharts = all.Item(LCase(index))
        Exit Function
    End If
    If index >= 1 And index <= all.Count Then
        Set XlC_ChartSheetCharts = all.Item(CLng(index))
        Exit Function
    End If
NoSuchSheet:
    Err.Raise 9, , "Charts(" & index & "): the workbook has no such chart sheet"
End Function

' Chart.Name (read): a chart sheet's is its sheet's name; a chart on a
' worksheet's, the sheet's and its ChartObject's ("Sheet1 Chart 1").
Private Function XlC_ChartNameOf(chart) As String
    Dim sheet As String
    sheet = XlC_ChartSheetName(chart)
    If XlC_IsChartSheet(sheet) Then
        XlC_ChartNameOf = sheet
    Else
        XlC_ChartNameOf = sheet & " " & XlC_ChartObjectName(chart)
    End If
End Function

' Whether the sheet stands for a chart sheet Charts.Add made.
Private Function XlC_IsChartSheet(name As String) As Boolean
    Dim found
    If XlC_ChartSheets Is Nothing Then Exit Function
    On Error Resume Next
    found = XlC_ChartSheets.Item(LCase(name))
    On Error GoTo 0
    XlC_IsChartSheet = Not IsEmpty(found)
End Function

' Excel's newer rules for a chart whose data is set the first time: a title
' ("Chart Title", the series' name when it has one series) and a legend at
' the bottom only for several series (a pie's slices have theirs).
Private Sub XlC_NewLayout(chart)
    Dim key As String, found, doc, types, t As Long, count As Long, pie As Boolean, title As String
    If XlC_NewLayouts Is Nothing Then Exit Sub
    key = XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart)
    On Error Resume Next
    found = XlC_NewLayouts.Item(key)
    On Error GoTo 0
    If IsEmpty(found) Then Exit Sub
    XlC_NewLayouts.Remove key
    doc = XlC_ChartDocument(chart)
    types = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
    For t = 0 To UBound(types)
        count = count + UBound(types(t).getDataSeries()) + 1
        pie = pie Or types(t).getChartType() = "com.sun.star.chart2.PieChartType"
    Next t
    If count > 1 Or pie Then
        XlC_LegendPosition chart, -4107
    Else
        doc.HasLegend = False
    End If
    If count = 1 Then title = XlC_SeriesLabel(types)
    If title = "" Then title = "Chart Title"
    If Not doc.HasMainTitle Then
        XlC_ShowTitle doc
        doc.getTitle().String = title
    End If
End Sub

' The name of the one series of the chart's types, "" when it has none.
Private Function XlC_SeriesLabel(types) As String
    Dim t As Long, all, i As Long, label
    For t = 0 To UBound(types)
        For Each all In types(t).getDataSeries()
            For i = 0 To UBound(all.getDataSequences())
                label = all.getDataSequences()(i).getLabel()
                If Not IsNull(label) Then
                    If UBound(label.getData()) >= 0 Then XlC_SeriesLabel = label.getData()(0)
                End If
            Next i
        Next all
    Next t
End Function

' The drawing shape of a chart: its ChartObject's position and size are there.
Private Function XlC_ChartShape(chart)
    Dim page, i As Long, shape, name As String, found, count As Long
    name = XlC_ChartName(chart)
    page = ThisComponent.Sheets.getByName(XlC_ChartSheetName(chart)).getDrawPage()
    For i = 0 To page.getCount() - 1
        shape = page.getByIndex(i)
        If shape.supportsService("com.sun.star.drawing.OLE2Shape") Then
            If shape.PersistName = name Or name = "" Then
                found = shape
                count = count + 1
            End If
        End If
    Next i
    XlC_NeedChartName name, count
    If count = 0 Then Err.Raise 1004, , "ChartObject: the chart '" & name & "' was not found"
    XlC_ChartShape = found
End Function

' ---- ChartObject names: the engine knows a chart by a name of its own that
' cannot change ("Object 1" for a loaded chart), and its ChartObject resets
' its shape's name to it. The name Excel shows, where it differs (the file's,
' or one a macro gave), is noted per chart for the save ("OrvChartName:" and
' the engine's name), which writes it into the drawing.

Private Function XlC_OwnChartName(engineName As String) As String
    Dim props, key As String
    XlC_OwnChartName = engineName
    key = "OrvChartName:" & engineName
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If props.getPropertySetInfo().hasPropertyByName(key) Then
        If props.getPropertyValue(key) <> "" Then XlC_OwnChartName = props.getPropertyValue(key)
    End If
End Function

' ChartObject.Name.
Private Function XlC_ChartObjectName(chart) As String
    XlC_ChartObjectName = XlC_OwnChartName(XlC_ChartShape(chart).PersistName)
End Function

Private Sub XlC_NameChart(chart, name)
    XlC_Note "OrvChartName:" & XlC_ChartShape(chart).PersistName, CStr(name)
End Sub

' Chart.Refresh: the chart drawn again (its view draws what it had drawn
' until its document changes).
Private Sub XlC_RefreshChart(chart)
    XlC_ChartDocument(chart).setModified(True)
End Sub

' Shape.HasChart and Shape.Chart: a chart's shape is its ChartObject's. The
' shape of Shapes.AddChart2 is the chart's ChartObject here.
Private Function XlC_HasChart(shape) As Boolean
    If TypeName(shape) = "ChartObject" Then XlC_HasChart = True Else XlC_HasChart = (shape.Type = 3)
End Function

Private Function XlC_ShapeChart(shape)
    If Not XlC_HasChart(shape) Then Err.Raise 1004, , "Shape.Chart: the shape '" & shape.Name & "' holds no chart"
    Set XlC_ShapeChart = shape.Parent.ChartObjects(shape.Name).Chart
End Function

' Shape.Type as Excel reads it: a text box of a file is msoTextBox (17), which
' the engine loads as a shape of the same look (msoAutoShape, 1); the load
' notes each sheet's text boxes by name.
Private Function XlC_ShapeType(shape)
    Dim key As String, props
    XlC_ShapeType = shape.Type
    If XlC_ShapeType <> 1 Then Exit Function
    key = "OrvTextBoxes:" & shape.Parent.Name
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    If Not props.getPropertySetInfo().hasPropertyByName(key) Then Exit Function
    If InStr(Chr(10) & props.getPropertyValue(key) & Chr(10), Chr(10) & shape.Name & Chr(10)) > 0 Then XlC_ShapeType = 17
End Function

' Shape.TopLeftCell, BottomRightCell: the cell under the shape's top-left or
' bottom-right corner (its place in points, the sheet's in 1/100 mm).
Private Function XlC_ShapeCorner(shape, bottomRight As Boolean)
    Dim x As Double, y As Double
    x = shape.Left
    y = shape.Top
    If bottomRight Then
        x = x + shape.Width
        y = y + shape.Height
    End If
    Set XlC_ShapeCorner = XlC_RangeAt(shape.Parent.Name, CLng(x * 2540 / 72), CLng(y * 2540 / 72))
End Function

' ChartObjects(key): a name is the one Excel shows, in any case (or the
' engine's own).
Private Function XlC_ChartObjectOf(objects, key)
    Dim i As Long, name As String
    If VarType(key) <> vbString Then
        Set XlC_ChartObjectOf = objects(key)
        Exit Function
    End If
    For i = 1 To objects.Count
        name = objects(i).Name
        If LCase(XlC_OwnChartName(name)) = LCase(key) Or name = key Then
            Set XlC_ChartObjectOf = objects(i)
            Exit Function
        End If
    Next i
    Err.Raise 1004, , "The item with the specified name wasn't found: the sheet has no chart named '" & key & "'"
End Function

' ChartObjects.Add(Left, Top, Width, Height): Excel's chart of a ChartObject
' made so has a legend on the right (the engine's had none).
Private Function XlC_AddChartObject(sheet, left, top, width, height)
    Dim co
    Set co = XlC_NewChartObject(sheet, left, top, width, height)
    XlC_LegendPosition co.Chart, -4152
    Set XlC_AddChartObject = co
End Function

' A column chart, as the engine's ChartObjects.Add makes, named as Excel names
' it ("Chart 1"; the engine's were "Chart ", "Chart 1", …), over the sheet's
' A1 until its source is set.
Private Function XlC_NewChartObject(sheet, left, top, width, height)
    Dim name As String, place As New com.sun.star.awt.Rectangle, source(0) As New com.sun.star.table.CellRangeAddress, co
    Dim extent As New com.sun.star.awt.Size, engineName As String, n As Long, charts
    name = XlC_NewShapeName(sheet, "Chart")
    place.X = CLng(left * 2540 / 72): place.Y = CLng(top * 2540 / 72)
    place.Width = CLng(width * 2540 / 72): place.Height = CLng(height * 2540 / 72)
    source(0).Sheet = sheet.Index - 1
    charts = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getCharts()
    ' Excel's chart names are the sheet's, the engine's the workbook's (also of
    ' charts gone with a moved sheet): it fails to make a second "Chart 1".
    engineName = name
    Do
        On Error Resume Next
        Err.Clear
        charts.addNewByName(engineName, place, source, True, False)
        If Err.Number = 0 Then Exit Do
        On Error GoTo 0
        n = n + 1
        ' Past a hundred names the engine's own error stands.
        If n = 100 Then charts.addNewByName(engineName, place, source, True, False)
        engineName = name & " (" & n & ")"
    Loop
    On Error GoTo 0
    ' A chart deleted before may have had this name, and a note of its own.
    XlC_Note "OrvChartName:" & engineName, IIf(engineName = name, "", name)
    Set co = sheet.ChartObjects(engineName)
    co.Chart.ChartType = xlColumnClustered
    XlC_FixChart co.Chart, xlColumnClustered
    ' Excel's new charts leave out the rows and columns hidden (the engine's
    ' plotted them).
    XlC_ChartDocument(co.Chart).getDiagram().IncludeHiddenCells = False
    ' Excel's new charts move and size with their cells. The engine's anchoring
    ' cut the size down to whole twips: 300 points wide came back as 299.95.
    XlC_SetChartPlacement XlC_ChartShape(co.Chart), 1
    extent.Width = place.Width: extent.Height = place.Height
    XlC_ChartShape(co.Chart).setSize(extent)
    XlC_ExcelChartLook co.Chart
    Set XlC_NewChartObject = co
End Function

' Excel's look of a new chart (its chart styles since 2013), which a macro's
' own formats then change: a plot area and a legend without fill or border (the
' legend keeps that when a macro shows it later), a light grey border, light
' grey gridlines (D9D9D9, the minor ones F2F2F2) and category axis line, no
' value axis line, no tick marks, and the axes' labels and the legend in dark
' grey (595959) at 9 points. The engine's had a grey wall, black lines round
' the legend, grey lines (B3B3B3) with tick marks out and black text at 10.
Private Sub XlC_ExcelChartLook(chart)
    Dim doc, diagram, shown As Boolean, axis
    doc = XlC_ChartDocument(chart)
    diagram = doc.getDiagram()
    diagram.getWall().FillStyle = com.sun.star.drawing.FillStyle.NONE
    diagram.getWall().LineStyle = com.sun.star.drawing.LineStyle.NONE
    doc.getArea().LineStyle = com.sun.star.drawing.LineStyle.SOLID
    doc.getArea().LineColor = RGB(217, 217, 217)
    shown = doc.HasLegend
    doc.HasLegend = True
    doc.getLegend().FillStyle = com.sun.star.drawing.FillStyle.NONE
    doc.getLegend().LineStyle = com.sun.star.drawing.LineStyle.NONE
    XlC_ExcelChartText doc.getLegend(), 9
    doc.HasLegend = shown
    axis = diagram.getXAxis()
    axis.Marks = 0
    axis.HelpMarks = 0
    XlC_ExcelChartText axis, 9
    axis.LineColor = RGB(217, 217, 217)
    XlC_ExcelValueAxisLook diagram.getYAxis()
    diagram.getXMainGrid().LineColor = RGB(217, 217, 217)
    diagram.getYMainGrid().LineColor = RGB(217, 217, 217)
    diagram.getXHelpGrid().LineColor = RGB(242, 242, 242)
    diagram.getYHelpGrid().LineColor = RGB(242, 242, 242)
End Sub

' A value axis in Excel's look, also a secondary one as a series first goes
' onto it (the engine's had a grey line with tick marks and black text at 10).
Public Sub XlC_ExcelValueAxisLook(axis)
    axis.Marks = 0
    axis.HelpMarks = 0
    axis.LineStyle = com.sun.star.drawing.LineStyle.NONE
    XlC_ExcelChartText axis, 9
End Sub

' A chart's text as Excel writes a new one: dark grey (595959), `size` points.
Private Sub XlC_ExcelChartText(element, size As Double)
    element.CharHeight = size
    element.CharColor = RGB(89, 89, 89)
End Sub

' Shows the chart's title as Excel shows a new one: 14 points in dark grey (the
' engine's was black at 13); public for the class of the chart's parts.
Public Sub XlC_ShowTitle(doc)
    If doc.HasMainTitle Then Exit Sub
    doc.HasMainTitle = True
    XlC_ExcelChartText doc.getTitle(), 14
End Sub

' Excel's weights of a chart's borders (xlHairline, xlThin, xlMedium, xlThick)
' in points, and the weight of a line of so many points; public for the
' classes of the chart's parts and series.
Public Function XlC_BorderWeightPoints(weight) As Double
    Select Case weight
        Case 1: XlC_BorderWeightPoints = 0.25
        Case 2: XlC_BorderWeightPoints = 0.75
        Case -4138: XlC_BorderWeightPoints = 1.5
        Case 4: XlC_BorderWeightPoints = 2.25
        Case Else: Err.Raise 1004, , "Border.Weight " & weight & " does not exist; use xlHairline, xlThin, xlMedium or xlThick"
    End Select
End Function

' Format.Line.DashStyle of a chart's line (a series', an axis', gridlines…) on
' the element's line properties: msoLineSolid 1, or dashes (msoLineSquareDot 2,
' msoLineRoundDot 3, msoLineDash 4, msoLineDashDot 5, msoLineDashDotDot 6,
' msoLineLongDash 7, msoLineLongDashDot 8, msoLineLongDashDotDot 9,
' msoLineSysDash 10, msoLineSysDot 11, msoLineSysDashDot 12) in the
' proportions of Excel's preset dashes, in widths of the line.
Public Sub XlC_DashLine(element, value, member As String)
    Dim dash As New com.sun.star.drawing.LineDash
    If value = 1 Then
        element.LineStyle = com.sun.star.drawing.LineStyle.SOLID
        Exit Sub
    End If
    dash.Style = com.sun.star.drawing.DashStyle.RECTRELATIVE
    dash.DotLen = 100
    Select Case value
        Case 2, 3, 11
            dash.Dots = 1: dash.Distance = 100
        Case 4
            dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 5
            dash.Dots = 1: dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 6
            dash.Dots = 2: dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 7
            dash.Dashes = 1: dash.DashLen = 800: dash.Distance = 300
        Case 8
            dash.Dots = 1: dash.Dashes = 1: dash.DashLen = 800: dash.Distance = 300
        Case 9
            dash.Dots = 2: dash.Dashes = 1: dash.DashLen = 800: dash.Distance = 300
        Case 10
            dash.Dashes = 1: dash.DashLen = 300: dash.Distance = 100
        Case 12
            dash.Dots = 1: dash.Dashes = 1: dash.DashLen = 300: dash.Distance = 100
        Case Else
            Err.Raise 1004, , member & ".DashStyle " & value & " is not supported on this engine"
    End Select
    element.LineDash = dash
    element.LineStyle = com.sun.star.drawing.LineStyle.DASH
End Sub

Public Function XlC_BorderWeightOf(points As Double) As Long
    Select Case points
        Case Is < 0.5: XlC_BorderWeightOf = 1
        Case Is < 1.25: XlC_BorderWeightOf = 2
        Case Is < 2: XlC_BorderWeightOf = -4138
        Case Else: XlC_BorderWeightOf = 4
    End Select
End Function

' A series' properties in the engine's older chart interface, or those of its
' point `point` (from 0): that interface counts an XY chart's x values as its
' first row, so there series n (from 1) is row n, elsewhere row n - 1.
Public Function XlC_DataRowProperties(document, index As Long, Optional point)
    Dim diagram, row As Long
    diagram = document.getDiagram()
    row = index - 1
    If diagram.getDiagramType() = "com.sun.star.chart.XYDiagram" Then row = index
    If IsMissing(point) Then
        XlC_DataRowProperties = diagram.getDataRowProperties(row)
    Else
        XlC_DataRowProperties = diagram.getDataPointProperties(point, row)
    End If
End Function

' Labels turned on (from none) as Excel makes them: their parts (value,
' percentage, category) parted by ", " (the engine's by a space: "North 30%"),
' and at the points of a line or scatter chart at their right (the engine's
' above). `labelled` is a data row's or a data point's properties.
Public Sub XlC_LabelsAsNew(document, labelled)
    Dim kind As String, placement As Long
    labelled.LabelSeparator = ", "
    kind = document.getDiagram().getDiagramType()
    If kind <> "com.sun.star.chart.LineDiagram" And kind <> "com.sun.star.chart.XYDiagram" Then Exit Sub
    placement = labelled.LabelPlacement
    If placement = com.sun.star.chart.DataLabelPlacement.TOP Or placement = com.sun.star.chart.DataLabelPlacement.AVOID_OVERLAP Then labelled.LabelPlacement = com.sun.star.chart.DataLabelPlacement.RIGHT
End Sub

' Chart.ApplyDataLabels(Type): every series' labels, as Series.ApplyDataLabels
' sets them; a series' own.
Private Sub XlC_ApplyDataLabels(target, Optional labelType)
    Dim all, i As Long
    If IsMissing(labelType) Then labelType = 2
    If TypeName(target) <> "Chart" Then
        target.ApplyDataLabels labelType
        Exit Sub
    End If
    Set all = XlC_SeriesCollection(target)
    For i = 1 To all.Count
        all.Item(i).ApplyDataLabels labelType
    Next i
End Sub

' Chart.ChartTitle.Text = text: the title shown first, as Excel shows a new one.
Private Sub XlC_ChartTitleText(chart, text)
    Dim doc
    doc = XlC_ChartDocument(chart)
    XlC_ShowTitle doc
    doc.getTitle().String = text
End Sub

' Chart.HasTitle = shown; an axis' (an Axis variable's) as the engine has it.
Private Sub XlC_HasTitle(target, shown)
    If TypeName(target) <> "Chart" Then
        target.HasTitle = shown
    ElseIf CBool(shown) Then
        XlC_ShowTitle XlC_ChartDocument(target)
    Else
        XlC_ChartDocument(target).HasMainTitle = False
    End If
End Sub

' ChartObject.Left/Top/Width/Height in points (the engine's shapes measure
' 1/100 mm), and Placement.
Private Function XlC_ChartPlace(chart, member As String) As Double
    Dim shape
    shape = XlC_ChartShape(chart)
    Select Case member
        Case "Placement": XlC_ChartPlace = XlC_ChartPlacement(shape)
        Case "Left": XlC_ChartPlace = XlC_Points(shape.Position.X * 72 / 2540)
        Case "Top": XlC_ChartPlace = XlC_Points(shape.Position.Y * 72 / 2540)
        Case "Width": XlC_ChartPlace = XlC_Points(shape.Size.Width * 72 / 2540)
        Case Else: XlC_ChartPlace = XlC_Points(shape.Size.Height * 72 / 2540)
    End Select
End Function

' ChartObject.Index: the chart's place among its sheet's charts.
Private Function XlC_ChartObjectIndex(chart) As Long
    Dim page, target, i As Long
    target = XlC_ChartShape(chart)
    page = ThisComponent.Sheets.getByName(XlC_ChartSheetName(chart)).getDrawPage()
    For i = 0 To page.getCount() - 1
        If page.getByIndex(i).supportsService("com.sun.star.drawing.OLE2Shape") Then
            XlC_ChartObjectIndex = XlC_ChartObjectIndex + 1
            If EqualUnoObjects(page.getByIndex(i), target) Then Exit Function
        End If
    Next i
End Function

' ChartObject.TopLeftCell, BottomRightCell: the cell under the chart's
' top-left or bottom-right corner.
Private Function XlC_ChartCorner(chart, bottomRight As Boolean)
    Dim shape, corner
    shape = XlC_ChartShape(chart)
    corner = shape.Position
    If bottomRight Then
        corner.X = corner.X + shape.Size.Width
        corner.Y = corner.Y + shape.Size.Height
    End If
    Set XlC_ChartCorner = XlC_RangeAt(XlC_ChartSheetName(chart), corner.X, corner.Y)
End Function

Private Sub XlC_SetChartPlace(chart, member As String, value)
    Dim shape, at, extent, n As Long
    shape = XlC_ChartShape(chart)
    If member = "Placement" Then
        XlC_SetChartPlacement shape, value
        Exit Sub
    End If
    at = shape.Position
    extent = shape.Size
    n = CLng(CDbl(value) * 2540 / 72)
    Select Case member
        Case "Left": at.X = n
        Case "Top": at.Y = n
        Case "Width": extent.Width = n
        Case Else: extent.Height = n
    End Select
    shape.setSize(extent)
    shape.setPosition(at)
End Sub

' Placement as the chart's anchor: xlMoveAndSize 1 and xlMove 2 on the cell
' under its corner, with or without resizing with it; xlFreeFloating 3 on the sheet.
Private Function XlC_ChartPlacement(shape) As Long
    If Not shape.Anchor.supportsService("com.sun.star.sheet.SheetCell") Then
        XlC_ChartPlacement = 3
    ElseIf shape.ResizeWithCell Then
        XlC_ChartPlacement = 1
    Else
        XlC_ChartPlacement = 2
    End If
End Function

Private Sub XlC_SetChartPlacement(shape, placement)
    Dim at, sheet
    at = shape.Position
    sheet = shape.Anchor
    If sheet.supportsService("com.sun.star.sheet.SheetCell") Then sheet = sheet.Spreadsheet
    Select Case placement
        Case 1, 2
            If Not shape.Anchor.supportsService("com.sun.star.sheet.SheetCell") Then shape.Anchor = XlC_CellAt(sheet, at.X, at.Y)
            shape.ResizeWithCell = (placement = 1)
        Case 3: shape.Anchor = sheet
        Case Else: Err.Raise 1004, , "ChartObject.Placement " & placement & " does not exist"
    End Select
    shape.setPosition(at)
End Sub

' The cell of `sheet` under the point x, y (1/100 mm).
Private Function XlC_CellAt(sheet, x As Long, y As Long)
    XlC_CellAt = sheet.getCellByPosition(XlC_PartAt(sheet.getColumns(), x, "Width"), XlC_PartAt(sheet.getRows(), y, "Height"))
End Function

' The cell of the sheet named `sheetName` under the point x, y (1/100 mm), as a range.
Private Function XlC_RangeAt(sheetName As String, x As Long, y As Long)
    Dim cell
    cell = XlC_CellAt(ThisComponent.Sheets.getByName(sheetName), x, y).getCellAddress()
    Set XlC_RangeAt = Worksheets(sheetName).Cells(cell.Row + 1, cell.Column + 1)
End Function

' The column (row) of `parts` that lies `at` (1/100 mm) from the sheet's edge,
' measured by `extent`; hidden ones take no room (the engine keeps their
' extent). Counted in the whole twips the engine keeps them in: their extents
' in 1/100 mm are each rounded, so that four rows of 13.8 points summed to a
' unit more than the place of the fifth's top, and a chart set at that top
' stood in the row above.
Private Function XlC_PartAt(parts, at As Long, extent As String) As Long
    Dim i As Long, edge As Long, twips As Long, part
    twips = CLng(at * 1440 / 2540)
    Do
        part = parts.getByIndex(i)
        If part.IsVisible Then edge = edge + CLng(part.getPropertyValue(extent) * 1440 / 2540)
        If edge > twips Or i >= parts.getCount() - 1 Then Exit Do
        i = i + 1
    Loop
    XlC_PartAt = i
End Function

' Chart.Legend.Position: xlLegendPositionBottom -4107, Corner 2, Left -4131, Right -4152, Top -4160.
Private Sub XlC_LegendPosition(chart, position)
    Dim doc
    doc = XlC_ChartDocument(chart)
    doc.HasLegend = True
    Select Case position
        Case -4107: doc.getLegend().Alignment = com.sun.star.chart.ChartLegendPosition.BOTTOM
        Case -4131: doc.getLegend().Alignment = com.sun.star.chart.ChartLegendPosition.LEFT
        Case -4160: doc.getLegend().Alignment = com.sun.star.chart.ChartLegendPosition.TOP
        Case Else: doc.getLegend().Alignment = com.sun.star.chart.ChartLegendPosition.RIGHT
    End Select
End Sub

' Legend.Position read; a chart without a legend has none to read, as in Excel.
Private Function XlC_LegendPositionOf(chart)
    Dim doc
    doc = XlC_ChartDocument(chart)
    If Not doc.HasLegend Then Err.Raise 1004, , "Unable to get the Legend property: the chart has no legend"
    Select Case doc.getLegend().Alignment
        Case com.sun.star.chart.ChartLegendPosition.BOTTOM: XlC_LegendPositionOf = -4107
        Case com.sun.star.chart.ChartLegendPosition.LEFT: XlC_LegendPositionOf = -4131
        Case com.sun.star.chart.ChartLegendPosition.TOP: XlC_LegendPositionOf = -4160
        Case Else: XlC_LegendPositionOf = -4152
    End Select
End Function

' Chart.SetElement: the title, legend, data labels, axis titles and
' gridlines the macro recorder sets from Excel's chart elements menu; a new
' title or axis title reads as Excel's ("Chart Title", "Axis Title").
Private Sub XlC_SetElement(chart, element)
    Dim doc, diagram, i As Long, positions, position, labels As Object
    If IsEmpty(element) Then Err.Raise 1004, , "Chart.SetElement: the element is not supported on this engine"
    doc = XlC_ChartDocument(chart)
    diagram = doc.getDiagram()
    Select Case element
        Case 0: doc.HasMainTitle = False
        Case 1, 2
            ' Shown again, the engine's title would lose its text.
            XlC_ShowTitle doc
            If doc.getTitle().String = "" Then doc.getTitle().String = "Chart Title"
        Case 100: doc.HasLegend = False
        Case 101: XlC_LegendPosition chart, -4152
        Case 102: XlC_LegendPosition chart, -4160
        Case 103: XlC_LegendPosition chart, -4131
        Case 104: XlC_LegendPosition chart, -4107
        Case 200 To 210
            ' As DataLabels.Position (xlLabelPosition…) of every series.
            positions = Array(Empty, Empty, -4108, 3, 4, 2, -4131, -4152, 0, 1, 5)
            position = positions(element - 200)
            For i = 1 To UBound(doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()(0).getDataSeries()) + 1
                Set labels = New XlCDataLabels
                labels.Init doc, i
                labels.ShowValue = (element <> 200)
                If element = 200 Then
                    labels.ShowPercentage = False
                    labels.ShowCategoryName = False
                End If
                If Not IsEmpty(position) Then labels.Position = position
            Next i
        Case 300: diagram.HasXAxisTitle = False
        Case 301 To 305
            XlC_AxisTitle chart, 1
            If diagram.getXAxisTitle().String = "" Then diagram.getXAxisTitle().String = "Axis Title"
        Case 306: diagram.HasYAxisTitle = False
        Case 307 To 311
            XlC_AxisTitle chart, 2
            If diagram.getYAxisTitle().String = "" Then diagram.getYAxisTitle().String = "Axis Title"
        Case 328 To 331
            XlC_AxisGridlines chart, 2, True, (element = 330 Or element = 331)
            XlC_AxisGridlines chart, 2, False, (element = 329 Or element = 331)
        Case 332 To 335
            XlC_AxisGridlines chart, 1, True, (element = 334 Or element = 335)
            XlC_AxisGridlines chart, 1, False, (element = 333 Or element = 335)
        Case Else: Err.Raise 1004, , "Chart.SetElement " & element & " is not supported on this engine"
    End Select
End Sub

' Chart.Axes(xlCategory 1 / xlValue 2[, xlSecondary]).HasTitle and .AxisTitle.Text; a new
' title in dark grey at 10 points, as Excel's (the engine's was black at 9).
Private Sub XlC_AxisTitle(chart, axis, Optional text)
    Dim diagram, flag As String
    diagram = XlC_ChartDocument(chart).getDiagram()
    flag = XlC_AxisTitleFlag(axis)
    ' A title shown without a text of its own reads "Axis Title", as Excel's;
    ' the engine dropped an empty one.
    If IsMissing(text) Then text = Empty
    If Not diagram.getPropertyValue(flag) Then
        diagram.setPropertyValue(flag, True)
        XlC_ExcelChartText XlC_AxisTitleShape(diagram, axis), 10
        If IsEmpty(text) Then text = "Axis Title"
    End If
    If Not IsEmpty(text) Then XlC_AxisTitleShape(diagram, axis).String = text
End Sub

' Chart.Axes(xlCategory 1 / xlValue 2[, xlSecondary]).HasTitle = shown, AxisTitle.Delete.
Private Sub XlC_AxisHasTitle(chart, axis, shown)
    If CBool(shown) Then
        XlC_AxisTitle chart, axis
    Else
        XlC_ChartDocument(chart).getDiagram().setPropertyValue(XlC_AxisTitleFlag(axis), False)
    End If
End Sub

' Axis.HasTitle (read).
Private Function XlC_AxisHasTitleOf(chart, axis) As Boolean
    XlC_AxisHasTitleOf = XlC_ChartDocument(chart).getDiagram().getPropertyValue(XlC_AxisTitleFlag(axis))
End Function

' Axis.AxisTitle.Text (read); of an axis without a title, Excel's 1004.
Private Function XlC_AxisTitleOf(chart, axis) As String
    Dim diagram
    diagram = XlC_ChartDocument(chart).getDiagram()
    If Not diagram.getPropertyValue(XlC_AxisTitleFlag(axis)) Then Err.Raise 1004, , "Axis.AxisTitle: the axis has no title (set HasTitle = True first)"
    XlC_AxisTitleOf = XlC_AxisTitleShape(diagram, axis).String
End Function

' The diagram's property that shows the axis' title.
Private Function XlC_AxisTitleFlag(axis) As String
    Select Case axis
        Case 1: XlC_AxisTitleFlag = "HasXAxisTitle"
        Case 2: XlC_AxisTitleFlag = "HasYAxisTitle"
        Case 12: XlC_AxisTitleFlag = "HasSecondaryYAxisTitle"
        Case Else: XlC_RaiseUnsupportedAxis axis
    End Select
End Function

Private Function XlC_AxisTitleShape(diagram, axis)
    Select Case axis
        Case 1: XlC_AxisTitleShape = diagram.getXAxisTitle()
        Case 2: XlC_AxisTitleShape = diagram.getYAxisTitle()
        Case Else: XlC_AxisTitleShape = diagram.getSecondYAxisTitle()
    End Select
End Function

' An axis as the macro names it (Chart.Axes(type, group)): its type, xlCategory
' 1 or xlValue 2, and 10 more on the secondary axes (xlSecondary).
Private Function XlC_AxisOfGroup(axisType, group) As Long
    If group = 2 Then XlC_AxisOfGroup = axisType + 10 Else XlC_AxisOfGroup = axisType
End Function

' The diagram's axis: the category axis, the value axis, the secondary value axis.
Private Function XlC_DiagramAxis(diagram, axis)
    Select Case axis
        Case 1: XlC_DiagramAxis = diagram.getXAxis()
        Case 2: XlC_DiagramAxis = diagram.getYAxis()
        Case 12: XlC_DiagramAxis = diagram.getSecondaryYAxis()
        Case Else: XlC_RaiseUnsupportedAxis axis
    End Select
End Function

' The axis that crosses Chart.Axes(axis): Excel's Crosses and CrossesAt of
' the value axis say where the category axis crosses it, and the other way
' round; the engine keeps where an axis crosses on the crossing axis (its
' CrossoverPosition, and CrossoverValue on the other axis' scale).
Private Function XlC_Crossing(chart, axis)
    Dim diagram
    diagram = XlC_ChartDocument(chart).getDiagram()
    Select Case axis
        Case 1: XlC_Crossing = diagram.getYAxis()
        Case 2: XlC_Crossing = diagram.getXAxis()
        Case Else: XlC_RaiseUnsupportedAxis axis
    End Select
End Function

Private Sub XlC_RaiseUnsupportedAxis(axis)
    Dim named As String
    If axis > 10 Then named = (axis - 10) & ", xlSecondary" Else named = axis
    Err.Raise 1004, , "Chart.Axes(" & named & "): only the category and value axes and the secondary value axis are supported on this engine"
End Sub

' Range.Style (read): the first cell's style by Excel's name.
Private Function XlC_StyleNameOf(target) As String
    XlC_StyleNameOf = XlC_Uno(target.Cells(1, 1)).CellStyle
    ' A cell the engine never styled reads no style at all; Excel's built-in
    ' styles of a loaded file the engine named apart from its own.
    If XlC_StyleNameOf = "Default" Or XlC_StyleNameOf = "" Then XlC_StyleNameOf = "Normal"
    If Left(XlC_StyleNameOf, 15) = "Excel Built-in " Then XlC_StyleNameOf = Mid(XlC_StyleNameOf, 16)
End Function

' A corner of X.Range(Cell1, Cell2) given as an address, as a cell of X's
' sheet: the engine's failed on any sheet but the first. It takes the cells
' given to a range's own Range within that range, as Excel takes the address.
Private Function XlC_CornerOf(ownerCells, corner)
    If VarType(corner) = vbString Then
        Set XlC_CornerOf = ownerCells.Worksheet.Range(corner)
    ElseIf IsObject(corner) Then
        Set XlC_CornerOf = corner
    Else
        XlC_CornerOf = corner
    End If
End Function

' Characters(Start, Length) of a cell's text: a length past the text's end is
' the characters to its end, as in Excel (the engine formatted none). `whole`:
' the text's own Characters; a text that cannot be read keeps the length.
Private Function XlC_CharactersRoom(whole, start, length)
    Dim room As Long
    XlC_CharactersRoom = length
    On Error Resume Next
    room = Len(whole.Text) - CLng(start) + 1
    If Err.Number = 0 And room > 0 And length > room Then XlC_CharactersRoom = room
End Function

' Range.Insert [Shift], [CopyOrigin]. An insert that moves A1 turns the
' series' names given as text of the sheet's charts into references to a cell
' (the engine's: "North" read "Week"), so they are put back.
Private Sub XlC_InsertCells(target, shift, copyOrigin)
    Dim document, names
    If target.Row > 1 And target.Column > 1 Then
        XlC_InsertRange target, shift, copyOrigin
        Exit Sub
    End If
    document = XlC_DocumentOf(target.Cells(1, 1))
    names = XlC_TextSeriesNames(document)
    XlC_InsertRange target, shift, copyOrigin
    If UBound(names) >= 0 Then XlC_PutBackTextSeriesNames document, names
End Sub

' Without Shift whole columns move right, as in Excel (the engine inserted
' nothing for columns from A on), any other range down. Whole rows inserted
' take the height of the row above them (of the row below at the top), as
' Excel's do: the engine gave them its own 12.8 points, as set by hand, so a
' title typed into one stood cut off.
Private Sub XlC_InsertRange(target, shift, copyOrigin)
    Dim first As Long, count As Long, sheet, lines, source, inserted, direction, cut
    If XlC_SheetsProtected() Then XlC_NeedRowsChangeable target, "Insert", "AllowInsertingRows", "AllowInsertingColumns"
    If Not XlC_CutSource Is Nothing Then
        Set cut = XlC_CutSource
        Set XlC_CutSource = Nothing
        If XlC_InsertCut(cut, target, shift) Then Exit Sub
        ' Other cut cells the engine's Insert pastes.
        cut.Cut
    End If
    direction = shift
    If IsEmpty(direction) Then
        If target.Rows.Count = target.Worksheet.Rows.Count Then direction = -4161 Else direction = -4121
    End If
    If Not XlC_Copied Is Nothing And direction = -4121 Then
        If XlC_InsertedCopiedRows(target) Then Exit Sub
    End If
    first = target.Row - 1
    count = target.Rows.Count
    If IsEmpty(copyOrigin) Then
        target.Insert direction
    Else
        target.Insert direction, copyOrigin
    End If
    If target.Columns.Count < target.Worksheet.Columns.Count Then Exit Sub
    sheet = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name)
    lines = sheet.getRows()
    If first > 0 Then source = lines.getByIndex(first - 1) Else source = lines.getByIndex(first + count)
    inserted = sheet.getCellRangeByPosition(0, first, 0, first + count - 1).getRows()
    If source.OptimalHeight Then
        inserted.OptimalHeight = True
    Else
        inserted.Height = source.Height
    End If
End Sub

' Copied whole rows inserted as many (`Rows(i).Copy: Rows(n).Insert
' Shift:=xlDown`): empty rows are inserted and the copy pasted onto them
' within the columns in use, with the copied rows' heights (the engine's
' insert of copied whole rows took some 220 ms a row and left every column of
' the sheet in use, which made later work on whole rows ten times slower).
' False for other copies and targets, and where the rows carry formats past
' the columns in use (the row above too, whose formats the inserted rows
' take), which the engine's insert pastes.
Private Function XlC_InsertedCopiedRows(target) As Boolean
    Dim rows As Long, first As Long, sheet, inserted
    If XlC_Copied.Areas.Count > 1 Or target.Areas.Count > 1 Then Exit Function
    rows = XlC_Copied.Rows.Count
    If target.Rows.Count <> rows Or target.Column <> 1 Or target.Columns.Count <> target.Worksheet.Columns.Count Then Exit Function
    If XlC_BookOf(XlC_Copied) <> XlC_BookOf(target) Then Exit Function
    If XlC_RowsInPart(XlC_Copied, target) = 0 Then Exit Function
    first = target.Row - 1
    If first > 0 Then
        If XlC_RowsInPart(XlC_Copied, target.Offset(-1, 0).Resize(1)) = 0 Then Exit Function
    End If
    sheet = XlC_Uno(target).getSpreadsheet()
    sheet.getRows().insertByIndex(first, rows)
    ' The copy's range follows the insertion where it lay below.
    Set inserted = target.Worksheet.Rows(first + 1).Resize(rows)
    If Not XlC_RowsMovedInPart(XlC_Copied, inserted, False, -4104) Then inserted.PasteSpecial Paste:=-4104
    XlC_InsertedCopiedRows = True
End Function

' Range.Cut right before Range.Insert: the cells to insert there.
Private Sub XlC_CutForInsert(source)
    Set XlC_CutSource = source
End Sub

' Cut cells inserted before others, as Excel moves them: the engine pasted
' them there and left their old place empty. They are moved into cells
' inserted for them (whole columns with their widths, whole rows with their
' heights), and their old cells go, the cells after them closing up. False
' where a cut block's columns (rows) only partly meet those shifted, which the
' engine's own paste keeps.
Private Function XlC_InsertCut(source, target, shift) As Boolean
    Dim sheet, from, place As New com.sun.star.table.CellAddress, destination, lines, oneLine, i As Long
    Dim whole As Long, down As Boolean, n As Long, m As Long, at As Long, side As Long, sizes(), shown(), fitted()
    Dim inserting As Long, removing As Long, count As Long, first As Long
    If source.Areas.Count > 1 Or source.Worksheet.Name <> target.Worksheet.Name Then Exit Function
    sheet = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name)
    from = XlC_Uno(source).getRangeAddress()
    ' whole: 1 columns, 2 rows, 0 cells shifted down or right.
    If source.Rows.Count = source.Worksheet.Rows.Count And target.Rows.Count = target.Worksheet.Rows.Count Then
        whole = 1
    ElseIf source.Columns.Count = source.Worksheet.Columns.Count And target.Columns.Count = target.Worksheet.Columns.Count Then
        whole = 2
    End If
    down = whole = 2 Or (whole = 0 And shift <> -4161)
    n = from.EndRow - from.StartRow + 1: m = from.EndColumn - from.StartColumn + 1
    destination = XlC_Uno(target.Cells(1, 1).Resize(n, m)).getRangeAddress()
    If whole = 1 Then destination.StartRow = 0: destination.EndRow = from.EndRow
    If whole = 2 Then destination.StartColumn = 0: destination.EndColumn = from.EndColumn
    If down Then
        at = destination.StartRow: side = destination.StartColumn
        If from.StartColumn <> side And from.StartColumn <= destination.EndColumn And from.EndColumn >= side Then Exit Function
        If from.StartColumn = side Then
            If at > from.StartRow And at <= from.EndRow Then Err.Raise 1004, , "Range.Insert: the cut cells cannot be inserted inside themselves"
            If from.StartRow >= at Then from.StartRow = from.StartRow + n: from.EndRow = from.EndRow + n
        End If
    Else
        at = destination.StartColumn: side = destination.StartRow
        If from.StartRow <> side And from.StartRow <= destination.EndRow And from.EndRow >= side Then Exit Function
        If from.StartRow = side Then
            If at > from.StartColumn And at <= from.EndColumn Then Err.Raise 1004, , "Range.Insert: the cut cells cannot be inserted inside themselves"
            If from.StartColumn >= at Then from.StartColumn = from.StartColumn + m: from.EndColumn = from.EndColumn + m
        End If
    End If
    ' The engine's ways to insert the cells and to remove their old place.
    Select Case whole
        Case 1
            inserting = com.sun.star.sheet.CellInsertMode.COLUMNS: removing = com.sun.star.sheet.CellDeleteMode.COLUMNS
        Case 2
            inserting = com.sun.star.sheet.CellInsertMode.ROWS: removing = com.sun.star.sheet.CellDeleteMode.ROWS
        Case Else
            If down Then
                inserting = com.sun.star.sheet.CellInsertMode.DOWN: removing = com.sun.star.sheet.CellDeleteMode.UP
            Else
                inserting = com.sun.star.sheet.CellInsertMode.RIGHT: removing = com.sun.star.sheet.CellDeleteMode.LEFT
            End If
    End Select
    ' Whole columns keep their widths, whole rows their heights, and both
    ' whether they show.
    If whole > 0 Then
        If whole = 1 Then lines = sheet.getColumns(): count = m: first = from.StartColumn
        If whole = 2 Then lines = sheet.getRows(): count = n: first = from.StartRow
        ReDim sizes(count - 1), shown(count - 1), fitted(count - 1)
        For i = 0 To count - 1
            oneLine = lines.getByIndex(first + i)
            shown(i) = oneLine.IsVisible
            If whole = 1 Then
                sizes(i) = oneLine.Width
            Else
                sizes(i) = oneLine.Height
                fitted(i) = oneLine.OptimalHeight
            End If
        Next i
    End If
    sheet.insertCells(destination, inserting)
    place.Sheet = destination.Sheet: place.Column = destination.StartColumn: place.Row = destination.StartRow
    sheet.moveRange(place, from)
    For i = 0 To count - 1
        oneLine = lines.getByIndex(at + i)
        oneLine.IsVisible = shown(i)
        If whole = 1 Then
            oneLine.Width = sizes(i)
        ElseIf fitted(i) Then
            oneLine.OptimalHeight = True
        Else
            oneLine.Height = sizes(i)
        End If
    Next i
    sheet.removeRange(from, removing)
    XlC_InsertCut = True
End Function

' Series.Values(i) and XValues(i): the i-th of the series' values.
Private Function XlC_ListItem(list, index)
    XlC_ListItem = list(index)
End Function

' Chart.Axes(xlCategory 1 / xlValue 2).HasMajorGridlines (major True) and
' HasMinorGridlines.
Private Sub XlC_AxisGridlines(chart, axis, major As Boolean, shown)
    Dim diagram
    diagram = XlC_ChartDocument(chart).getDiagram()
    If axis = 1 Then
        If major Then
            diagram.HasXAxisGrid = CBool(shown)
        Else
            diagram.HasXAxisHelpGrid = CBool(shown)
        End If
    ElseIf axis = 2 Then
        If major Then
            diagram.HasYAxisGrid = CBool(shown)
        Else
            diagram.HasYAxisHelpGrid = CBool(shown)
        End If
    ElseIf axis = 12 And Not CBool(shown) Then
        ' The secondary value axis has no gridlines, in Excel as on the engine.
    Else
        XlC_RaiseUnsupportedAxis axis
    End If
End Sub

' Their reads; the secondary value axis has none.
Private Function XlC_AxisGridlinesOf(chart, axis, major As Boolean) As Boolean
    Dim diagram
    diagram = XlC_ChartDocument(chart).getDiagram()
    If axis = 1 Then
        If major Then
            XlC_AxisGridlinesOf = diagram.HasXAxisGrid
        Else
            XlC_AxisGridlinesOf = diagram.HasXAxisHelpGrid
        End If
    ElseIf axis = 2 Then
        If major Then
            XlC_AxisGridlinesOf = diagram.HasYAxisGrid
        Else
            XlC_AxisGridlinesOf = diagram.HasYAxisHelpGrid
        End If
    ElseIf axis <> 12 Then
        XlC_RaiseUnsupportedAxis axis
    End If
End Function

' Chart.ChartArea, PlotArea, Legend, ChartTitle (axis 0), Axes(axis).MajorGridlines,
' MinorGridlines, AxisTitle, TickLabels, and an axis itself (its Format.Line
' and Border): the element as the compatibility class, over the engine's
' chart area, wall, legend, title, grid or axis. The chart area's font is
' every text of the chart.
Private Function XlC_ChartFrame(chart, axis, element As String)
    Dim doc, diagram, frame As New XlCChartFrame, texts, grid As String, target
    doc = XlC_ChartDocument(chart)
    diagram = doc.getDiagram()
    Select Case element
        Case "ChartArea"
            texts = Array()
            If doc.HasMainTitle Then XlC_Append texts, doc.getTitle()
            If doc.HasLegend Then XlC_Append texts, doc.getLegend()
            If diagram.HasXAxis Then XlC_Append texts, diagram.getXAxis()
            If diagram.HasYAxis Then XlC_Append texts, diagram.getYAxis()
            If diagram.HasXAxisTitle Then XlC_Append texts, diagram.getXAxisTitle()
            If diagram.HasYAxisTitle Then XlC_Append texts, diagram.getYAxisTitle()
            frame.Init doc.getArea(), element, texts, doc, ""
        Case "PlotArea"
            frame.Init diagram.getWall(), element, Array(), doc, ""
        Case "Legend"
            If Not doc.HasLegend Then Err.Raise 1004, , "Chart.Legend: the chart has no legend (set HasLegend = True first)"
            frame.Init doc.getLegend(), element, Array(doc.getLegend()), doc, "HasLegend"
        Case "MajorGridlines", "MinorGridlines", "Axis"
            If axis <> 1 And axis <> 2 Then XlC_RaiseUnsupportedAxis axis
            grid = "Has" & Mid("XY", axis, 1) & "Axis" & IIf(element = "MinorGridlines", "HelpGrid", "Grid")
            If element = "Axis" Then
                If axis = 1 Then target = diagram.getXAxis() Else target = diagram.getYAxis()
                frame.Init target, element, Array(), diagram, ""
            Else
                If Not diagram.getPropertyValue(grid) Then Err.Raise 1004, , "Axis." & element & ": the axis has none (set Has" & element & " = True first)"
                If axis = 1 And element = "MajorGridlines" Then target = diagram.getXMainGrid()
                If axis = 1 And element = "MinorGridlines" Then target = diagram.getXHelpGrid()
                If axis = 2 And element = "MajorGridlines" Then target = diagram.getYMainGrid()
                If axis = 2 And element = "MinorGridlines" Then target = diagram.getYHelpGrid()
                frame.Init target, "Gridlines", Array(), diagram, grid
            End If
        Case "ChartTitle"
            ' The title is looked up as its font is used (see the class).
            frame.Init Nothing, element, Array(), doc, "HasMainTitle"
        Case "AxisTitle"
            If Not diagram.getPropertyValue(XlC_AxisTitleFlag(axis)) Then Err.Raise 1004, , "Axis.AxisTitle: the axis has no title (set HasTitle = True first)"
            target = XlC_AxisTitleShape(diagram, axis)
            frame.Init target, element, Array(target), diagram, XlC_AxisTitleFlag(axis)
        Case "TickLabels"
            target = XlC_DiagramAxis(diagram, axis)
            frame.Init target, element, Array(target), diagram, ""
    End Select
    Set XlC_ChartFrame = frame
End Function

' `item` after the last element of the list.
Private Sub XlC_Append(list, item)
    ReDim Preserve list(UBound(list) + 1)
    list(UBound(list)) = item
End Sub

' Chart.Axes(xlCategory 1 / xlValue 2).ReversePlotOrder (the categories from
' the last, the values from the top), TickLabelPosition (xlNextToAxis, xlLow,
' xlHigh, xlNone) and the category axis' AxisBetweenCategories; the value
' axis' DisplayUnit (see XlC_SetDisplayUnit) and HasDisplayUnitLabel; the
' category axis' CategoryType (see XlC_SetCategoryType);
' Crosses and CrossesAt (see XlC_Crossing).
Private Sub XlC_AxisLayout(chart, axis, member As String, value)
    Dim target
    If member = "TickLabelSpacing" Or member = "TickMarkSpacing" Then
        XlC_SetCategorySkip chart, axis, member, value
        Exit Sub
    End If
    If member = "HasDisplayUnitLabel" Then
        ' The engine shows a display unit's label whenever the axis has a unit, as Excel's DisplayUnit does.
        If XlC_DisplayUnitOf(chart, axis) = -4142 Then Err.Raise 1004, , "Unable to set the HasDisplayUnitLabel property of the Axis class: the axis has no display unit"
        If Not CBool(value) Then Err.Raise 1004, , "Axis.HasDisplayUnitLabel = False is not supported on this engine: a display unit's label always shows"
        Exit Sub
    End If
    If member = "CategoryType" Then
        XlC_SetCategoryType chart, axis, value
        Exit Sub
    End If
    If XlC_IsTimeUnitMember(member) Then
        XlC_SetTimeIncrement chart, axis, member, value
        Exit Sub
    End If
    If member = "Crosses" Or member = "CrossesAt" Then
        target = XlC_Crossing(chart, axis)
        If member = "CrossesAt" Then
            target.CrossoverValue = CDbl(value)
            target.CrossoverPosition = com.sun.star.chart.ChartAxisPosition.VALUE
            Exit Sub
        End If
        Select Case value
            Case -4105: target.CrossoverPosition = com.sun.star.chart.ChartAxisPosition.ZERO
            Case 4: target.CrossoverPosition = com.sun.star.chart.ChartAxisPosition.START
            Case 2: target.CrossoverPosition = com.sun.star.chart.ChartAxisPosition.END
            Case -4114: target.CrossoverPosition = com.sun.star.chart.ChartAxisPosition.VALUE
            Case Else: Err.Raise 1004, , "Axis.Crosses " & value & " does not exist; use xlAxisCrossesAutomatic, xlMinimum, xlMaximum or xlAxisCrossesCustom"
        End Select
        Exit Sub
    End If
    If member = "AxisBetweenCategories" Then
        If axis <> 1 Then Err.Raise 1004, , "Axis.AxisBetweenCategories belongs to the category axis"
        XlC_PointsBetweenTickMarks XlC_ChartDocument(chart), CBool(value)
        Exit Sub
    End If
    If member = "DisplayUnit" Then
        XlC_SetDisplayUnit chart, axis, value
        Exit Sub
    End If
    target = XlC_DiagramAxis(XlC_ChartDocument(chart).getDiagram(), axis)
    If member = "ReversePlotOrder" Then
        target.ReverseDirection = CBool(value)
        Exit Sub
    End If
    target.DisplayLabels = (value <> -4142)
    Select Case value
        Case 4: target.LabelPosition = com.sun.star.chart.ChartAxisLabelPosition.NEAR_AXIS
        Case -4134: target.LabelPosition = com.sun.star.chart.ChartAxisLabelPosition.OUTSIDE_START
        Case -4127: target.LabelPosition = com.sun.star.chart.ChartAxisLabelPosition.OUTSIDE_END
        Case -4142
        Case Else: Err.Raise 1004, , "Axis.TickLabelPosition " & value & " does not exist; use xlNextToAxis, xlLow, xlHigh or xlNone"
    End Select
End Sub

Private Function XlC_AxisLayoutOf(chart, axis, member As String)
    Dim target, categories
    If member = "TickLabelSpacing" Or member = "TickMarkSpacing" Then
        If axis <> 1 Then Err.Raise 1004, , "Unable to get the " & member & " property of the Axis class: only a category axis has one"
        XlC_AxisLayoutOf = CLng("0" & XlC_CategorySkips(chart)(IIf(member = "TickLabelSpacing", 0, 1)))
        If XlC_AxisLayoutOf = 0 Then XlC_AxisLayoutOf = 1
        Exit Function
    End If
    If member = "Crosses" Or member = "CrossesAt" Then
        target = XlC_Crossing(chart, axis)
        If member = "CrossesAt" Then
            XlC_AxisLayoutOf = target.CrossoverValue
            Exit Function
        End If
        Select Case target.CrossoverPosition
            Case com.sun.star.chart.ChartAxisPosition.START: XlC_AxisLayoutOf = 4
            Case com.sun.star.chart.ChartAxisPosition.END: XlC_AxisLayoutOf = 2
            Case com.sun.star.chart.ChartAxisPosition.VALUE: XlC_AxisLayoutOf = -4114
            Case Else: XlC_AxisLayoutOf = -4105
        End Select
        Exit Function
    End If
    If member = "AxisBetweenCategories" Then
        If axis <> 1 Then Err.Raise 1004, , "Axis.AxisBetweenCategories belongs to the category axis"
        categories = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
        XlC_AxisLayoutOf = categories.getScaleData().ShiftedCategoryPosition
        Exit Function
    End If
    If member = "CategoryType" Then
        XlC_AxisLayoutOf = XlC_CategoryTypeOf(chart, axis)
        Exit Function
    End If
    If XlC_IsTimeUnitMember(member) Then
        XlC_AxisLayoutOf = XlC_TimeIncrementOf(chart, axis, member)
        Exit Function
    End If
    If member = "DisplayUnit" Then
        XlC_AxisLayoutOf = XlC_DisplayUnitOf(chart, axis)
        Exit Function
    End If
    If member = "HasDisplayUnitLabel" Then
        XlC_AxisLayoutOf = (XlC_DisplayUnitOf(chart, axis) <> -4142)
        Exit Function
    End If
    target = XlC_DiagramAxis(XlC_ChartDocument(chart).getDiagram(), axis)
    Select Case member
        Case "ReversePlotOrder": XlC_AxisLayoutOf = target.ReverseDirection
        Case Else
            If Not target.DisplayLabels Then
                XlC_AxisLayoutOf = -4142
            ElseIf target.LabelPosition = com.sun.star.chart.ChartAxisLabelPosition.OUTSIDE_START Then
                XlC_AxisLayoutOf = -4134
            ElseIf target.LabelPosition = com.sun.star.chart.ChartAxisLabelPosition.OUTSIDE_END Then
                XlC_AxisLayoutOf = -4127
            Else
                XlC_AxisLayoutOf = 4
            End If
    End Select
End Function

' Axis.DisplayUnit of a value axis: its numbers shown in hundreds up to
' millions of millions (xlHundreds -2 ... xlMillionMillions -10) with the
' unit's label, as Excel shows a unit set, or whole (xlNone). The engine keeps
' the unit and saves it (c:dispUnits) but draws the numbers whole.
Private Sub XlC_SetDisplayUnit(chart, axis, value)
    Dim target
    target = XlC_ValueAxisOf(chart, axis)
    If value = -4142 Then
        target.DisplayUnits = False
        target.BuiltInUnit = ""
        Exit Sub
    End If
    If value > -2 Or value < -10 Then Err.Raise 1004, , "Axis.DisplayUnit " & value & " is not supported on this engine; use xlNone or xlHundreds ... xlMillionMillions (a custom unit is not)"
    target.DisplayUnits = True
    target.BuiltInUnit = XlC_DisplayUnits()(-value - 2)
End Sub

' Axis.TickLabelSpacing, TickMarkSpacing: a label or a tick mark at every
' n-th category (1 to 31999), of a category axis; the engine has neither and
' saved none, so they are noted for the save ("OrvAxisSkips:" and the
' chart's engine name, "label;mark"), which writes them into the axis.
Private Sub XlC_SetCategorySkip(chart, axis, member As String, value)
    Dim skips
    If axis <> 1 Then Err.Raise 1004, , "Unable to set the " & member & " property of the Axis class: only a category axis has one"
    If Not IsNumeric(value) Then Err.Raise 1004, , "Unable to set the " & member & " property of the Axis class: it is a number from 1 to 31999"
    If CDbl(value) < 1 Or CDbl(value) > 31999 Then Err.Raise 1004, , "Unable to set the " & member & " property of the Axis class: it is a number from 1 to 31999"
    skips = XlC_CategorySkips(chart)
    skips(IIf(member = "TickLabelSpacing", 0, 1)) = CStr(CLng(value))
    XlC_Note "OrvAxisSkips:" & XlC_ChartName(chart), skips(0) & ";" & skips(1)
End Sub

' The noted spacings of the chart's category axis: Array(label, mark), "" where Excel chooses.
Private Function XlC_CategorySkips(chart)
    Dim noted As String
    noted = XlC_NoteOf("OrvAxisSkips:" & XlC_ChartName(chart))
    If InStr(noted, ";") = 0 Then noted = ";"
    XlC_CategorySkips = Split(noted, ";")
End Function

Private Function XlC_DisplayUnitOf(chart, axis)
    Dim target, i As Long
    target = XlC_ValueAxisOf(chart, axis)
    XlC_DisplayUnitOf = -4142
    If Not target.DisplayUnits Then Exit Function
    For i = 0 To UBound(XlC_DisplayUnits())
        If XlC_DisplayUnits()(i) = target.BuiltInUnit Then XlC_DisplayUnitOf = -2 - i
    Next i
End Function

' The file's names of the display units, from xlHundreds (-2) on.
Private Function XlC_DisplayUnits()
    XlC_DisplayUnits = Array("hundreds", "thousands", "tenThousands", "hundredThousands", "millions", "tenMillions", "hundredMillions", "billions", "trillions")
End Function

' The engine's value axis of Chart.Axes(xlValue[, xlSecondary]).
Private Function XlC_ValueAxisOf(chart, axis)
    Dim group As Long
    If axis <> 2 And axis <> 12 Then Err.Raise 1004, , "Axis.DisplayUnit belongs to the value axis"
    If axis = 12 Then group = 1
    XlC_ValueAxisOf = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(1, group)
End Function

' Axis.CategoryType: the categories as text (xlCategoryScale 2), as dates
' on a time scale (xlTimeScale 3), or as their kind says (xlAutomaticScale
' -4105, a new chart's); only a category axis has one: a scatter's X values
' and the value axis are scales of numbers. The engine saves every category
' axis automatic: a text axis is noted for the save ("OrvTextAxis:" and the
' chart's engine name), which writes it so.
Private Sub XlC_SetCategoryType(chart, axis, value)
    Dim target, scale
    target = XlC_CategoryAxis(chart, axis)
    scale = target.getScaleData()
    Select Case value
        Case 2
            scale.AxisType = com.sun.star.chart2.AxisType.CATEGORY
            scale.AutoDateAxis = False
        Case 3
            scale.AxisType = com.sun.star.chart2.AxisType.DATE
            scale.AutoDateAxis = False
        Case -4105
            scale.AxisType = com.sun.star.chart2.AxisType.CATEGORY
            scale.AutoDateAxis = True
        Case Else
            Err.Raise 1004, , "Axis.CategoryType " & value & " does not exist; use xlCategoryScale, xlTimeScale or xlAutomaticScale"
    End Select
    target.setScaleData(scale)
    XlC_Note "OrvTextAxis:" & XlC_ChartName(chart), IIf(value = 2, "1", "")
    If value <> -4105 Then XlC_NoteDateChart chart, value = 3
End Sub

Private Function XlC_CategoryTypeOf(chart, axis)
    Dim scale
    scale = XlC_CategoryAxis(chart, axis).getScaleData()
    If scale.AutoDateAxis Then
        XlC_CategoryTypeOf = -4105
    ElseIf scale.AxisType = com.sun.star.chart2.AxisType.DATE Then
        XlC_CategoryTypeOf = 3
    Else
        XlC_CategoryTypeOf = 2
    End If
End Function

' Axis.BaseUnit, MajorUnitScale and MinorUnitScale (xlDays 0, xlMonths 1,
' xlYears 2), BaseUnitIsAuto, and on a time scale MajorUnit, MinorUnit and
' their IsAuto: a category axis' time increment, its resolution and its major
' and minor intervals (a number of units), in Excel's numbers (the engine's
' axes lacked the units, 438, and failed on a time scale's steps naming
' nothing). A unit left automatic reads as Excel chooses it, the longest unit
' every step between the dates keeps to; a step set without its unit is in
' the base unit.
Private Function XlC_IsTimeUnitMember(member As String) As Boolean
    Select Case member
        Case "BaseUnit", "BaseUnitIsAuto", "MajorUnitScale", "MinorUnitScale": XlC_IsTimeUnitMember = True
    End Select
End Function

Private Sub XlC_SetTimeIncrement(chart, axis, member As String, value)
    Dim target, scale, increment, existing, fresh As New com.sun.star.chart.TimeIncrement, interval As New com.sun.star.chart.TimeInterval
    target = XlC_CategoryAxis(chart, axis)
    scale = target.getScaleData()
    increment = scale.TimeIncrement
    If Right(member, 6) = "IsAuto" Then
        ' Automatic is no resolution or interval at all.
        If Not CBool(value) Then Exit Sub
        If member <> "BaseUnitIsAuto" Then fresh.TimeResolution = increment.TimeResolution
        If member <> "MajorUnitIsAuto" Then fresh.MajorTimeInterval = increment.MajorTimeInterval
        If member <> "MinorUnitIsAuto" Then fresh.MinorTimeInterval = increment.MinorTimeInterval
        increment = fresh
    ElseIf member = "BaseUnit" Then
        XlC_NeedTimeUnit member, value
        increment.TimeResolution = CLng(value)
    Else
        ' A unit keeps its interval's number, a number takes the interval's unit.
        If member = "MajorUnit" Or member = "MajorUnitScale" Then existing = increment.MajorTimeInterval Else existing = increment.MinorTimeInterval
        If Right(member, 5) = "Scale" Then
            XlC_NeedTimeUnit member, value
            interval.TimeUnit = CLng(value)
            interval.Number = 1
            If Not IsEmpty(existing) Then interval.Number = existing.Number
        Else
            If value <= 0 Then Err.Raise 1004, , "Axis." & member & " must be more than 0"
            interval.TimeUnit = XlC_TimeIncrementOf(chart, axis, member & "Scale")
            interval.Number = CLng(value)
        End If
        If Left(member, 5) = "Major" Then increment.MajorTimeInterval = interval Else increment.MinorTimeInterval = interval
    End If
    scale.TimeIncrement = increment
    target.setScaleData(scale)
End Sub

Private Sub XlC_NeedTimeUnit(member As String, value)
    If value < 0 Or value > 2 Then Err.Raise 1004, , "Axis." & member & " " & value & " does not exist; use xlDays, xlMonths or xlYears"
End Sub

Private Function XlC_TimeIncrementOf(chart, axis, member As String)
    Dim increment, interval, unit
    increment = XlC_CategoryAxis(chart, axis).getScaleData().TimeIncrement
    If Left(member, 5) = "Major" Then
        interval = increment.MajorTimeInterval
    ElseIf Left(member, 5) = "Minor" Then
        interval = increment.MinorTimeInterval
    End If
    Select Case member
        Case "BaseUnitIsAuto": XlC_TimeIncrementOf = IsEmpty(increment.TimeResolution)
        Case "MajorUnitIsAuto", "MinorUnitIsAuto": XlC_TimeIncrementOf = IsEmpty(interval)
        Case "MajorUnit", "MinorUnit": If IsEmpty(interval) Then XlC_TimeIncrementOf = 1 Else XlC_TimeIncrementOf = interval.Number
        Case Else
            If Not IsEmpty(interval) Then unit = interval.TimeUnit
            If IsEmpty(unit) Then unit = increment.TimeResolution
            If IsEmpty(unit) Then unit = XlC_DatesUnit(chart)
            XlC_TimeIncrementOf = CLng(unit)
    End Select
End Function

' The longest unit (xlYears 2, xlMonths 1, xlDays 0) that every one of the
' chart's category dates falls on alike: the same day of the month, then the
' same month too.
Private Function XlC_DatesUnit(chart) As Long
    Dim categories, dates, i As Long, sameDay As Boolean, sameMonth As Boolean, first As Date, d As Date
    categories = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0).getScaleData().Categories
    If IsNull(categories) Then Exit Function
    dates = categories.getValues().getData()
    sameDay = True
    sameMonth = True
    For i = 0 To UBound(dates)
        If Not IsNumeric(dates(i)) Then Exit Function
        d = CDate(dates(i))
        If i = 0 Then first = d
        sameDay = sameDay And Day(d) = Day(first)
        sameMonth = sameMonth And Month(d) = Month(first)
    Next i
    If sameDay Then XlC_DatesUnit = IIf(sameMonth, 2, 1)
End Function

' The chart's category axis (the engine's), raising as Excel does for an axis
' that has no category type.
Private Function XlC_CategoryAxis(chart, axis)
    Dim target
    If axis <> 1 Then Err.Raise 1004, , "Axis.CategoryType belongs to the category axis"
    target = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0)
    If target.getScaleData().AxisType = com.sun.star.chart2.AxisType.REALNUMBER Then Err.Raise 1004, , "Axis.CategoryType: the X values of a scatter chart are a scale of numbers, not categories"
    XlC_CategoryAxis = target
End Function

' Axis.MinimumScale, MaximumScale, MajorUnit, MinorUnit and their …IsAuto,
' and ScaleType (xlScaleLinear, xlScaleLogarithmic): the value axis, and the X
' values' axis of a scatter or bubble chart (its category axis); other
' category axes are the engine's, and linear.
Private Sub XlC_AxisScale(chart, axis, member As String, value)
    Dim target, uno As String
    target = XlC_ScaleAxis(chart, axis)
    If member = "ScaleType" Then
        If value <> -4132 And value <> -4133 Then Err.Raise 1004, , "Axis.ScaleType " & value & " does not exist; use xlScaleLinear or xlScaleLogarithmic"
        If IsEmpty(target) Then
            If value = -4133 Then Err.Raise 1004, , "Axis.ScaleType = xlScaleLogarithmic of a category axis: only value axes have a logarithmic scale"
        Else
            target.Logarithmic = (value = -4133)
        End If
        Exit Sub
    End If
    If IsEmpty(target) Then
        If XlC_IsTimeStep(chart, axis, member) Then
            XlC_SetTimeIncrement chart, axis, member, value
        Else
            CallByName chart.Axes(axis), member, VbLet, value
        End If
        Exit Sub
    End If
    uno = XlC_ScaleProperty(member)
    If Left(uno, 4) = "Auto" Then
        target.setPropertyValue(uno, CBool(value))
        Exit Sub
    End If
    If (uno = "StepMain" Or uno = "StepHelp") And value <= 0 Then Err.Raise 1004, , "Axis." & member & " must be more than 0"
    target.setPropertyValue(uno, CDbl(value))
    target.setPropertyValue("Auto" & uno, False)
End Sub

Private Function XlC_AxisScaleOf(chart, axis, member As String)
    Dim target
    target = XlC_ScaleAxis(chart, axis)
    If member = "ScaleType" Then
        XlC_AxisScaleOf = -4132
        If Not IsEmpty(target) Then
            If target.Logarithmic Then XlC_AxisScaleOf = -4133
        End If
    ElseIf XlC_IsTimeStep(chart, axis, member) Then
        XlC_AxisScaleOf = XlC_TimeIncrementOf(chart, axis, member)
    ElseIf IsEmpty(target) Then
        XlC_AxisScaleOf = CallByName(chart.Axes(axis), member, VbGet)
    Else
        XlC_AxisScaleOf = target.getPropertyValue(XlC_ScaleProperty(member))
    End If
End Function

' Whether a scale member is a step of a category axis on a time scale (XlC_SetTimeIncrement).
Private Function XlC_IsTimeStep(chart, axis, member As String) As Boolean
    Dim scale
    If axis <> 1 Or Left(member, 5) <> "Major" And Left(member, 5) <> "Minor" Then Exit Function
    scale = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getAxisByDimension(0, 0).getScaleData()
    XlC_IsTimeStep = scale.AxisType = com.sun.star.chart2.AxisType.DATE Or (scale.AutoDateAxis And XlC_IsDateChart(chart))
End Function

' The diagram's axis whose scale a macro sets: the value axis, the X values'
' of a scatter or bubble chart; Empty for the engine's own.
Private Function XlC_ScaleAxis(chart, axis)
    Dim diagram
    ' The engine's Basic kept the axis of the call before for one it left unset.
    XlC_ScaleAxis = Empty
    diagram = XlC_ChartDocument(chart).getDiagram()
    If axis = 2 Or axis = 12 Then
        XlC_ScaleAxis = XlC_DiagramAxis(diagram, axis)
    ElseIf axis = 1 And diagram.getDiagramType() = "com.sun.star.chart.XYDiagram" Then
        XlC_ScaleAxis = diagram.getXAxis()
    End If
End Function

' The diagram axis's property of a scale member: "MinimumScale" is "Min",
' "MinimumScaleIsAuto" "AutoMin".
Private Function XlC_ScaleProperty(member As String) As String
    Dim uno As String
    Select Case Replace(member, "IsAuto", "")
        Case "MinimumScale": uno = "Min"
        Case "MaximumScale": uno = "Max"
        Case "MajorUnit": uno = "StepMain"
        Case "MinorUnit": uno = "StepHelp"
    End Select
    If Right(member, 6) = "IsAuto" Then uno = "Auto" & uno
    XlC_ScaleProperty = uno
End Function

' Chart.DisplayBlanksAs (xlNotPlotted 1, xlZero 2, xlInterpolated 3: a gap,
' zero or a line across), PlotVisibleOnly, HasDataTable, which only False can
' be (the engine's charts have no data table), ChartStyle and ChartColor,
' which only the look of the chart here can be.
Private Sub XlC_ChartOption(chart, member As String, value)
    Dim diagram
    If member = "PlotBy" Then
        XlC_SwitchPlotBy chart, value
        Exit Sub
    End If
    If member = "PlotVisibleOnly" Then
        XlC_ChartDocument(chart).getDiagram().IncludeHiddenCells = Not CBool(value)
        Exit Sub
    End If
    If member = "ChartStyle" Then
        If value <> XlC_ChartStyleOf(chart) Then Err.Raise 1004, , "Chart.ChartStyle " & value & " is not supported on this engine: its charts have the look of their kind's first style, " & XlC_ChartStyleOf(chart)
        Exit Sub
    End If
    If member = "HasDataTable" Then
        If CBool(value) Then Err.Raise 1004, , "Chart.HasDataTable = True is not supported on this engine (its charts have no data table)"
        Exit Sub
    End If
    ' The colourful palette of the theme's accents, Excel's for a new chart.
    If member = "ChartColor" Then
        If value <> 10 Then Err.Raise 1004, , "Chart.ChartColor " & value & " is not supported on this engine: its charts are in the theme's accent colours (ChartColor 10)"
        Exit Sub
    End If
    If value < 1 Or value > 3 Then Err.Raise 1004, , "Chart.DisplayBlanksAs " & value & " does not exist; use xlNotPlotted, xlZero or xlInterpolated"
    diagram = XlC_ChartDocument(chart).getDiagram()
    diagram.MissingValueTreatment = CLng(value - 1)
End Sub

' Chart.PlotVisibleOnly (read).
Private Function XlC_PlotVisibleOnly(chart) As Boolean
    XlC_PlotVisibleOnly = Not XlC_ChartDocument(chart).getDiagram().IncludeHiddenCells
End Function

' Chart.ChartStyle: Excel's styles since 2013 are numbered by kind of chart; a
' chart here has the look of its kind's first style, Excel's for a new chart
' (as the macro recorder's Shapes.AddChart2(201, xlColumnClustered) and the
' like give it).
Private Function XlC_ChartStyleOf(chart) As Long
    Select Case XlC_ChartTypeOf(chart)
        Case 4: XlC_ChartStyleOf = 227
        Case 65: XlC_ChartStyleOf = 332
        Case 5, -4120: XlC_ChartStyleOf = 251
        Case 57: XlC_ChartStyleOf = 216
        Case -4169: XlC_ChartStyleOf = 240
        Case 1: XlC_ChartStyleOf = 276
        Case 52: XlC_ChartStyleOf = 297
        Case Else: XlC_ChartStyleOf = 201
    End Select
End Function

' Chart.Location: xlLocationAsNewSheet (1) puts a chart on a chart sheet of
' its own, xlLocationAsObject (2) onto a worksheet (XlC_MoveChart); a chart
' put where it is stays, and a chart sheet's put on a new one takes the name.
Private Function XlC_ChartLocation(chart, where, Optional name)
    Dim sheet As String
    sheet = XlC_ChartSheetName(chart)
    Set XlC_ChartLocation = chart
    If where = 1 And XlC_IsChartSheet(sheet) Then
        If Not IsMissing(name) Then XlC_SetName Worksheets(sheet), name
        Exit Function
    End If
    If where = 2 Then
        If IsMissing(name) Then name = sheet
        If StrComp(CStr(name), sheet, 1) = 0 Then Exit Function
        If XlC_IsChartSheet(sheet) Then Err.Raise 1004, , "Chart.Location of a chart sheet's chart onto a worksheet is not supported on this engine; make the chart on the sheet it belongs on with ChartObjects.Add"
        If Not ThisComponent.Sheets.hasByName(CStr(name)) Then Err.Raise 1004, , "Chart.Location: the workbook has no sheet named '" & name & "'"
    End If
    If where <> 1 And where <> 2 Then Err.Raise 1004, , "Chart.Location " & where & " does not exist; use xlLocationAsNewSheet or xlLocationAsObject"
    Set XlC_ChartLocation = XlC_MoveChart(chart, sheet, where, name)
End Function

' Chart.HasAxis(xlCategory 1 / xlValue 2[, xlPrimary 1 / xlSecondary 2]): the
' diagram's property that shows the axis.
Private Function XlC_AxisShown(axisType, Optional axisGroup) As String
    Dim secondary As Boolean
    If axisType <> 1 And axisType <> 2 Then Err.Raise 1004, , "Chart.HasAxis(" & axisType & "): only xlCategory and xlValue axes are supported on this engine"
    If Not IsMissing(axisGroup) Then secondary = axisGroup = 2
    XlC_AxisShown = "Has" & IIf(secondary, "Secondary", "") & IIf(axisType = 1, "X", "Y") & "Axis"
End Function

Private Function XlC_HasAxis(chart, axisType, Optional axisGroup)
    XlC_HasAxis = XlC_ChartDocument(chart).getDiagram().getPropertyValue(XlC_AxisShown(axisType, axisGroup))
End Function

Private Sub XlC_SetHasAxis(chart, value, axisType, Optional axisGroup)
    XlC_ChartDocument(chart).getDiagram().setPropertyValue(XlC_AxisShown(axisType, axisGroup), CBool(value))
End Sub

' Chart.ChartGroups(index).GapWidth or Overlap of a bar or column chart,
' FirstSliceAngle of a pie (degrees clockwise from the top), and
' VaryByCategories (each point in a colour of its own) of any: the engine's
' charts have one group, its diagram's, whose pie starts at its own angle
' (degrees anticlockwise from three o'clock). A doughnut's hole is half its
' size, which the engine keeps and saves whatever is set.
Private Sub XlC_SetChartGroup(chart, index, member As String, value)
    Dim chartType, both(1) As Long, series, p As Long
    chartType = XlC_ChartGroupType(chart, index, member)
    Select Case member
        Case "FirstSliceAngle"
            If value < 0 Or value > 360 Then Err.Raise 1004, , "ChartGroup.FirstSliceAngle: " & value & " is not between 0 and 360"
            XlC_ChartDocument(chart).getFirstDiagram().StartingAngle = (450 - CLng(value)) Mod 360
        Case "DoughnutHoleSize"
            If value <> 50 Then Err.Raise 1004, , "ChartGroup.DoughnutHoleSize is not supported on this engine: its doughnuts keep a hole of 50 % of their size"
        Case "VaryByCategories"
            ' Each point in the theme's accent of its place, as Excel colours them.
            For Each series In chartType.getDataSeries()
                ' Turned off, the points take the series' colour again.
                If series.VaryColorsByPoint And Not CBool(value) Then
                    For p = 0 To XlC_PointCount(series) - 1
                        series.getDataPointByIndex(p).Color = series.Color
                    Next p
                End If
                series.VaryColorsByPoint = CBool(value)
            Next series
            If CBool(value) Then XlC_ThemeSeriesColors chart
        Case Else
            ' The main axes' and the secondary ones'.
            both(0) = CLng(value)
            both(1) = CLng(value)
            If member = "GapWidth" Then
                chartType.GapwidthSequence = both
            Else
                chartType.OverlapSequence = both
            End If
    End Select
End Sub

Private Function XlC_ChartGroupOf(chart, index, member As String)
    Dim chartType
    chartType = XlC_ChartGroupType(chart, index, member)
    Select Case member
        Case "FirstSliceAngle": XlC_ChartGroupOf = (450 - XlC_ChartDocument(chart).getFirstDiagram().StartingAngle) Mod 360
        Case "DoughnutHoleSize": XlC_ChartGroupOf = 50
        Case "VaryByCategories"
            XlC_ChartGroupOf = False
            If UBound(chartType.getDataSeries()) >= 0 Then XlC_ChartGroupOf = chartType.getDataSeries()(0).VaryColorsByPoint
        Case "GapWidth": XlC_ChartGroupOf = chartType.GapwidthSequence(0)
        Case Else: XlC_ChartGroupOf = chartType.OverlapSequence(0)
    End Select
End Function

' The chart type of the chart's one group, which has the member.
Private Function XlC_ChartGroupType(chart, index, member As String)
    Dim chartType, kind As String
    If index <> 1 Then Err.Raise 1004, , "Chart.ChartGroups(" & index & "): only the first chart group is supported on this engine"
    chartType = XlC_ChartDocument(chart).getFirstDiagram().getCoordinateSystems()(0).getChartTypes()(0)
    kind = chartType.getChartType()
    Select Case member
        Case "FirstSliceAngle"
            If kind <> "com.sun.star.chart2.PieChartType" Then Err.Raise 1004, , "ChartGroup.FirstSliceAngle belongs to pie and doughnut charts"
        Case "DoughnutHoleSize"
            If kind <> "com.sun.star.chart2.PieChartType" Then Err.Raise 1004, , "ChartGroup.DoughnutHoleSize belongs to doughnut charts"
            If Not chartType.UseRings Then Err.Raise 1004, , "ChartGroup.DoughnutHoleSize belongs to doughnut charts"
        Case "VaryByCategories"
        Case Else
            If kind <> "com.sun.star.chart2.ColumnChartType" Then Err.Raise 1004, , "ChartGroup." & member & " belongs to bar and column charts"
    End Select
    XlC_ChartGroupType = chartType
End Function

' Chart.Axes(xlCategory 1 / xlValue 2).TickLabels: the number format of the
' axis' labels and their angle (degrees, or xlHorizontal, xlUpward, xlDownward).
Private Sub XlC_AxisTickLabels(chart, axis, member As String, value)
    Dim doc, target, degrees As Long
    doc = XlC_ChartDocument(chart)
    target = XlC_DiagramAxis(doc.getDiagram(), axis)
    Select Case member
        Case "NumberFormat"
            target.LinkNumberFormatToSource = False
            target.NumberFormat = XlC_FormatKey(doc.getNumberFormats(), value)
        Case "Orientation"
            Select Case value
                Case -4128: degrees = 0
                Case -4171: degrees = 90
                Case -4170: degrees = -90
                Case Else
                    If value < -90 Or value > 90 Then Err.Raise 1004, , "TickLabels.Orientation " & value & " is not supported on this engine; use degrees from -90 to 90, xlHorizontal, xlUpward or xlDownward"
                    degrees = value
            End Select
            target.TextRotation = ((degrees + 360) Mod 360) * 100
    End Select
End Sub

' The same, read: the format ("General" while the labels show the cells'
' own) and the angle (xlHorizontal, xlUpward, xlDownward or degrees).
Private Function XlC_AxisTickLabelsOf(chart, axis, member As String)
    Dim doc, target
    doc = XlC_ChartDocument(chart)
    target = XlC_DiagramAxis(doc.getDiagram(), axis)
    If member = "NumberFormat" Then
        XlC_AxisTickLabelsOf = "General"
        If Not target.LinkNumberFormatToSource Then XlC_AxisTickLabelsOf = doc.getNumberFormats().getByKey(target.NumberFormat).FormatString
        Exit Function
    End If
    XlC_AxisTickLabelsOf = XlC_OrientationOfRotation(target.TextRotation)
End Function

' Application.Transpose as in Excel: a list becomes a column (1 To n, 1 To 1),
' a column becomes a list (1 To n), a block turns over; a range gives its values.
' Whether a one-dimensional array holds only arrays.
Private Function XlC_IsJagged(a) As Boolean
    Dim i As Long
    If UBound(a) < LBound(a) Then Exit Function
    For i = LBound(a) To UBound(a)
        If Not IsArray(a(i)) Then Exit Function
    Next i
    XlC_IsJagged = True
End Function

Private Function XlC_Transpose(source)
    Dim a, r As Long, c As Long, rows As Long, cols As Long, result(), list
    If IsObject(source) Then a = source.Value Else a = source
    If Not IsArray(a) Then
        XlC_Transpose = a
        Exit Function
    End If
    On Error Resume Next
    cols = -1
    cols = UBound(a, 2) - LBound(a, 2) + 1
    On Error GoTo 0
    If cols < 0 Then
        If XlC_IsJagged(a) Then
            ' A list of lists (Array(Array(…), …)): each list a column, as Excel
            ' reads it; the idiom Transpose(Transpose(lists)) makes them rows.
            cols = UBound(a) - LBound(a) + 1
            For c = 1 To cols
                list = a(LBound(a) + c - 1)
                If UBound(list) - LBound(list) + 1 > rows Then rows = UBound(list) - LBound(list) + 1
            Next c
            ReDim result(1 To rows, 1 To cols)
            For c = 1 To cols
                list = a(LBound(a) + c - 1)
                For r = 1 To UBound(list) - LBound(list) + 1
                    result(r, c) = list(LBound(list) + r - 1)
                Next r
            Next c
        Else
            rows = UBound(a) - LBound(a) + 1
            ReDim result(1 To rows, 1 To 1)
            For r = 1 To rows
                result(r, 1) = a(LBound(a) + r - 1)
            Next r
        End If
    ElseIf cols = 1 Then
        rows = UBound(a, 1) - LBound(a, 1) + 1
        ReDim result(1 To rows)
        For r = 1 To rows
            result(r) = a(LBound(a, 1) + r - 1, LBound(a, 2))
        Next r
    Else
        rows = UBound(a, 1) - LBound(a, 1) + 1
        ReDim result(1 To cols, 1 To rows)
        For r = 1 To rows
            For c = 1 To cols
                result(c, r) = a(LBound(a, 1) + r - 1, LBound(a, 2) + c - 1)
            Next c
        Next r
    End If
    XlC_Transpose = result
End Function

' Chart.SeriesCollection: the chart document's data series (the engine's
' charts have no series objects).
Private Function XlC_SeriesCollection(chart)
    Dim collection
    Set collection = New XlCSeriesCollection
    collection.Init XlC_LinkedDocument(chart), chart
    Set XlC_SeriesCollection = collection
End Function

' The chart document, its data taken from the sheet's cells. The engine makes a
' new chart with placeholder data of its own, which Excel's new chart does not
' have: those series go.
Private Function XlC_LinkedDocument(chart)
    Dim doc, types, i As Long, all
    doc = XlC_ChartDocument(chart)
    If doc.hasInternalDataProvider() Then
        doc.attachDataProvider(ThisComponent.createInstance("com.sun.star.chart2.data.DataProvider"))
        types = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()
        For i = 0 To UBound(types)
            For Each all In types(i).getDataSeries()
                types(i).removeDataSeries(all)
            Next all
        Next i
    End If
    XlC_LinkedDocument = doc
End Function

' Chart.SetSourceData: the engine's own on one area (it fails on several), then
' the chart linked to the cells.
Private Sub XlC_SetSourceData(chart, source, Optional plotBy)
    If Not IsObject(source) Then source = ActiveSheet.Range(source)
    ' A method call before Else on one line does not compile on the engine.
    If source.Areas.Count = 1 Then
        If IsMissing(plotBy) Then
            chart.SetSourceData source
        Else
            chart.SetSourceData source, plotBy
        End If
    End If
    XlC_LinkChart chart, source, plotBy
    XlC_NewLayout chart
End Sub

' Chart.ChartWizard: a chart's data, kind, legend and titles at once, as
' SetSourceData, ChartType, HasLegend and the titles set them. The gallery's
' plain kind is taken (Format's variants are not); the labels' rows and
' columns are read from the data as SetSourceData reads them.
Private Sub XlC_ChartWizard(chart, source, gallery, format, plotBy, categoryLabels, seriesLabels, hasLegend, title, categoryTitle, valueTitle)
    Dim kind As Long
    If Not IsEmpty(gallery) Then
        Select Case gallery
            Case 1, 4, 5, -4120, -4151, -4169: kind = gallery
            Case 2: kind = 57
            Case 3: kind = 51
            Case Else: Err.Raise 1004, , "Chart.ChartWizard Gallery " & gallery & " is not supported on this engine; set ChartType after it"
        End Select
        chart.ChartType = kind
        XlC_FixChart chart, kind
    End If
    If Not IsEmpty(source) Then
        If IsEmpty(plotBy) Then
            XlC_SetSourceData chart, source
        Else
            XlC_SetSourceData chart, source, plotBy
        End If
        XlC_FixChart chart
    End If
    If Not IsEmpty(hasLegend) Then chart.HasLegend = CBool(hasLegend)
    If Not IsEmpty(title) Then
        XlC_HasTitle chart, True
        XlC_ChartTitleText chart, title
    End If
    If Not IsEmpty(categoryTitle) Then
        XlC_AxisHasTitle chart, 1, True
        XlC_AxisTitle chart, 1, categoryTitle
    End If
    If Not IsEmpty(valueTitle) Then
        XlC_AxisHasTitle chart, 2, True
        XlC_AxisTitle chart, 2, valueTitle
    End If
End Sub

' Chart.SetSourceData: the engine copies the cells' values into the chart, so
' the saved chart is not linked to the sheet. The chart's data is set from the
' cells as Excel lays it out: series in columns unless the range is wider than
' tall (or PlotBy says), names from a first row (column) of text, categories
' from a first column (row) of text, or a scatter's x values from any first
' column (row). Several areas stand side by side (one under another) as one
' table, when they span the same rows (columns) in order.
Private Sub XlC_LinkChart(chart, source, Optional plotBy)
    Dim doc, args(3) As New com.sun.star.beans.PropertyValue, byColumns As Boolean, sideBySide As Boolean
    Dim scatter As Boolean, labels As Boolean, categories As Boolean, lines As Long, across As Long, i As Long
    Dim tableRows As Long, tableColumns As Long, pivot As String, pivots As Object, dates As Boolean, dated As Long, cell
    If Not IsObject(source) Then source = ActiveSheet.Range(source)
    doc = XlC_LinkedDocument(chart)
    Set pivots = New XlCPivotTable
    If source.Areas.Count = 1 Then pivot = pivots.PivotAt(XlC_Uno(source).getRangeAddress())
    If pivot <> "" Then
        pivots.LinkChart doc, XlC_DocumentOf(source.Worksheet.Cells(1, 1)).Sheets.getByName(source.Worksheet.Name), pivot, "Chart.SetSourceData"
        Exit Sub
    End If
    sideBySide = XlC_AreasSideBySide(source)
    tableRows = source.Areas(1).Rows.Count: tableColumns = source.Areas(1).Columns.Count
    For i = 2 To source.Areas.Count
        If sideBySide Then tableColumns = tableColumns + source.Areas(i).Columns.Count Else tableRows = tableRows + source.Areas(i).Rows.Count
    Next i
    byColumns = tableRows >= tableColumns
    If Not IsMissing(plotBy) Then byColumns = (plotBy = xlColumns)
    scatter = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()(0).getChartType() = "com.sun.star.chart2.ScatterChartType"
    If byColumns Then
        lines = tableColumns: across = tableRows
    Else
        lines = tableRows: across = tableColumns
    End If
    For i = 2 To lines
        If byColumns Then labels = labels Or VarType(XlC_SourceCell(source, sideBySide, 1, i)) = vbString Else labels = labels Or VarType(XlC_SourceCell(source, sideBySide, i, 1)) = vbString
    Next i
    ' A single series: its first cell is no corner, so a text there is its name.
    If lines = 1 And across > 1 Then labels = VarType(XlC_SourceCell(source, sideBySide, 1, 1)) = vbString
    ' A blank corner makes the first row (column) the series' names and the
    ' first column (row) the categories, whatever they hold: years as numbers.
    categories = XlC_SourceCell(source, sideBySide, 1, 1) = "" And lines > 1
    labels = labels Or categories
    ' Text or dates along the first column (row) are categories, as in Excel,
    ' plain numbers there a series; categories of dates alone make a date axis.
    dates = True
    For i = 2 To across
        If byColumns Then cell = XlC_SourceCell(source, sideBySide, i, 1) Else cell = XlC_SourceCell(source, sideBySide, 1, i)
        categories = categories Or XlC_IsCategory(cell)
        dates = dates And (VarType(cell) = vbDate Or VarType(cell) = vbEmpty)
        If VarType(cell) = vbDate Then dated = dated + 1
    Next i
    args(0).Name = "CellRangeRepresentation"
    args(0).Value = XlC_RangeRepresentation(source, doc.getDataProvider())
    args(1).Name = "DataRowSource"
    If byColumns Then args(1).Value = com.sun.star.chart.ChartDataRowSource.COLUMNS Else args(1).Value = com.sun.star.chart.ChartDataRowSource.ROWS
    args(2).Name = "FirstCellAsLabel"
    args(2).Value = labels
    ' A scatter's first column (row) is its x values, which the engine takes
    ' as numbers only when it is no categories.
    args(3).Name = "HasCategories"
    args(3).Value = categories And Not scatter
    doc.setArguments(args)
    dates = categories And dates And dated > 0 And Not scatter
    XlC_NoteDateChart chart, dates
    If dates Then XlC_DateCategories doc
End Sub

' Chart.PlotBy = v: the same cells' series in rows (columns). The engine's
' switch kept the labels' flags as they were, so a first row of names became
' the first column's (a column of data lost as names) and the names' row a
' series; Excel keeps each line of labels where it is: a row of names becomes
' the categories, a column of categories the names.
Private Sub XlC_SwitchPlotBy(chart, plotBy)
    Dim doc, used, args(3) As New com.sun.star.beans.PropertyValue, byColumns As Boolean, p
    Dim range As String, wasByColumns As Boolean, labels As Boolean, categories As Boolean, scatter As Boolean
    If plotBy <> xlRows And plotBy <> xlColumns Then Err.Raise 1004, , "Chart.PlotBy " & plotBy & " does not exist; use xlRows or xlColumns"
    doc = XlC_ChartDocument(chart)
    If doc.hasInternalDataProvider() Or XlC_HasPivotFields(chart) Then
        chart.PlotBy = plotBy
        Exit Sub
    End If
    For Each p In doc.getDataProvider().detectArguments(doc.getUsedData())
        Select Case p.Name
            Case "CellRangeRepresentation": range = p.Value
            Case "DataRowSource": wasByColumns = (p.Value = com.sun.star.chart.ChartDataRowSource.COLUMNS)
            Case "FirstCellAsLabel": labels = p.Value
            Case "HasCategories": categories = p.Value
        End Select
    Next p
    byColumns = (plotBy = xlColumns)
    If range = "" Or byColumns = wasByColumns Then Exit Sub
    scatter = doc.getFirstDiagram().getCoordinateSystems()(0).getChartTypes()(0).getChartType() = "com.sun.star.chart2.ScatterChartType"
    args(0).Name = "CellRangeRepresentation"
    args(0).Value = range
    args(1).Name = "DataRowSource"
    If byColumns Then args(1).Value = com.sun.star.chart.ChartDataRowSource.COLUMNS Else args(1).Value = com.sun.star.chart.ChartDataRowSource.ROWS
    args(2).Name = "FirstCellAsLabel"
    args(2).Value = categories
    args(3).Name = "HasCategories"
    args(3).Value = labels And Not scatter
    doc.setArguments(args)
    XlC_FixChart chart
End Sub

Private Sub XlC_NoteDateChart(chart, dated As Boolean)
    Dim key As String
    If XlC_DateCharts Is Nothing Then Set XlC_DateCharts = New Collection
    key = XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart)
    On Error Resume Next
    XlC_DateCharts.Remove key
    If dated Then XlC_DateCharts.Add True, key
End Sub

' Whether the chart's categories are dates alone, as its data was last set.
Private Function XlC_IsDateChart(chart) As Boolean
    If XlC_DateCharts Is Nothing Then Exit Function
    On Error Resume Next
    XlC_IsDateChart = XlC_DateCharts.Item(XlC_ChartSheetName(chart) & "!" & XlC_ChartName(chart))
End Function

' A chart's categories on Excel's automatic date axis, which the engine saves
' as one (its automatic axis of dates it saves as text categories); a pie has
' no axis, a scatter's X values are numbers.
Private Sub XlC_DateCategories(doc)
    Dim system, axis, scale
    system = doc.getFirstDiagram().getCoordinateSystems()(0)
    Select Case system.getChartTypes()(0).getChartType()
        Case "com.sun.star.chart2.PieChartType", "com.sun.star.chart2.ScatterChartType": Exit Sub
    End Select
    axis = system.getAxisByDimension(0, 0)
    scale = axis.getScaleData()
    scale.AxisType = com.sun.star.chart2.AxisType.DATE
    scale.AutoDateAxis = True
    axis.setScaleData(scale)
End Sub

Private Function XlC_IsCategory(value) As Boolean
    XlC_IsCategory = VarType(value) = vbString Or VarType(value) = vbDate
End Function

' Chart.HasPivotFields: whether the chart's data lies in a pivot table's cells.
Private Function XlC_HasPivotFields(chart) As Boolean
    XlC_HasPivotFields = XlC_PivotOfChart(chart) <> ""
End Function

' Chart.PivotLayout, whose one member here is PivotTable: the table the chart
' shows; Nothing for a plain chart, as in Excel.
Private Function XlC_PivotLayout(chart)
    Dim pivot As String, layout As Object
    pivot = XlC_PivotOfChart(chart)
    If pivot = "" Then
        Set XlC_PivotLayout = Nothing
        Exit Function
    End If
    Set layout = New XlCPivotTable
    layout.InitLayout Left(pivot, InStr(pivot, Chr(0)) - 1), Mid(pivot, InStr(pivot, Chr(0)) + 1)
    Set XlC_PivotLayout = layout
End Function

' "sheet" & Chr(0) & "pivot" of the pivot table the chart shows, or "".
Private Function XlC_PivotOfChart(chart) As String
    Dim pivots As Object
    Set pivots = New XlCPivotTable
    XlC_PivotOfChart = pivots.PivotOfChart(XlC_ChartDocument(chart))
End Function

' Whether the areas of a chart source stand side by side (each spanning the
' first area's rows, left to right); otherwise they must stand one under
' another (each spanning its columns, top to bottom), as Excel takes them.
Private Function XlC_AreasSideBySide(source) As Boolean
    Dim first, before, area, i As Long, sideBySide As Boolean, stacked As Boolean
    Set first = source.Areas(1)
    sideBySide = True: stacked = True
    For i = 2 To source.Areas.Count
        Set before = source.Areas(i - 1): Set area = source.Areas(i)
        sideBySide = sideBySide And area.Row = first.Row And area.Rows.Count = first.Rows.Count And area.Column >= before.Column + before.Columns.Count
        stacked = stacked And area.Column = first.Column And area.Columns.Count = first.Columns.Count And area.Row >= before.Row + before.Rows.Count
    Next i
    If Not sideBySide And Not stacked Then Err.Raise 1004, , "Chart.SetSourceData on a multi-area range whose areas do not line up side by side or one under another in order is not supported on this engine"
    XlC_AreasSideBySide = sideBySide
End Function

' The value at (row, column) of the table the source's areas make together.
Private Function XlC_SourceCell(source, sideBySide As Boolean, ByVal r As Long, ByVal c As Long)
    Dim area, i As Long
    For i = 1 To source.Areas.Count
        Set area = source.Areas(i)
        If sideBySide And c > area.Columns.Count Then
            c = c - area.Columns.Count
        ElseIf Not sideBySide And r > area.Rows.Count Then
            r = r - area.Rows.Count
        Else
            XlC_SourceCell = area.Cells(r, c).Value
            Exit Function
        End If
    Next i
End Function

' The range representation of every area of `source` for the chart's data
' provider, whose separator of areas follows the document's formula syntax.
Private Function XlC_RangeRepresentation(source, provider) As String
    Dim i As Long, sheet As String, separator, text As String
    sheet = "$'" & Replace(source.Worksheet.Name, "'", "''") & "'."
    For Each separator In Array(",", ";")
        text = sheet & source.Areas(1).Address
        For i = 2 To source.Areas.Count
            text = text & separator & sheet & source.Areas(i).Address
        Next i
        If provider.createDataSequenceByRangeRepresentationPossible(text) Then Exit For
    Next separator
    XlC_RangeRepresentation = text
End Function

' Names.Add of a workbook or a sheet (Worksheet.Names, the sheet's own name):
' the engine adds a name of a reference in Excel's grammar, but a constant or
' a formula (OFFSET(Sales!$A$1, ...)) it added in its own grammar, broken, or
' not at all, and RefersToR1C1 not at all. Such a name is added from Excel's
' formula (RefersTo a range: its reference), relative to the active cell as
' Excel reads it.
Private Sub XlC_AddExcelName(owner, name, refersTo, refersToR1C1)
    Dim names, origin, parser, formula As String, r1c1 As Boolean
    ' (A member read of a parameter here makes every call that passes a text
    ' fail with 91 on entering the procedure.)
    names = XlC_NamesOf(owner)
    If names.hasByName(name) Then Exit Sub
    If IsObject(refersTo) Then
        formula = XlC_ReferenceText(refersTo)
    ElseIf CStr(refersTo) <> "" Then
        formula = CStr(refersTo)
    Else
        formula = CStr(refersToR1C1)
        r1c1 = True
    End If
    If Left(formula, 1) = "=" Then formula = Mid(formula, 2)
    If formula = "" Then Exit Sub
    origin = XlC_Uno(ActiveCell).getCellAddress()
    ' A table's structured reference (Table1[Amount]) the parser does not read;
    ' the engine's own grammar has it.
    If InStr(formula, "[") > 0 Then
        names.addNewByName(name, formula, origin, 0)
        Exit Sub
    End If
    parser = ThisComponent.createInstance("com.sun.star.sheet.FormulaParser")
    parser.CompileEnglish = True
    parser.OpCodeMap = ThisComponent.createInstance("com.sun.star.sheet.FormulaOpCodeMapper").getAvailableMappings(com.sun.star.sheet.FormulaLanguage.XL_ENGLISH, com.sun.star.sheet.FormulaMapGroup.ALL_EXCEPT_SPECIAL)
    parser.FormulaConvention = IIf(r1c1, com.sun.star.sheet.AddressConvention.XL_R1C1, com.sun.star.sheet.AddressConvention.XL_A1)
    names.addNewByName(name, "0", origin, 0)
    names.getByName(name).setTokens(parser.parseFormula(formula, origin))
End Sub

' Range("Fee") of a name, also a sheet's own ("Sales!Fee", or of the sheet
' the range belongs to: the active sheet for Range alone) or a table's: the
' engine's Range reads the workbook's names only, and failed with error 1 for
' others. A name none holds fails with 1004, as in Excel.
Private Function XlC_NamedRange(owner, reference As String)
    Dim at As Long, sheetName As String, name As String, names, cells, a, table
    On Error Resume Next
    Set XlC_NamedRange = owner.Range(reference)
    If Err.Number = 0 Then Exit Function
    On Error GoTo 0
    at = InStrRev(reference, "!")
    name = Mid(reference, at + 1)
    If at > 0 Then
        sheetName = Left(reference, at - 1)
        If Left(sheetName, 1) = "'" Then sheetName = Replace(Mid(sheetName, 2, Len(sheetName) - 2), "''", "'")
    ElseIf TypeName(owner) = "Range" Then
        sheetName = owner.Worksheet.Name
    Else
        ' A sheet, or a sheet's code name (its module, which forwards Name).
        On Error Resume Next
        sheetName = owner.Name
        On Error GoTo 0
    End If
    If sheetName <> "" Then
        If ThisComponent.Sheets.hasByName(sheetName) Then names = ThisComponent.Sheets.getByName(sheetName).NamedRanges
    End If
    If Not IsEmpty(names) Then
        If names.hasByName(name) Then cells = names.getByName(name).getReferredCells()
    End If
    ' A table's name alone: its data, as Excel reads Range("Sales").
    If (IsEmpty(cells) Or IsNull(cells)) And at = 0 Then
        For Each table In ThisComponent.DatabaseRanges.getElementNames()
            If StrComp(table, name, 1) = 0 Then
                Set XlC_NamedRange = XlC_TableRange(table & "[#Data]")
                Exit Function
            End If
        Next table
    End If
    If IsEmpty(cells) Or IsNull(cells) Then Err.Raise 1004, , "Method 'Range' of object '_Global' failed: no range named '" & reference & "'"
    a = cells.getRangeAddress()
    With Worksheets(ThisComponent.Sheets.getByIndex(a.Sheet).getName())
        Set XlC_NamedRange = .Range(.Cells(a.StartRow + 1, a.StartColumn + 1), .Cells(a.EndRow + 1, a.EndColumn + 1))
    End With
End Function

' Workbook.Names: the workbook's names, then each sheet's own, as Excel's
' collection holds them (the engine's held the workbook's only).
Private Function XlC_BookNames(book) As Collection
    Dim found As New Collection, i As Long, sheet, primed As String
    For i = 1 To book.Names.Count
        found.Add book.Names(i)
    Next i
    For Each sheet In book.Worksheets
        For i = 1 To sheet.Names.Count
            found.Add sheet.Names(i)
            ' The engine's Parent of such a name is its sheet once read here
            ' (read later through a parameter, it was the workbook).
            primed = TypeName(found(found.Count).Parent)
        Next i
    Next sheet
    Set XlC_BookNames = found
End Function

' Workbook.Names(i) of XlC_BookNames, or by name, a sheet's own as
' "Sheet1!Local" or "'My Sheet'!Local" too.
Private Function XlC_BookName(book, index)
    Dim all As Collection, at As Long, sheetName As String
    If VarType(index) = vbString Then
        at = InStrRev(index, "!")
        If at = 0 Then
            Set XlC_BookName = book.Names(index)
            Exit Function
        End If
        sheetName = Left(index, at - 1)
        If Left(sheetName, 1) = "'" Then sheetName = Replace(Mid(sheetName, 2, Len(sheetName) - 2), "''", "'")
        Set XlC_BookName = book.Worksheets(sheetName).Names(Mid(index, at + 1))
        Exit Function
    End If
    Set all = XlC_BookNames(book)
    If index < 1 Or index > all.Count Then Err.Raise 9, , "Names(" & index & "): Subscript out of range"
    Set XlC_BookName = all(index)
End Function

' The engine's names of a sheet (Worksheet.Names), else of the workbook.
Private Function XlC_NamesOf(owner)
    If TypeName(owner) = "Worksheet" Then
        XlC_NamesOf = XlC_DocumentOf(owner.Cells(1, 1)).Sheets.getByName(owner.Name).NamedRanges
    Else
        XlC_NamesOf = ThisComponent.NamedRanges
    End If
End Function

' A range's reference as Excel writes it in a formula: 'Sales'!$B$2:$B$13.
Private Function XlC_ReferenceText(target) As String
    XlC_ReferenceText = "'" & Replace(target.Worksheet.Name, "'", "''") & "'!" & target.Address
End Function

' Range.Name = "X": a workbook-level name for the range.
Private Sub XlC_NameRange(target, name)
    Dim origin As New com.sun.star.table.CellAddress
    If ThisComponent.NamedRanges.hasByName(name) Then ThisComponent.NamedRanges.removeByName(name)
    ThisComponent.NamedRanges.addNewByName(name, "$'" & Replace(target.Worksheet.Name, "'", "''") & "'." & target.Address, origin, 0)
End Sub

' Copies the visible rows of a (filtered) range one under another at the destination.
Private Sub XlC_CopyVisible(source, destination)
    Dim r As Long, n As Long
    For r = 1 To source.Rows.Count
        If Not source.Rows(r).EntireRow.Hidden Then
            source.Rows(r).Copy destination.Cells(1, 1).Offset(n, 0)
            n = n + 1
        End If
    Next r
End Sub

' ---- FormatConditions --------------------------------------------------------

Private Function XlC_CellRanges(target)
    Dim document
    Dim ranges, area
    document = XlC_DocumentOf(target)
    ranges = document.createInstance("com.sun.star.sheet.SheetCellRanges")
    For Each area In XlC_AreasUno(target)
        ranges.addRangeAddress(area.getRangeAddress(), False)
    Next area
    XlC_CellRanges = ranges
End Function

' A new, empty conditional format on `target`. The engine's API lists the
' format without telling the cells of it, so they would show it only once the
' file is opened again; copying the cells onto themselves tells them. Cells
' the engine will not copy keep the format all the same (it is saved). The
' copy numbers the cells' formats anew, an older one taking the new one's
' number, so the new one is found as the one without entries.
Private Function XlC_NewFormat(target)
    Dim sheet, formats, all, id As Long, i As Long, address, cells
    sheet = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name)
    formats = sheet.ConditionalFormats
    cells = XlC_CellRanges(target)
    id = formats.createByRange(cells)
    address = XlC_FormatBlock(sheet, cells.getRangeAddresses())
    On Error Resume Next
    XlC_CopyCells sheet, address, address
    On Error GoTo 0
    all = formats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).getCount() = 0 And all(i).Range.RangeAddressesAsString = cells.RangeAddressesAsString Then id = all(i).ID
    Next i
    For i = 0 To UBound(all)
        If all(i).ID = id Then XlC_NewFormat = all(i)
    Next i
End Function

' The address of the block that spans all the cell range addresses given.
Private Function XlC_Bounds(addresses)
    Dim bounds, address
    For Each address In addresses
        If IsEmpty(bounds) Then
            bounds = address
        Else
            XlC_Widen bounds, address
        End If
    Next address
    XlC_Bounds = bounds
End Function

' Widens the block `bounds` to take in `address`; whether it grew.
Private Function XlC_Widen(bounds, address) As Boolean
    XlC_Widen = address.StartColumn < bounds.StartColumn Or address.StartRow < bounds.StartRow Or address.EndColumn > bounds.EndColumn Or address.EndRow > bounds.EndRow
    If address.StartColumn < bounds.StartColumn Then bounds.StartColumn = address.StartColumn
    If address.StartRow < bounds.StartRow Then bounds.StartRow = address.StartRow
    If address.EndColumn > bounds.EndColumn Then bounds.EndColumn = address.EndColumn
    If address.EndRow > bounds.EndRow Then bounds.EndRow = address.EndRow
End Function

' The block the cells of `addresses` are copied in to tell them of a changed
' format: it spans them and every format of the sheet that meets it, so that
' the formats stay whole (a copy of part of a colour scale's cells made a
' second scale of that part, and left the first on cells it had not covered).
Private Function XlC_FormatBlock(sheet, addresses)
    Dim bounds, all, i As Long, grown As Boolean
    bounds = XlC_Bounds(addresses)
    all = sheet.ConditionalFormats.getConditionalFormats()
    Do
        grown = False
        For i = 0 To UBound(all)
            If XlC_AreasMeet(all(i).Range, bounds) Then
                If XlC_Widen(bounds, XlC_Bounds(all(i).Range.getRangeAddresses())) Then grown = True
            End If
        Next i
    Loop While grown
    XlC_FormatBlock = bounds
End Function

' Copies the cells of `source` onto `destination` on `sheet`, with their
' conditional formats; shapes anchored in the cells come back as copies on top
' of the originals, and the copies go.
Private Sub XlC_CopyCells(sheet, source, destination)
    Dim drawPage, drawn As Long, corner As New com.sun.star.table.CellAddress
    corner.Sheet = destination.Sheet
    corner.Column = destination.StartColumn
    corner.Row = destination.StartRow
    drawPage = sheet.DrawPage
    drawn = drawPage.Count
    sheet.copyRange(corner, source)
    Do While drawPage.Count > drawn
        drawPage.remove(drawPage.getByIndex(drawPage.Count - 1))
    Loop
End Sub

' A new conditional format on `target` with one entry of `entryType`, and a
' style of its own; returns the condition object.
Private Function XlC_NewCondition(target, entryType)
    Dim format
    format = XlC_NewFormat(target)
    format.createEntry(entryType, 0)
    Set XlC_NewCondition = XlC_ConditionOf(target, format)
End Function

' The condition object of the format's first entry, given a cell style of its own.
Private Function XlC_ConditionOf(target, format)
    Dim document
    Dim styles, style, name As String, n As Long, condition
    document = XlC_DocumentOf(target)
    styles = document.StyleFamilies.getByName("CellStyles")
    n = 1
    Do While styles.hasByName("XlC_Condition" & n)
        n = n + 1
    Loop
    name = "XlC_Condition" & n
    style = document.createInstance("com.sun.star.style.CellStyle")
    styles.insertByName(name, style)
    format.getByIndex(0).StyleName = name
    Set condition = New XlCFormatCondition
    condition.Init format.getByIndex(0), styles.getByName(name)
    condition.Locate XlC_RulePlace(target.Worksheet.Name, format, 0)
    Set XlC_ConditionOf = condition
End Function

' FormatConditions.Add(Type:=xlTimePeriod, DateOperator): the cells whose date
' lies in the period (xlToday 0, xlYesterday 1, xlLast7Days 2, xlThisWeek 3,
' xlLastWeek 4, xlLastMonth 5, xlTomorrow 6, xlNextWeek 7, xlNextMonth 8,
' xlThisMonth 9). The engine's date rules refuse their period over its API (an
' IllegalArgumentException for every DateType), so the rule comes from a
' scratch document, as colour scales do, known by a style name of its own.
Private Function XlC_FCTimePeriod(target, Optional period)
    Dim periods, all, i As Long, format
    periods = Array("today", "yesterday", "last-7-days", "this-week", "last-week", "last-month", "tomorrow", "next-week", "next-month", "this-month")
    If Not XlC_Given(period) Then Err.Raise 1004, , "FormatConditions.Add(Type:=xlTimePeriod) needs its DateOperator"
    If period < 0 Or period > 9 Then Err.Raise 1004, , "FormatConditions.Add: DateOperator " & period & " does not exist"
    XlC_FCFromScratch target, "<calcext:date-is calcext:style=""XlC_PeriodMark"" calcext:date=""" & periods(period) & """/>", "Add"
    all = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).getByIndex(0).Type = com.sun.star.sheet.ConditionEntryType.DATE Then
            If all(i).getByIndex(0).StyleName = "XlC_PeriodMark" Then format = all(i)
        End If
    Next i
    If IsEmpty(format) Then Err.Raise 1004, , "FormatConditions.Add(Type:=xlTimePeriod): the engine did not keep the rule"
    Set XlC_FCTimePeriod = XlC_ConditionOf(target, format)
End Function

Private Function XlC_Formula(formula) As String
    XlC_Formula = CStr(formula)
    If Left(XlC_Formula, 1) = "=" Then XlC_Formula = Mid(XlC_Formula, 2)
End Function

'' FormatConditions.Add(Type, Operator, Formula1, Formula2, String, TextOperator):
' cell value (1), expression (2), text (9: xlContains 0, xlDoesNotContain 1,
' xlBeginsWith 2, xlEndsWith 3), blanks (10) and no blanks (13) as Excel's
' formulas for them over the first cell, errors (16) and no errors (17), and
' dates in a period (11).
Private Function XlC_FCAdd(target, conditionType, Optional op, Optional formula1, Optional formula2, Optional textValue, Optional textOp, Optional dateOp)
    Dim condition, o
    XlC_Formatted target, "FormatConditions", "Add"
    If conditionType = xlTimePeriod Then
        Set XlC_FCAdd = XlC_FCTimePeriod(target, dateOp)
        Exit Function
    End If
    Set condition = XlC_NewCondition(target, com.sun.star.sheet.ConditionEntryType.CONDITION)
    Select Case conditionType
        Case 1
            If IsMissing(op) Then op = 1
            If IsEmpty(op) Then op = 1
            Select Case op
                Case 1: o = com.sun.star.sheet.ConditionFormatOperator.BETWEEN
                Case 2: o = com.sun.star.sheet.ConditionFormatOperator.NOT_BETWEEN
                Case 3: o = com.sun.star.sheet.ConditionFormatOperator.EQUAL
                Case 4: o = com.sun.star.sheet.ConditionFormatOperator.NOT_EQUAL
                Case 5: o = com.sun.star.sheet.ConditionFormatOperator.GREATER
                Case 6: o = com.sun.star.sheet.ConditionFormatOperator.LESS
                Case 7: o = com.sun.star.sheet.ConditionFormatOperator.GREATER_EQUAL
                Case 8: o = com.sun.star.sheet.ConditionFormatOperator.LESS_EQUAL
            End Select
            condition.Entry.Operator = o
            condition.Entry.Formula1 = XlC_ConditionFormula(target.Worksheet.Name, XlC_Formula(formula1), True)
            If Not IsMissing(formula2) Then
                If Not IsEmpty(formula2) Then condition.Entry.Formula2 = XlC_ConditionFormula(target.Worksheet.Name, XlC_Formula(formula2), True)
            End If
        Case 2
            condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.EXPRESSION
            condition.Entry.Formula1 = XlC_ConditionFormula(target.Worksheet.Name, XlC_Formula(formula1), True)
        Case 9
            If IsMissing(textOp) Then textOp = 0
            If IsEmpty(textOp) Then textOp = 0
            Select Case textOp
                Case 0: o = com.sun.star.sheet.ConditionFormatOperator.CONTAINS
                Case 1: o = com.sun.star.sheet.ConditionFormatOperator.NOT_CONTAINS
                Case 2: o = com.sun.star.sheet.ConditionFormatOperator.BEGINS_WITH
                Case 3: o = com.sun.star.sheet.ConditionFormatOperator.ENDS_WITH
                Case Else: Err.Raise 1004, , "FormatConditions.Add: TextOperator " & textOp & " does not exist"
            End Select
            condition.Entry.Operator = o
            condition.Entry.Formula1 = Chr(34) & Replace(CStr(textValue), Chr(34), Chr(34) & Chr(34)) & Chr(34)
        Case 10, 13
            condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.EXPRESSION
            condition.Entry.Formula1 = "LEN(TRIM(" & target.Cells(1, 1).Address(False, False) & "))" & IIf(conditionType = 10, "=0", ">0")
        Case 16
            condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.ERROR
        Case 17
            condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.NO_ERROR
        Case Else
            Err.Raise 1004, , "FormatConditions.Add of type " & conditionType & " is not supported on this engine"
    End Select
    Set XlC_FCAdd = condition
End Function

Private Function XlC_FCTop10(target)
    Dim condition
    XlC_Formatted target, "FormatConditions", "AddTop10"
    Set condition = XlC_NewCondition(target, com.sun.star.sheet.ConditionEntryType.CONDITION)
    condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.TOP_N_ELEMENTS
    condition.Entry.Formula1 = "10"
    Set XlC_FCTop10 = condition
End Function

' AddUniqueValues: the cells whose value is unique in the range, or with
' DupeUnique = xlDuplicate those whose value is there more than once.
Private Function XlC_FCUniqueValues(target)
    Dim condition
    XlC_Formatted target, "FormatConditions", "AddUniqueValues"
    Set condition = XlC_NewCondition(target, com.sun.star.sheet.ConditionEntryType.CONDITION)
    condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.UNIQUE
    Set XlC_FCUniqueValues = condition
End Function

Private Function XlC_FCAboveAverage(target)
    Dim condition
    XlC_Formatted target, "FormatConditions", "AddAboveAverage"
    Set condition = XlC_NewCondition(target, com.sun.star.sheet.ConditionEntryType.CONDITION)
    condition.Entry.Operator = com.sun.star.sheet.ConditionFormatOperator.ABOVE_AVERAGE
    Set XlC_FCAboveAverage = condition
End Function

' Whether a data bar starts at its range's lowest value (MinPoint of type
' xlConditionValueLowestValue), which the engine holds as its automatic end
' and saves so: noted for the save as "OrvDataBarsFromLowest:<sheet>", the
' ranges of such bars, ";" between.
' Called from the classes, it reaches the notes itself: the module's private
' procedures are out of their reach.
Public Sub XlC_NoteDataBarFromLowest(ByVal sheetName As String, ByVal address As String, ByVal lowest As Boolean)
    Dim props, key As String, entries, i As Long, kept As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = "OrvDataBarsFromLowest:" & sheetName
    If props.getPropertySetInfo().hasPropertyByName(key) Then
        entries = Split(props.getPropertyValue(key), ";")
        For i = 0 To UBound(entries)
            If entries(i) <> address Then kept = kept & ";" & entries(i)
        Next i
        props.removeProperty(key)
    End If
    If lowest Then kept = kept & ";" & address
    ' 128: a property that may be removed again
    If kept <> "" Then props.addProperty(key, 128, Mid(kept, 2))
End Sub

' The icon sets' "greater than" thresholds (IconCriteria(i).Operator =
' xlGreater), which the engine's sets have not: noted for the save as
' "OrvIconThresholds:<sheet>", per set "<cells>|<thresholds from 1, "," between>",
' ";" between sets; the cells are the set's own where it is known among the
' rules, else those it was found on.
Public Sub XlC_NoteIconThreshold(place, target, ByVal threshold As Long, ByVal greater As Boolean)
    Dim sheetName As String, cells As String, entries, i As Long, kept As String, listed As String, n
    XlC_IconSetCells place, target, sheetName, cells
    entries = Split(XlC_NoteOf("OrvIconThresholds:" & sheetName), ";")
    For i = 0 To UBound(entries)
        If Left(entries(i), Len(cells) + 1) = cells & "|" Then
            For Each n In Split(Mid(entries(i), Len(cells) + 2), ",")
                If CLng(n) <> threshold Then listed = listed & "," & n
            Next n
        ElseIf entries(i) <> "" Then
            kept = kept & ";" & entries(i)
        End If
    Next i
    If greater Then listed = listed & "," & threshold
    If listed <> "" Then kept = kept & ";" & cells & "|" & Mid(listed, 2)
    XlC_Note "OrvIconThresholds:" & sheetName, Mid(kept, 2)
End Sub

Public Function XlC_IconThresholdIsGreater(place, target, ByVal threshold As Long) As Boolean
    Dim sheetName As String, cells As String, entry, n
    XlC_IconSetCells place, target, sheetName, cells
    For Each entry In Split(XlC_NoteOf("OrvIconThresholds:" & sheetName), ";")
        If Left(entry, Len(cells) + 1) = cells & "|" Then
            For Each n In Split(Mid(entry, Len(cells) + 2), ",")
                If CLng(n) = threshold Then XlC_IconThresholdIsGreater = True
            Next n
        End If
    Next entry
End Function

' The sheet and cells of an icon set as the save writes them ("A1:A6 C1:C6").
Private Sub XlC_IconSetCells(place, target, sheetName As String, cells As String)
    If IsEmpty(place) Then
        sheetName = target.Worksheet.Name
        cells = Replace(target.Address(False, False), ",", " ")
    Else
        sheetName = place(0)
        cells = XlC_SavedCells(XlC_RuleAt(place)(0))
    End If
End Sub

' Data bars: the engine's entry starts black with both ends at the value 0,
' negative bars as the others; Excel's starts blue, gradient filled, with
' automatic ends and negative bars in red.
Private Function XlC_FCDatabar(target)
    Dim format, entry, ends, bar
    XlC_Formatted target, "FormatConditions", "AddDatabar"
    format = XlC_NewFormat(target)
    format.createEntry(com.sun.star.sheet.ConditionEntryType.DATABAR, 0)
    entry = format.getByIndex(0)
    entry.Color = &H638EC6
    entry.UseGradient = True
    entry.ShowValue = True
    entry.UseNegativeColor = True
    entry.NegativeColor = &HFF0000
    ends = entry.DataBarEntries
    ends(0).setType(com.sun.star.sheet.DataBarEntryType.DATABAR_AUTO)
    ends(1).setType(com.sun.star.sheet.DataBarEntryType.DATABAR_AUTO)
    Set bar = New XlCDatabar
    bar.Init entry, target.Worksheet.Name, target.Address(False, False)
    bar.Locate XlC_RulePlace(target.Worksheet.Name, format, 0)
    bar.NoteAnew
    Set XlC_FCDatabar = bar
End Function

' The scratch sheet's own format, on its mark row.
Private Function XlC_ScratchFormat(scratch)
    Dim all, i As Long
    all = scratch.ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).Range.getRangeAddresses()(0).StartRow = 1048575 Then XlC_ScratchFormat = all(i)
    Next i
End Function

' Colour scales and icon sets: the engine's API makes them without any
' entries and cannot add one, so a format with Excel's default entries comes
' from a small generated document (`body` is its format element). It is
' imported as a scratch sheet, the target's cells go there and come back with
' the format (contents and formats unchanged), and the scratch sheet is
' removed. `member` names the construct in errors.
Private Sub XlC_FCFromScratch(target, body As String, member As String)
    Dim sheets, scratchName As String, scratch, sheet, address, back, area, mark
    Dim ranges, number As Long, description As String, frozen
    ' Its scratch sheet and the rule's cells are the macro's workbook's.
    XlC_OfThisBookOnly target, "FormatConditions." & member
    sheets = ThisComponent.Sheets
    sheet = sheets.getByName(target.Worksheet.Name)
    address = XlC_FormatBlock(sheet, XlC_CellRanges(target).getRangeAddresses())
    frozen = XlC_FrozenPanes()
    scratchName = XlC_UnusedSheetName("XlC_Scratch")
    XlC_ImportScratch scratchName, "<calcext:conditional-formats><calcext:conditional-format calcext:target-range-address=""" & scratchName & ".AMJ1048576"">" & body & "</calcext:conditional-format></calcext:conditional-formats>", "FormatConditions." & member & ": the engine did not take the format"
    On Error GoTo failed
    scratch = sheets.getByName(scratchName)
    ' The block of all the target's areas goes there and back at once.
    scratch.copyRange(scratch.getCellByPosition(address.StartColumn, address.StartRow).getCellAddress(), address)
    ranges = ThisComponent.createInstance("com.sun.star.sheet.SheetCellRanges")
    For Each area In XlC_CellRanges(target).getRangeAddresses()
        area.Sheet = scratch.getRangeAddress().Sheet
        ranges.addRangeAddress(area, False)
    Next area
    ' The cells' own rules were added first and stay first: the new one's
    ' cells (its mark row) copied onto themselves make it the last format.
    mark = XlC_ScratchFormat(scratch).Range.getRangeAddresses()(0)
    XlC_CopyCells scratch, mark, mark
    XlC_ScratchFormat(scratch).Range = ranges
    ' A struct assigned in Basic is the same struct: the scratch block is a new one.
    back = XlC_FormatBlock(sheet, XlC_CellRanges(target).getRangeAddresses())
    back.Sheet = scratch.getRangeAddress().Sheet
    XlC_CopyCells sheet, back, address
    XlC_DropScratch scratchName, frozen
    Exit Sub
failed:
    ' The scratch sheet never stays behind in the user's workbook.
    number = Err.Number
    description = Err.Description
    On Error Resume Next
    XlC_DropScratch scratchName, frozen
    On Error GoTo 0
    If Left(description, 17) <> "FormatConditions." Then description = "FormatConditions." & member & ": " & description
    Err.Raise number, , description
End Sub

' A sheet name of the workbook's not in use, `prefix` and a number.
Private Function XlC_UnusedSheetName(prefix As String) As String
    Dim n As Long
    n = 1
    Do While ThisComponent.Sheets.hasByName(prefix & n)
        n = n + 1
    Loop
    XlC_UnusedSheetName = prefix & n
End Function

' Loading a scratch document unfreezes the workbook's window: the frozen rows
' and columns (Empty when none), for XlC_DropScratch to freeze again.
Private Function XlC_FrozenPanes()
    If ThisComponent.CurrentController.hasFrozenPanes() Then XlC_FrozenPanes = Array(XlC_SplitCount(ActiveWindow, True), XlC_SplitCount(ActiveWindow, False))
End Function

Private Sub XlC_DropScratch(name As String, frozen)
    If ThisComponent.Sheets.hasByName(name) Then ThisComponent.Sheets.removeByName(name)
    If Not IsEmpty(frozen) Then XlC_FreezeCounts ActiveWindow, frozen(0), frozen(1)
End Sub

' Imports the sheet `name` of a generated flat document whose sheet holds
' `content` (formats or sparklines, addressed on that sheet), for what the
' engine's API cannot make. `failure` is the error when the engine drops it.
Private Sub XlC_ImportScratch(name As String, content As String, failure As String)
    Dim sheets, tempFile, path As String, f As Integer, source
    Dim props(1) As New com.sun.star.beans.PropertyValue
    sheets = ThisComponent.Sheets
    tempFile = CreateUnoService("com.sun.star.io.TempFile")
    tempFile.RemoveFile = False
    path = ConvertFromURL(tempFile.Uri)
    tempFile.closeOutput()
    f = FreeFile
    Open path For Output As #f
    Print #f, XlC_ScratchDocument(name, content)
    Close #f
    props(0).Name = "Hidden"
    props(0).Value = True
    props(1).Name = "FilterName"
    props(1).Value = "OpenDocument Spreadsheet Flat XML"
    source = StarDesktop.loadComponentFromURL(ConvertToURL(path), "_blank", 0, props)
    ' The engine raises here even when the sheet arrived; what counts is the sheet.
    On Error Resume Next
    sheets.importSheet(source, name, sheets.getCount())
    source.close(True)
    Kill path
    On Error GoTo 0
    If Not sheets.hasByName(name) Then Err.Raise 1004, , failure
End Sub

Private Function XlC_ScratchDocument(sheetName As String, content As String) As String
    Dim x As String
    x = "<?xml version=""1.0"" encoding=""UTF-8""?>" & Chr(10)
    x = x & "<office:document xmlns:office=""urn:oasis:names:tc:opendocument:xmlns:office:1.0"""
    x = x & " xmlns:table=""urn:oasis:names:tc:opendocument:xmlns:table:1.0"""
    x = x & " xmlns:calcext=""urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0"""
    x = x & " office:version=""1.3"" office:mimetype=""application/vnd.oasis.opendocument.spreadsheet"">"
    x = x & "<office:body><office:spreadsheet><table:table table:name=""" & sheetName & """>"
    x = x & "<table:table-row><table:table-cell/></table:table-row>"
    x = x & content
    x = x & "</table:table></office:spreadsheet></office:body></office:document>"
    XlC_ScratchDocument = x
End Function

Private Function XlC_FCColorScale(target, Optional scaleType)
    Dim count As Integer, all, i As Long, format, entry, ends, scale
    XlC_Formatted target, "FormatConditions", "AddColorScale"
    count = 3
    If Not IsMissing(scaleType) Then count = CInt(scaleType)
    If count <> 2 And count <> 3 Then Err.Raise 1004, , "FormatConditions.AddColorScale of type " & count & " does not exist"
    XlC_FCFromScratch target, XlC_ScaleBody(count), "AddColorScale"
    ' The copy gives the cells' other formats new IDs (an ID can come back on
    ' another format), so the new scale is known by its first colour, which
    ' then becomes Excel's.
    all = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).getByIndex(0).Type = com.sun.star.sheet.ConditionEntryType.COLORSCALE Then
            ends = all(i).getByIndex(0).ColorScaleEntries
            If ends(0).getColor() = XlC_ScaleMarkColor Then
                format = all(i)
                entry = format.getByIndex(0)
            End If
        End If
    Next i
    If IsEmpty(entry) Then Err.Raise 1004, , "FormatConditions.AddColorScale: the engine did not keep the colour scale"
    ends = entry.ColorScaleEntries
    ends(0).setColor(&HF8696B)
    Set scale = New XlCColorScale
    scale.Init entry
    scale.Locate XlC_RulePlace(target.Worksheet.Name, format, 0)
    Set XlC_FCColorScale = scale
End Function

' Excel's default scale, lowest value red (at first the mark colour),
' (50th percentile yellow,) highest value green.
Private Function XlC_ScaleBody(count As Integer) As String
    Dim x As String
    x = "<calcext:color-scale>"
    x = x & "<calcext:color-scale-entry calcext:value=""0"" calcext:type=""minimum"" calcext:color=""#f8696c""/>"
    If count = 3 Then x = x & "<calcext:color-scale-entry calcext:value=""50"" calcext:type=""percentile"" calcext:color=""#ffeb84""/>"
    x = x & "<calcext:color-scale-entry calcext:value=""0"" calcext:type=""maximum"" calcext:color=""#63be7b""/>"
    XlC_ScaleBody = x & "</calcext:color-scale>"
End Function

' FormatConditions.AddIconSetCondition: Excel's three traffic lights.
Private Function XlC_FCIconSet(target)
    XlC_Formatted target, "FormatConditions", "AddIconSetCondition"
    Set XlC_FCIconSet = XlC_NewIconSet(target, 4, False, True)
End Function

' An icon set of Excel's number `iconSet` on `target`, its icons shown from
' 0 %, 1/n, 2/n... of the values on. Until it is found again the first
' threshold holds a mark value.
Private Function XlC_NewIconSet(target, iconSet As Long, reverse As Boolean, showValue As Boolean)
    Dim format, entry, ends, condition
    XlC_FCFromScratch target, XlC_IconSetBody(iconSet), "AddIconSetCondition"
    format = XlC_MarkedIconSet(target.Worksheet.Name)
    If IsEmpty(format) Then Err.Raise 1004, , "FormatConditions.AddIconSetCondition: the engine did not keep the icon set"
    entry = format.getByIndex(0)
    ends = entry.IconSetEntries
    ends(0).setFormula("0")
    entry.Reverse = reverse
    entry.ShowValue = showValue
    Set condition = New XlCIconSetCondition
    condition.Init entry, target, iconSet
    condition.Locate XlC_RulePlace(target.Worksheet.Name, format, 0)
    Set XlC_NewIconSet = condition
End Function

' The conditional format of the sheet whose icon set's first threshold holds
' the mark value, or Empty.
Private Function XlC_MarkedIconSet(sheetName As String)
    Dim all, i As Long
    XlC_MarkedIconSet = Empty
    all = ThisComponent.Sheets.getByName(sheetName).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).getByIndex(0).Type = com.sun.star.sheet.ConditionEntryType.ICONSET Then
            If Val(all(i).getByIndex(0).IconSetEntries(0).getFormula()) = XlC_IconSetMark Then
                XlC_MarkedIconSet = all(i)
                Exit Function
            End If
        End If
    Next i
End Function

' Excel's icon sets by number (xl3Arrows 1 ... xl5Boxes 20), as the flat
' document names them.
Private Function XlC_IconSetName(iconSet As Long) As String
    Dim names
    names = Array("3Arrows", "3ArrowsGray", "3Flags", "3TrafficLights1", "3TrafficLights2", "3Signs", "3Symbols", "3Symbols2", _
                  "4Arrows", "4ArrowsGray", "4RedToBlack", "4Rating", "4TrafficLights", "5Arrows", "5ArrowsGray", "5Rating", _
                  "5Quarters", "3Stars", "3Triangles", "5Boxes")
    If iconSet < 1 Or iconSet > 20 Then Err.Raise 1004, , "IconSets(" & iconSet & ") does not exist"
    XlC_IconSetName = names(iconSet - 1)
End Function

Private Function XlC_IconSetBody(iconSet As Long) As String
    Dim x As String, name As String, count As Integer, i As Integer, threshold As Long
    name = XlC_IconSetName(iconSet)
    count = CInt(Left(name, 1))
    x = "<calcext:icon-set calcext:icon-set-type=""" & name & """>"
    For i = 0 To count - 1
        threshold = CLng(100 * i / count)
        If i = 0 Then threshold = XlC_IconSetMark
        x = x & "<calcext:formatting-entry calcext:value=""" & threshold & """ calcext:type=""percent""/>"
    Next i
    XlC_IconSetBody = x & "</calcext:icon-set>"
End Function

' Workbook.IconSets(i): the set's number, which IconSet takes.
Private Function XlC_IconSetOf(iconSet)
    XlC_IconSetName CLng(iconSet)
    XlC_IconSetOf = CLng(iconSet)
End Function

' IconSetCondition.IconSet = ...: the format is made again on its range with
' the new set's icons and thresholds (the engine cannot change the number of
' an icon set's thresholds); order and "icon only" stay as they were.
Private Sub XlC_SetIconSet(condition, iconSet)
    Dim entry, old, fresh, reverse As Boolean, showValue As Boolean, sheetName As String
    If CLng(iconSet) = condition.IconSetNumber Then Exit Sub
    XlC_IconSetName CLng(iconSet)
    entry = condition.Entry
    reverse = entry.Reverse
    showValue = entry.ShowValue
    entry.IconSetEntries(0).setFormula(CStr(XlC_IconSetMark))
    sheetName = condition.Target.Worksheet.Name
    old = XlC_MarkedIconSet(sheetName)
    If Not IsEmpty(old) Then ThisComponent.Sheets.getByName(sheetName).ConditionalFormats.removeByID(old.ID)
    Set fresh = XlC_NewIconSet(condition.Target, CLng(iconSet), reverse, showValue)
    condition.Init fresh.Entry, fresh.Target, CLng(iconSet)
    condition.Locate fresh.Place
End Sub

' Whether a format's cells (`ranges`, of one or more areas) meet the cells of
' `address`.
Private Function XlC_AreasMeet(ranges, address) As Boolean
    Dim areas, a, j As Long
    areas = ranges.getRangeAddresses()
    For j = 0 To UBound(areas)
        a = areas(j)
        If a.StartRow <= address.EndRow And a.EndRow >= address.StartRow And a.StartColumn <= address.EndColumn And a.EndColumn >= address.StartColumn Then
            XlC_AreasMeet = True
            Exit Function
        End If
    Next j
End Function

Private Function XlC_RangesMeet(one, other) As Boolean
    Dim areas, j As Long
    areas = other.getRangeAddresses()
    For j = 0 To UBound(areas)
        If XlC_AreasMeet(one, areas(j)) Then
            XlC_RangesMeet = True
            Exit Function
        End If
    Next j
End Function

' The rules on cells of `target` as Array(format, entry index), in the
' engine's order: the order the macro added them in, a loaded workbook's in
' its file's order.
Private Function XlC_FCOn(target)
    Dim all, i As Long, j As Long, mine, found As New Collection
    mine = XlC_Uno(target).getRangeAddress()
    all = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If XlC_AreasMeet(all(i).Range, mine) Then
            For j = 0 To all(i).getCount() - 1
                found.Add Array(all(i), j)
            Next j
        End If
    Next i
    Set XlC_FCOn = found
End Function

Private Function XlC_FCCount(target) As Long
    XlC_FCCount = XlC_FCOn(target).Count
End Function

' FormatConditions(index), counted in the engine's order of the rules.
Private Function XlC_FCItem(target, index)
    Dim found, entry, condition
    Set found = XlC_FCOn(target)
    If index < 1 Or index > found.Count Then Err.Raise 9, , "FormatConditions(" & index & ") does not exist"
    entry = found(index)(0).getByIndex(found(index)(1))
    Select Case entry.Type
        Case com.sun.star.sheet.ConditionEntryType.COLORSCALE
            Set condition = New XlCColorScale
            condition.Init entry
        Case com.sun.star.sheet.ConditionEntryType.ICONSET
            Set condition = New XlCIconSetCondition
            condition.Init entry, target, 0
        Case com.sun.star.sheet.ConditionEntryType.DATABAR
            Set condition = New XlCDatabar
            condition.Init entry, target.Worksheet.Name, target.Address(False, False)
        Case com.sun.star.sheet.ConditionEntryType.CONDITION, com.sun.star.sheet.ConditionEntryType.DATE
            Set condition = New XlCFormatCondition
            condition.Init entry, XlC_DocumentOf(target).StyleFamilies.getByName("CellStyles").getByName(entry.StyleName)
        Case Else
            Err.Raise 1004, , "FormatConditions(" & index & ") of this kind is not supported on this engine"
    End Select
    condition.Locate XlC_RulePlace(target.Worksheet.Name, found(index)(0), found(index)(1))
    Set XlC_FCItem = condition
End Function

' For Each over FormatConditions: every rule of the range, in order.
Private Function XlC_FCAll(target)
    Dim all As New Collection, i As Long
    For i = 1 To XlC_FCCount(target)
        all.Add XlC_FCItem(target, i)
    Next i
    Set XlC_FCAll = all
End Function

' Where a rule stands: its sheet, its format's ID and its entry's index, with
' the format's cells, the entry's kind and a condition's own style (no other
' rule has it), to find it again once a later rule's copy of the cells has
' numbered the formats anew.
Private Function XlC_RulePlace(sheetName As String, format, index As Long)
    Dim entry
    entry = format.getByIndex(index)
    XlC_RulePlace = Array(sheetName, format.ID, index, format.Range.RangeAddressesAsString, entry.Type, XlC_RuleStyle(entry))
End Function

Private Function XlC_RuleStyle(entry) As String
    Select Case entry.Type
        Case com.sun.star.sheet.ConditionEntryType.CONDITION, com.sun.star.sheet.ConditionEntryType.DATE
            XlC_RuleStyle = entry.StyleName
    End Select
End Function

' FormatCondition.AppliesTo: the cells of the rule's format.
Public Function XlC_RuleCells(place, member As String)
    If IsEmpty(place) Then Err.Raise 1004, , member & ".AppliesTo is not supported on this engine"
    Set XlC_RuleCells = Worksheets(place(0)).Range(XlC_AddressesText(XlC_RuleAt(place)(0).Range.getRangeAddresses()))
End Function

' FormatCondition.ModifyAppliesToRange: the rule's format moved onto other
' cells of its sheet; returns the rule's new place. A rule sharing its format
' with other rules cannot move alone.
Public Function XlC_RuleMove(place, target, member As String)
    Dim at, sheet, both, all, i As Long, cells As String, bounds
    If IsEmpty(place) Then Err.Raise 1004, , member & ".ModifyAppliesToRange is not supported on this engine"
    If target.Worksheet.Name <> place(0) Then Err.Raise 1004, , member & ".ModifyAppliesToRange: the cells must be on the rule's sheet"
    at = XlC_RuleAt(place)
    If at(0).getCount() > 1 Then Err.Raise 1004, , member & ".ModifyAppliesToRange of a rule that shares its format with other rules is not supported on this engine"
    sheet = ThisComponent.Sheets.getByName(place(0))
    both = XlC_CellRanges(target)
    both.addRangeAddresses(at(0).Range.getRangeAddresses(), False)
    at(0).Range = XlC_CellRanges(target)
    cells = at(0).Range.RangeAddressesAsString
    ' The cells show a changed format once copied onto themselves (see
    ' XlC_NewFormat), those it left and those it took.
    bounds = XlC_FormatBlock(sheet, both.getRangeAddresses())
    On Error Resume Next
    XlC_CopyCells sheet, bounds, bounds
    On Error GoTo 0
    ' The copies number the formats anew: the moved one is known by its cells and its rule.
    all = sheet.ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).Range.RangeAddressesAsString = cells Then
            If XlC_IsRuleAt(place, all(i), 0) Then XlC_RuleMove = XlC_RulePlace(place(0), all(i), 0)
        End If
    Next i
    If IsEmpty(XlC_RuleMove) Then Err.Raise 1004, , member & ".ModifyAppliesToRange: the engine did not keep the rule"
    XlC_RekeyRuleStops place(0)
End Function

Private Function XlC_IsRuleAt(place, format, index As Long) As Boolean
    If index >= format.getCount() Then Exit Function
    XlC_IsRuleAt = format.getByIndex(index).Type = place(4) And XlC_RuleStyle(format.getByIndex(index)) = place(5)
End Function

' The rule at `place` as Array(format, entry index).
Private Function XlC_RuleAt(place)
    Dim all, i As Long, j As Long
    all = ThisComponent.Sheets.getByName(place(0)).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).ID = place(1) And all(i).Range.RangeAddressesAsString = place(3) Then
            If XlC_IsRuleAt(place, all(i), place(2)) Then
                XlC_RuleAt = Array(all(i), place(2))
                Exit Function
            End If
        End If
    Next i
    If place(5) <> "" Then
        For i = 0 To UBound(all)
            For j = 0 To all(i).getCount() - 1
                If XlC_RuleStyle(all(i).getByIndex(j)) = place(5) Then
                    XlC_RuleAt = Array(all(i), j)
                    Exit Function
                End If
            Next j
        Next i
    End If
    Err.Raise 1004, , "The conditional format is no longer on the sheet"
End Function

' FormatCondition.Delete: the rule alone goes.
Public Sub XlC_RuleDelete(place, member As String)
    Dim at, first
    If IsEmpty(place) Then Err.Raise 1004, , member & ".Delete is not supported on this engine; use FormatConditions.Delete"
    at = XlC_RuleAt(place)
    first = at(0).Range.getRangeAddresses()(0)
    XlC_Formatted Worksheets(place(0)).Cells(first.StartRow + 1, first.StartColumn + 1), member, "Delete"
    If at(0).getCount() = 1 Then
        ThisComponent.Sheets.getByName(place(0)).ConditionalFormats.removeByID(at(0).ID)
    Else
        at(0).removeByIndex(at(1))
    End If
    XlC_RekeyRuleStops place(0)
End Sub

' FormatCondition.Priority: the rule's place in the order the sheet's rules
' are evaluated (and saved) in, from 1.
Public Function XlC_RulePriority(place, member As String) As Long
    Dim at, all, i As Long, j As Long, n As Long
    If IsEmpty(place) Then Err.Raise 1004, , member & ".Priority is not supported on this engine for a rule just added; read it from FormatConditions(i)"
    at = XlC_RuleAt(place)
    all = ThisComponent.Sheets.getByName(place(0)).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        For j = 0 To all(i).getCount() - 1
            n = n + 1
            If all(i).ID = at(0).ID And j = at(1) Then
                XlC_RulePriority = n
                Exit Function
            End If
        Next j
    Next i
End Function

' FormatCondition.StopIfTrue: the engine's rules never stop the rules under
' them, so a stopping rule is noted for the save ("OrvConditionStops:<sheet>",
' a line for each: its format's cells as the file writes them, its place among
' the rules on those cells, and its type; a macro's note of a condition leaves
' the type open and names the rule's cell style, see XlC_RekeyRuleStops).
Public Sub XlC_NoteRuleStop(place, stops As Boolean)
    Dim key As String, noted As String, line, kept As String, at, kind As String
    If IsEmpty(place) Then
        If stops Then Err.Raise 1004, , "FormatCondition.StopIfTrue is not supported on this engine for this rule"
        Exit Sub
    End If
    at = XlC_RuleAt(place)
    key = XlC_RuleStopKey(place, at)
    kind = XlC_StopKind(at(0).getByIndex(at(1)))
    noted = XlC_NoteOf("OrvConditionStops:" & place(0))
    For Each line In Split(noted, Chr(10))
        If line <> "" And Not XlC_IsStopLine(line, key, kind) Then kept = kept & Chr(10) & line
    Next line
    If stops Then kept = kept & Chr(10) & key & kind & Chr(9) & XlC_RuleStyle(at(0).getByIndex(at(1)))
    XlC_Note "OrvConditionStops:" & place(0), Mid(kept, 2)
End Sub

Public Function XlC_RuleStops(place) As Boolean
    Dim key As String, line, at, kind As String
    If IsEmpty(place) Then Exit Function
    at = XlC_RuleAt(place)
    key = XlC_RuleStopKey(place, at)
    kind = XlC_StopKind(at(0).getByIndex(at(1)))
    For Each line In Split(XlC_NoteOf("OrvConditionStops:" & place(0)), Chr(10))
        If XlC_IsStopLine(line, key, kind) Then XlC_RuleStops = True
    Next line
End Function

' The saved type of a colour scale, data bar or icon set; "" for the
' conditions, whose types the save chooses among many.
Private Function XlC_StopKind(entry) As String
    Select Case entry.Type
        Case com.sun.star.sheet.ConditionEntryType.COLORSCALE: XlC_StopKind = "colorScale"
        Case com.sun.star.sheet.ConditionEntryType.DATABAR: XlC_StopKind = "dataBar"
        Case com.sun.star.sheet.ConditionEntryType.ICONSET: XlC_StopKind = "iconSet"
    End Select
End Function

' A conditional format's cells as the saved file writes them ("A1:A6 C1:C6"),
' by which the save's repairs find its rules.
Private Function XlC_SavedCells(format) As String
    XlC_SavedCells = Replace(XlC_AddressesText(format.Range.getRangeAddresses()), ",", " ")
End Function

' Whether a line of the note is of the rule at `key` of that kind.
Private Function XlC_IsStopLine(line, key As String, kind As String) As Boolean
    Dim noted As String
    If Left(line, Len(key)) <> key Then Exit Function
    noted = Mid(line, Len(key) + 1)
    If InStr(noted, Chr(9)) > 0 Then noted = Left(noted, InStr(noted, Chr(9)) - 1)
    Select Case noted
        Case "colorScale", "dataBar", "iconSet": XlC_IsStopLine = noted = kind
        Case Else: XlC_IsStopLine = kind = ""
    End Select
End Function

' The key of the rule at `place`, found at `at` (see XlC_RuleAt).
Private Function XlC_RuleStopKey(place, at) As String
    Dim all, i As Long
    all = ThisComponent.Sheets.getByName(place(0)).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).ID = at(0).ID Then XlC_RuleStopKey = XlC_StopKeyOf(all, i, at(1))
    Next i
End Function

' "<cells>\t<place>\t", the start of the line of entry j of format i: the
' place counts on through the formats before it on the same cells, as the
' save writes them.
Private Function XlC_StopKeyOf(all, i As Long, j As Long) As String
    Dim k As Long, n As Long, cells As String
    cells = all(i).Range.RangeAddressesAsString
    For k = 0 To i - 1
        If all(k).Range.RangeAddressesAsString = cells Then n = n + all(k).getCount()
    Next k
    XlC_StopKeyOf = XlC_SavedCells(all(i)) & Chr(9) & (n + j + 1) & Chr(9)
End Function

' The rules a macro set stopping are known by their cell styles: after rules
' move, go or change places, their lines are written anew; the other lines
' stay while a rule of their kind stands at their place.
Private Sub XlC_RekeyRuleStops(sheetName As String)
    Dim noted As String, line, fields, rule, kept As String, all, i As Long, j As Long, entry
    Dim rules As New Collection
    noted = XlC_NoteOf("OrvConditionStops:" & sheetName)
    If noted = "" Then Exit Sub
    all = ThisComponent.Sheets.getByName(sheetName).ConditionalFormats.getConditionalFormats()
    For i = 0 To UBound(all)
        For j = 0 To all(i).getCount() - 1
            entry = all(i).getByIndex(j)
            rules.Add Split(XlC_StopKeyOf(all, i, j) & XlC_StopKind(entry) & Chr(9) & XlC_RuleStyle(entry), Chr(9))
        Next j
    Next i
    For Each line In Split(noted, Chr(10))
        fields = Split(line & Chr(9) & Chr(9) & Chr(9), Chr(9))
        For Each rule In rules
            If fields(3) <> "" Then
                If rule(3) = fields(3) Then kept = kept & Chr(10) & Join(rule, Chr(9))
            ElseIf XlC_IsStopLine(line, rule(0) & Chr(9) & rule(1) & Chr(9), CStr(rule(2))) Then
                kept = kept & Chr(10) & line
            End If
        Next rule
    Next line
    XlC_Note "OrvConditionStops:" & sheetName, Mid(kept, 2)
End Sub

' FormatCondition.SetFirstPriority: the rule comes before the rules added
' earlier on its cells (as the macro recorder puts each new rule first). The
' engine cannot reorder its formats, so rules on the same cells that are
' conditions move behind it into its own format; other rules before it on
' its cells (other cells, colour scales, data bars, icon sets) are refused.
Public Sub XlC_RuleFirst(place, member As String)
    Dim at, all, i As Long, j As Long, before As New Collection, format, entry, moved, formats
    If IsEmpty(place) Then Exit Sub
    at = XlC_RuleAt(place)
    formats = ThisComponent.Sheets.getByName(place(0)).ConditionalFormats
    all = formats.getConditionalFormats()
    For i = 0 To UBound(all)
        If all(i).ID = at(0).ID Then Exit For
        If XlC_RangesMeet(all(i).Range, at(0).Range) Then before.Add all(i)
    Next i
    If before.Count = 0 And at(1) = 0 Then Exit Sub
    If at(1) > 0 Then Err.Raise 1004, , member & ".SetFirstPriority of a rule after others of its format is not supported on this engine"
    For Each format In before
        If format.Range.RangeAddressesAsString <> at(0).Range.RangeAddressesAsString Then Err.Raise 1004, , member & ".SetFirstPriority over a rule on other cells that meet its own is not supported on this engine"
        For j = 0 To format.getCount() - 1
            If format.getByIndex(j).Type <> com.sun.star.sheet.ConditionEntryType.CONDITION Then Err.Raise 1004, , member & ".SetFirstPriority over a colour scale, data bar or icon set on its cells is not supported on this engine"
        Next j
    Next format
    For Each format In before
        For j = 0 To format.getCount() - 1
            entry = format.getByIndex(j)
            at(0).createEntry(com.sun.star.sheet.ConditionEntryType.CONDITION, at(0).getCount())
            moved = at(0).getByIndex(at(0).getCount() - 1)
            moved.Operator = entry.Operator
            moved.Formula1 = entry.Formula1
            moved.Formula2 = entry.Formula2
            moved.StyleName = entry.StyleName
        Next j
        formats.removeByID(format.ID)
    Next format
    XlC_RekeyRuleStops place(0)
End Sub

Private Sub XlC_FCDelete(target)
    Dim formats, all, i As Long, address, mine, inside As Boolean
    XlC_Formatted target, "FormatConditions", "Delete"
    formats = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name).ConditionalFormats
    all = formats.getConditionalFormats()
    For i = UBound(all) To 0 Step -1
        address = all(i).Range.getRangeAddresses()(0)
        inside = False
        For Each mine In XlC_CellRanges(target).getRangeAddresses()
            If address.StartRow >= mine.StartRow And address.EndRow <= mine.EndRow And address.StartColumn >= mine.StartColumn And address.EndColumn <= mine.EndColumn Then inside = True
        Next mine
        If inside Then formats.removeByID(all(i).ID)
    Next i
    If XlC_OfThisBook(target) Then XlC_RekeyRuleStops target.Worksheet.Name
End Sub

' ---- Multi-area ranges ------------------------------------------------------------

' Range.Delete on a multi-area range: whole rows go as with EntireRow.Delete;
' the engine cannot shift the cells of several areas as Excel does.
Private Sub XlC_DeleteAreas(target, Optional shift)
    Dim area, wholeRows As Boolean
    wholeRows = True
    For Each area In target.Areas
        If area.Columns.Count <> area.Worksheet.Columns.Count Then wholeRows = False
    Next area
    If wholeRows Then
        XlC_DeleteRows target
    ElseIf IsMissing(shift) Then
        Err.Raise 1004, , "Range.Delete on a multi-area range (Union) of cells that are not whole rows, without Shift, is not supported on this engine"
    ElseIf shift = xlUp Or shift = xlToLeft Then
        XlC_DeleteAreasShifted target, shift
    Else
        Err.Raise 1004, , "Range.Delete: Shift must be xlUp or xlToLeft"
    End If
End Sub

' U.Delete Shift: each area deleted alone, the lowest (or rightmost) first, so
' that no deletion moves an area still to come: the cells left are those Excel
' leaves when it deletes them at once.
Private Sub XlC_DeleteAreasShifted(target, shift)
    Dim areas(), n As Long, i As Long, j As Long, keyI As Long, keyJ As Long, swap
    n = target.Areas.Count
    ReDim areas(1 To n)
    For i = 1 To n
        Set areas(i) = target.Areas(i)
    Next i
    For i = 1 To n - 1
        For j = i + 1 To n
            If shift = xlUp Then keyI = areas(i).Row: keyJ = areas(j).Row Else keyI = areas(i).Column: keyJ = areas(j).Column
            If keyJ > keyI Then Set swap = areas(i): Set areas(i) = areas(j): Set areas(j) = swap
        Next j
    Next i
    For i = 1 To n
        areas(i).Delete shift
    Next i
End Sub

' A construct the engine cannot carry out as Excel does.
Private Function XlC_Unsupported(construct As String)
    Err.Raise 1004, , construct & " is not supported on this engine"
End Function

' A member the engine cannot take a multi-area range for.
Private Sub XlC_NeedOneArea(construct As String, target)
    If target.Areas.Count > 1 Then Err.Raise 1004, , construct & " on a multi-area range (Union) is not supported on this engine"
End Sub

' U.EntireRow.Delete: the rows of every area, each once, from the bottom up.
Private Sub XlC_DeleteRows(target)
    XlC_DeleteMarkedRows target.Worksheet.Name, XlC_MarkedRows(target)
End Sub

' Set u = Union(u, cells), as a loop gathers the cells it then deletes or
' formats: the cells' addresses are kept in `gathered` and joined to the
' union by one Union when it is next used (XlC_JoinGathered), or their rows
' deleted with its own (XlC_DeleteGathered). The engine's Union took a time
' growing faster than the square of the areas it held: 2,000 cells 6.5 s,
' 3,000 cells 20 s. Cells of several areas or of another sheet, or a union
' not yet set, go to the engine's Union at once, which answers them as before.
Private Sub XlC_Gather(gathered, target, added)
    If target Is Nothing Then
        Set target = Union(target, added)
    ElseIf added.Areas.Count > 1 Or added.Worksheet.Name <> target.Worksheet.Name Then
        XlC_JoinGathered gathered, target
        Set target = Union(target, added)
    ElseIf VarType(gathered) = vbString Then
        gathered = gathered & "," & added.Address(False, False)
    Else
        gathered = added.Address(False, False)
    End If
End Sub

Private Sub XlC_JoinGathered(gathered, target)
    If VarType(gathered) <> vbString Then Exit Sub
    Set target = Union(target, target.Worksheet.Range(gathered))
    gathered = Empty
End Sub

' u.EntireRow.Delete of a union gathered so: the rows of its areas and of the
' cells gathered; the union is its first cell while they go (in Excel it
' stands for cells deleted, which no macro reads).
Private Sub XlC_DeleteGathered(gathered, target)
    Dim rowsMarked, sheetName As String
    rowsMarked = XlC_MarkedRows(target, gathered)
    sheetName = target.Worksheet.Name
    gathered = Empty
    ' The union let go but for a cell: one of many areas followed each
    ' deletion. The engine's Union keeps what it last gave, a second reason.
    Set target = target.Areas(1).Cells(1, 1)
    Set target = Union(target, target)
    XlC_DeleteMarkedRows sheetName, rowsMarked
End Sub

' The row a relative address ends at ("B7" 7, "C2:D9" 9, "4:6" 6); `whole`
' for an address of whole columns ("A:A"), which has none.
Private Function XlC_AddressRow(text, whole As Long) As Long
    Dim address As String, i As Long
    address = text
    i = Len(address)
    Do While i > 0
        If Not (Mid(address, i, 1) Like "#") Then Exit Do
        i = i - 1
    Loop
    If i = Len(address) Then XlC_AddressRow = whole Else XlC_AddressRow = CLng(Mid(address, i + 1))
End Function

' R.SpecialCells(kind).EntireRow.Delete: the rows of the cells found are
' taken in a function of their own, whose end lets the found range go before
' a row is deleted. The engine's range of many areas follows every deletion
' while it is held: the visible rows of a filter over 20,000 rows took past
' the run's time limit.
Private Sub XlC_DeleteSpecialRows(target, kind, Optional values)
    XlC_DeleteMarkedRows target.Worksheet.Name, XlC_SpecialRowsMarked(target, kind, values)
End Sub

' The visible or blank cells of one area are the engine's own, which hold no
' VBA range of each area (found without XlC_Uno, whose result, which the
' function keeps, would keep what is found from it too); blanks within the
' used range, as Excel finds them. Other kinds are XlC_SpecialCells's.
Private Function XlC_SpecialRowsMarked(target, kind, Optional values)
    Dim sheet, used, block, found, addresses, lastRow As Long, lastColumn As Long, i As Long, starts(), ends()
    If (kind = xlCellTypeVisible Or kind = xlCellTypeBlanks) And target.Areas.Count = 1 Then
        sheet = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name)
        lastRow = target.Row + target.Rows.Count - 1
        lastColumn = target.Column + target.Columns.Count - 1
        If kind = xlCellTypeBlanks Then
            used = XlC_UsedEnd(sheet)
            If used.EndRow + 1 < lastRow Then lastRow = used.EndRow + 1
            If used.EndColumn + 1 < lastColumn Then lastColumn = used.EndColumn + 1
        End If
        If lastRow < target.Row Or lastColumn < target.Column Then Err.Raise 1004, , "No cells were found."
        block = sheet.getCellRangeByPosition(target.Column - 1, target.Row - 1, lastColumn - 1, lastRow - 1)
        If kind = xlCellTypeVisible Then found = block.queryVisibleCells() Else found = block.queryEmptyCells()
        If found.getCount() = 0 Then Err.Raise 1004, , "No cells were found."
        addresses = found.getRangeAddresses()
        ReDim starts(UBound(addresses)): ReDim ends(UBound(addresses))
        For i = 0 To UBound(addresses)
            starts(i) = addresses(i).StartRow + 1
            ends(i) = addresses(i).EndRow + 1
        Next i
        XlC_SpecialRowsMarked = XlC_RowsMarked(starts, ends)
    ElseIf IsMissing(values) Then
        XlC_SpecialRowsMarked = XlC_MarkedRows(XlC_SpecialCells(target, kind))
    Else
        XlC_SpecialRowsMarked = XlC_MarkedRows(XlC_SpecialCells(target, kind, values))
    End If
End Function

' The rows the areas of `target` cover, and the cells XlC_Gather kept in
' `gathered` if given, as XlC_RowsMarked gives them.
Private Function XlC_MarkedRows(target, Optional gathered)
    Dim area, items, parts, starts(), ends(), n As Long, i As Long, j As Long
    n = target.Areas.Count
    If Not IsMissing(gathered) Then
        If VarType(gathered) = vbString Then items = Split(gathered, ",")
    End If
    If IsArray(items) Then n = n + UBound(items) + 1
    ReDim starts(n - 1): ReDim ends(n - 1)
    For Each area In target.Areas
        starts(i) = area.Row
        ends(i) = area.Row + area.Rows.Count - 1
        i = i + 1
    Next area
    If IsArray(items) Then
        For j = 0 To UBound(items)
            parts = Split(items(j), ":")
            starts(i) = XlC_AddressRow(parts(0), 1)
            ends(i) = XlC_AddressRow(parts(UBound(parts)), 1048576)
            i = i + 1
        Next j
    End If
    XlC_MarkedRows = XlC_RowsMarked(starts, ends)
End Function

' The rows of the spans starts(i) to ends(i): Array(first, last, marked),
' marked(r) True for each row r of them.
Private Function XlC_RowsMarked(starts, ends)
    Dim first As Long, last As Long, i As Long, r As Long, marked() As Boolean
    first = starts(0)
    For i = 0 To UBound(starts)
        If starts(i) < first Then first = starts(i)
        If ends(i) > last Then last = ends(i)
    Next i
    ReDim marked(first To last)
    For i = 0 To UBound(starts)
        For r = starts(i) To ends(i)
            marked(r) = True
        Next r
    Next i
    XlC_RowsMarked = Array(first, last, marked)
End Function

' The rows XlC_RowsMarked marked deleted, each run of them at once, from the bottom up.
Private Sub XlC_DeleteMarkedRows(sheetName As String, rowsMarked)
    Dim first As Long, r As Long, n As Long, marked, rows
    first = rowsMarked(0)
    marked = rowsMarked(2)
    rows = ThisComponent.Sheets.getByName(sheetName).getRows()
    r = rowsMarked(1)
    Do While r >= first
        n = 0
        Do While r - n >= first
            If Not marked(r - n) Then Exit Do
            n = n + 1
        Loop
        If n > 0 Then rows.removeByIndex(r - n, n) Else n = 1
        r = r - n
    Loop
End Sub

' Sorts with DataOption:=xlSortTextAsNumbers: the engine's sort orders numbers
' stored as text among the texts, so a key column of `target` holding any is
' refused rather than sorted otherwise than Excel sorts it.
Public Sub XlC_RefuseNumbersAsText(target, key, header)
    Dim values, r As Long
    values = target.Columns(key.Cells(1, 1).Column - target.Column + 1).Value
    If Not IsArray(values) Then Exit Sub
    For r = LBound(values, 1) To UBound(values, 1)
        If VarType(values(r, 1)) = vbString Then
            If IsNumeric(values(r, 1)) And (r > LBound(values, 1) Or header <> xlYes) Then Err.Raise 1004, , "Sort: DataOption:=xlSortTextAsNumbers over numbers stored as text (""" & values(r, 1) & """) is not supported on this engine"
        End If
    Next r
End Sub

' ---- Workbooks -----------------------------------------------------------------

' Application.UserName: the name of the engine's user, which notes carry as
' their author.
Private Function XlC_UserName() As String
    Dim provider, profile
    Dim path(0) As New com.sun.star.beans.PropertyValue
    provider = CreateUnoService("com.sun.star.configuration.ConfigurationProvider")
    path(0).Name = "nodepath"
    path(0).Value = "/org.openoffice.UserProfile/Data"
    profile = provider.createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess", path())
    XlC_UserName = Trim(profile.givenname & " " & profile.sn)
End Function

' Workbook.Save: the engine's own save would write the file without the
' program's repairs of what the engine cannot keep (table styles, chart names,
' numbers' last digits...). The macro's workbook is saved by the program once the
' macro has run without an error; other workbooks save as the engine saves them.
Private Sub XlC_Save(book)
    If book.FullName = ThisWorkbook.FullName Then
        ' After a SaveAs, the file saved as holds what the run leaves.
        If XlC_NoteOf("OrvSaveAsRequested") = "" Then XlC_Note "OrvSaveRequested", "1"
    Else
        book.Save
    End If
End Sub

' Workbook.SaveAs, SaveCopyAs: the file in the format FileFormat names or,
' without one, its extension (a name without one gets the format's). The
' engine's wrote every workbook as an Excel 97 file whatever its name or
' FileFormat, so an ".xlsx" saved was no such file.
Private Sub XlC_SaveAs(book, fileName, fileFormat, copyOnly As Boolean)
    Dim name As String, extension As String, format As Long, filter As String, options As String, fits As String
    Dim args(2) As New com.sun.star.beans.PropertyValue
    name = CStr(fileName)
    extension = LCase(Mid(name, InStrRev(name, ".") + 1))
    If InStrRev(name, ".") = 0 Or InStrRev(name, ".") < InStrRev(Replace(name, "\", "/"), "/") Then extension = ""
    If Not IsEmpty(fileFormat) Then
        format = CLng(fileFormat)
    Else
        Select Case extension
            Case "", "xlsx": format = 51
            Case "xlsm": format = 52
            Case "xls": format = 56
            Case "csv": format = 6
            Case "txt": format = -4158
            Case "ods": format = 60
            Case Else: Err.Raise 1004, , "Workbook.SaveAs of a ." & extension & " file is not supported on this engine"
        End Select
    End If
    Select Case format
        Case 51: filter = "Calc MS Excel 2007 XML": fits = "xlsx"
        Case 52: filter = "Calc MS Excel 2007 VBA XML": fits = "xlsm"
        Case 56: filter = "MS Excel 97": fits = "xls"
        Case 6, 23, 24: filter = "Text - txt - csv (StarCalc)": options = "44,34,1,1,,1033,false,true,true": fits = "csv"
        Case 62: filter = "Text - txt - csv (StarCalc)": options = "44,34,76,1,,1033,false,true,true": fits = "csv"
        Case -4158, 20, 21, 42: filter = "Text - txt - csv (StarCalc)": options = "9,34," & IIf(format = 42, "65535", "1") & ",1,,1033,false,true,true": fits = "txt"
        Case 60: filter = "calc8": fits = "ods"
        Case Else: Err.Raise 1004, , "Workbook.SaveAs with FileFormat:=" & format & " is not supported on this engine"
    End Select
    ' Text goes under any name; a workbook's format and extension agree, as in Excel.
    If extension = "" Then
        name = name & "." & fits
    ElseIf extension <> fits And (InStr("|xlsx|xlsm|xls|ods|", "|" & extension & "|") > 0 Or InStr("|xlsx|xlsm|xls|ods|", "|" & fits & "|") > 0) Then
        Err.Raise 1004, , "This extension can not be used with the selected file type. Change the file extension in the File name text box or select a different file type by changing the Save as type."
    End If
    ' The macro's own workbook holds the run's modules and the program's notes:
    ' it is saved by the program once the macro has run without an error, as
    ' Workbook.Save (its ThisWorkbook.Name stays until then).
    If book.FullName = ThisWorkbook.FullName Then
        If format = 52 Then Err.Raise 1004, , "Workbook.SaveAs of the macro's workbook as a macro-enabled file is not supported on this engine"
        XlC_Note IIf(copyOnly, "OrvSaveCopyAsRequested", "OrvSaveAsRequested"), name
        Exit Sub
    End If
    args(0).Name = "FilterName": args(0).Value = filter
    args(1).Name = "Overwrite": args(1).Value = True
    args(2).Name = "FilterOptions": args(2).Value = options
    If copyOnly Then
        XlC_DocumentNamed(book.Name).storeToURL(ConvertToURL(name), args())
    Else
        XlC_DocumentNamed(book.Name).storeAsURL(ConvertToURL(name), args())
    End If
End Sub

' Workbooks.Count: the engine closes a workbook only when the macro that
' closed it ends, and counts it until then.
Private Function XlC_WorkbookCount() As Long
    Dim doc
    For Each doc In XlC_SpreadsheetDocs()
        If Not XlC_IsClosed(doc) Then XlC_WorkbookCount = XlC_WorkbookCount + 1
    Next doc
End Function

' Workbook.Close: remembers the document it closes. The active workbook's
' close makes the one opened last before it active, as in Excel (the engine
' closes it only when the macro ends, and until then its sheets stayed the
' active ones: unqualified cells written after the close were lost).
Private Sub XlC_Closing(book)
    Dim doc, active As Boolean, docs As Collection
    If XlC_ClosedBooks Is Nothing Then Set XlC_ClosedBooks = New Collection
    active = (ActiveWorkbook.Name = book.Name)
    Set docs = XlC_SpreadsheetDocs()
    For Each doc In docs
        If doc.getTitle() = book.Name Then XlC_ClosedBooks.Add doc
    Next doc
    If Not active Then Exit Sub
    For Each doc In docs
        If Not XlC_IsClosed(doc) Then
            Workbooks(doc.getTitle()).Activate
            Exit Sub
        End If
    Next doc
End Sub

' Worksheet.Comments(i), For Each … In Worksheet.Comments: the notes of the
' sheet's cells, in the engine's order, each with its cell as Parent (the
' engine's collection gave notes without one).
Private Function XlC_CommentsOf(sheet) As Collection
    Dim i As Long, found As New Collection
    For i = 1 To XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getAnnotations().getCount()
        found.Add XlC_CommentAt(sheet, i)
    Next i
    Set XlC_CommentsOf = found
End Function

' Worksheet.Comments(i): the i-th note alone, so that a loop over the numbers
' does not gather every note each time.
Private Function XlC_CommentAt(sheet, index)
    Dim notes, place, cell
    notes = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getAnnotations()
    If index < 1 Or index > notes.getCount() Then Err.Raise 9, , "Comments(" & index & "): Subscript out of range"
    place = notes.getByIndex(index - 1).getPosition()
    Set cell = sheet.Cells(place.Row + 1, place.Column + 1)
    If XlC_CommentCells Is Nothing Then Set XlC_CommentCells = New Collection
    XlC_CommentCells.Add cell
    Set XlC_CommentAt = cell.Comment
End Function

' Workbooks(i), For Each … In Workbooks: the open workbooks in the order they
' were opened, as in Excel (the engine's go from the newest); a name is the
' engine's.
Private Function XlC_Workbook(index)
    Dim books As Collection
    If VarType(index) = vbString Then
        Set XlC_Workbook = Workbooks(index)
        Exit Function
    End If
    Set books = XlC_WorkbooksInOrder()
    If index < 1 Or index > books.Count Then Err.Raise 9, , "Workbooks(" & index & "): Subscript out of range"
    Set XlC_Workbook = books(index)
End Function

Private Function XlC_WorkbooksInOrder() As Collection
    Dim doc, books As New Collection
    For Each doc In XlC_SpreadsheetDocs()
        If Not XlC_IsClosed(doc) Then
            If books.Count = 0 Then
                books.Add Workbooks(doc.getTitle())
            Else
                books.Add Workbooks(doc.getTitle()), , 1
            End If
        End If
    Next doc
    Set XlC_WorkbooksInOrder = books
End Function

' The engine's open spreadsheet documents.
Private Function XlC_SpreadsheetDocs() As Collection
    Dim docs, doc, found As New Collection
    docs = StarDesktop.getComponents().createEnumeration()
    Do While docs.hasMoreElements()
        doc = docs.nextElement()
        If doc.supportsService("com.sun.star.sheet.SpreadsheetDocument") Then found.Add doc
    Loop
    Set XlC_SpreadsheetDocs = found
End Function

Private Function XlC_IsClosed(doc) As Boolean
    Dim closed
    If XlC_ClosedBooks Is Nothing Then Exit Function
    For Each closed In XlC_ClosedBooks
        If EqualUnoObjects(closed, doc) Then
            XlC_IsClosed = True
            Exit Function
        End If
    Next closed
End Function

' ---- Window ---------------------------------------------------------------------

' Window.FreezePanes = True freezes above and left of the active cell, counted
' from the window's first visible row and column, or at the split a macro set
' with SplitRow/SplitColumn; False takes the freeze away.
Private Sub XlC_FreezePanes(window, freeze)
    Dim view, cell, rows As Long, columns As Long
    view = ThisComponent.CurrentController
    If Not CBool(freeze) Then
        window.FreezePanes = False
    ElseIf view.getIsWindowSplit() Or XlC_SplitNoted() Then
        XlC_FreezeCounts window, XlC_SplitCount(window, True), XlC_SplitCount(window, False)
    ElseIf Not view.hasFrozenPanes() Then
        Set cell = window.ActiveCell
        rows = cell.Row - window.ScrollRow
        columns = cell.Column - window.ScrollColumn
        If rows < 0 Or columns < 0 Or (rows = 0 And columns = 0) Then
            Err.Raise 1004, , "Window.FreezePanes: the active cell " & cell.Address(False, False) & " is not below or right of the window's first visible cell"
        End If
        XlC_FreezeCounts window, rows, columns
    End If
End Sub

' Window.SplitRow/SplitColumn: a frozen window stays frozen at the new split; a
' window not frozen is split at both counts the macro set.
Private Sub XlC_SplitAt(window, isRow As Boolean, count)
    Dim rows As Long, columns As Long
    If ThisComponent.CurrentController.hasFrozenPanes() Then
        If isRow Then
            XlC_FreezeCounts window, CLng(count), XlC_SplitCount(window, False)
        Else
            XlC_FreezeCounts window, XlC_SplitCount(window, True), CLng(count)
        End If
        Exit Sub
    End If
    rows = XlC_SplitCount(window, True)
    columns = XlC_SplitCount(window, False)
    If isRow Then rows = CLng(count) Else columns = CLng(count)
    window.SplitRow = rows
    window.SplitColumn = columns
    XlC_SplitRows = rows
    XlC_SplitColumns = columns
End Sub

' Freezes the given rows and columns, counted from the first row and column of
' the window's top-left pane, replacing any split or freeze. The engine's
' freezeAtPosition goes through screen pixels and freezes a row short at some
' zooms; its Freeze Panes command freezes at the cell cursor, in cells.
Private Sub XlC_FreezeCounts(window, rows As Long, columns As Long)
    Dim view, pane, keep, firstRow As Long, firstColumn As Long, moved As Boolean
    view = ThisComponent.CurrentController
    XlC_SplitRows = Empty
    XlC_SplitColumns = Empty
    pane = view.getByIndex(0)
    firstRow = pane.getFirstVisibleRow()
    firstColumn = pane.getFirstVisibleColumn()
    view.splitAtPosition(0, 0)
    window.ScrollRow = firstRow + 1
    window.ScrollColumn = firstColumn + 1
    If rows = 0 And columns = 0 Then Exit Sub
    ' The cursor moves only when it is elsewhere: the selection and its active
    ' cell stay as the macro left them.
    moved = window.ActiveCell.Row <> firstRow + rows + 1 Or window.ActiveCell.Column <> firstColumn + columns + 1
    If moved Then
        keep = view.getSelection()
        view.select(view.ActiveSheet.getCellByPosition(firstColumn + columns, firstRow + rows))
    End If
    createUnoService("com.sun.star.frame.DispatchHelper").executeDispatch(view.Frame, ".uno:FreezePanes", "", 0, Array())
    If moved Then view.select(keep)
    If Not view.hasFrozenPanes() Then Err.Raise 1004, , "Window.FreezePanes: the engine did not freeze the panes"
End Sub

' A split the macro set, which the engine may not show: at some zooms (a
' file's 70 %) its split of a row through pixels came out at none.
Private Function XlC_SplitNoted() As Boolean
    If Not IsEmpty(XlC_SplitRows) Then XlC_SplitNoted = XlC_SplitRows > 0 Or XlC_SplitColumns > 0
End Function

' Window.SplitRow/SplitColumn read: a split or frozen window's counts come from
' its top-left pane, which holds exactly those rows and columns; the engine's
' own reading goes through pixels.
Private Function XlC_SplitCount(window, isRow As Boolean) As Long
    Dim view, first, last, visible
    view = ThisComponent.CurrentController
    If Not view.hasFrozenPanes() And Not IsEmpty(XlC_SplitRows) Then
        If isRow Then XlC_SplitCount = XlC_SplitRows Else XlC_SplitCount = XlC_SplitColumns
        Exit Function
    End If
    If Not (view.hasFrozenPanes() Or view.getIsWindowSplit()) Then Exit Function
    first = view.getByIndex(0)
    last = view.getByIndex(view.getCount() - 1)
    visible = first.getVisibleRange()
    If isRow Then
        If last.getFirstVisibleRow() > first.getFirstVisibleRow() Then XlC_SplitCount = visible.EndRow - visible.StartRow + 1
    ElseIf last.getFirstVisibleColumn() > first.getFirstVisibleColumn() Then
        XlC_SplitCount = visible.EndColumn - visible.StartColumn + 1
    End If
End Function

' ---- AutoFilter -----------------------------------------------------------------

' Worksheet.AutoFilterMode = False: the sheet's filter goes and the rows it hid
' show again, also in the saved file (tables keep their own filters).
Public Sub XlC_AutoFilterMode(sheet, mode)
    Dim all, db, cells, tab As Long, filter As Object
    If CBool(mode) Then
        sheet.AutoFilterMode = mode
        Exit Sub
    End If
    ' Taken first: another workbook's filter is refused before anything changes.
    Set filter = XlC_AutoFilterObject(sheet)
    tab = ThisComponent.Sheets.getByName(sheet.Name).getRangeAddress().Sheet
    all = ThisComponent.getPropertyValue("UnnamedDatabaseRanges")
    If all.hasByTable(tab) Then
        db = all.getByTable(tab)
        cells = db.getReferredCells()
        cells.filter(cells.createFilterDescriptor(True))
        db.AutoFilter = False
    End If
    sheet.AutoFilterMode = False
    filter.Forget
End Sub

Private Function XlC_AutoFilterObject(sheet) As Object
    Dim filter As Object
    XlC_OfThisBookOnly sheet.Cells(1, 1), "AutoFilter"
    Set filter = New XlCAutoFilter
    filter.Init sheet
    Set XlC_AutoFilterObject = filter
End Function

' The compatibility class of `value` ("" for the engine's objects and plain
' values): TypeName reads an instance of a class of the engine's Basic as
' "Object".
' A sheet by its code name where the name stands alone (Set ws = Sheet1,
' Worksheets.Add After:=Sheet1): the sheet itself, which the engine's methods
' take for a sheet, where the bare name gave its document module.
Private Function XlC_CodeNamed(name As String)
    Dim sheet
    For Each sheet In ThisWorkbook.Worksheets
        If StrComp(sheet.CodeName, name, 1) = 0 Then
            Set XlC_CodeNamed = sheet
            Exit Function
        End If
    Next sheet
    Err.Raise 424, , "Object required: no sheet has the code name " & name
End Function

Private Function XlC_ClassOf(value) As String
    If Not IsObject(value) Then Exit Function
    On Error Resume Next
    XlC_ClassOf = value.XlCClass
End Function

' Worksheet.AutoFilter: Nothing on a sheet without one, as in Excel.
' ListObject.AutoFilter: the sheet's filter when the table's range is what it
' filters (as `lo.Range.AutoFilter …` made it).
Private Function XlC_AutoFilterOf(sheet) As Object
    Dim filter As Object
    If XlC_ClassOf(sheet) = "XlCListObject" Then
        Set filter = XlC_AutoFilterObject(sheet.Range.Worksheet)
        If filter.Active() Then
            If filter.Range.Address = sheet.Range.Address Then
                Set XlC_AutoFilterOf = filter
                Exit Function
            End If
        End If
        Err.Raise 1004, , "ListObject.AutoFilter of a table not filtered through its Range.AutoFilter is not supported on this engine"
    End If
    Set filter = XlC_AutoFilterObject(sheet)
    If filter.Active() Then Set XlC_AutoFilterOf = filter Else Set XlC_AutoFilterOf = Nothing
End Function

' R.AutoFilter Field, ...: filtered by the compatibility AutoFilter of R's sheet,
' which applies what the engine cannot (xlFilterDynamic, xlFilterValues) and
' keeps the other columns' criteria, which the engine drops.
Private Sub XlC_AutoFilter(target, Optional field, Optional criteria1, Optional operator, Optional criteria2)
    Dim filter As Object
    If IsMissing(field) Then field = Empty
    If IsMissing(criteria1) Then criteria1 = Empty
    If IsMissing(operator) Then operator = Empty
    If IsMissing(criteria2) Then criteria2 = Empty
    ' The engine filters a protected sheet whatever its protection allows.
    If XlC_SheetsProtected() Then
        If target.Worksheet.ProtectContents Then
            If XlC_ProtectionRefuses(target.Worksheet, "AllowFiltering") Then Err.Raise 1004, , "AutoFilter method of Range class failed"
        End If
    End If
    If IsEmpty(field) And Not XlC_OfThisBook(target) Then
        target.AutoFilter
        Exit Sub
    End If
    Set filter = XlC_AutoFilterObject(target.Worksheet)
    If IsEmpty(field) Then
        filter.Switch target
    Else
        filter.Apply target, field, criteria1, operator, criteria2
    End If
End Sub

Private Sub XlC_ShowAllData(sheet)
    Dim filter As Object, cells
    Set filter = XlC_AutoFilterObject(sheet)
    If Not filter.Active() Then
        cells = XlC_AdvancedFilterCells(sheet)
        If Not IsEmpty(cells) Then
            cells.filter(cells.createFilterDescriptor(True))
            Exit Sub
        End If
    End If
    filter.ShowAllData
End Sub

' The list an advanced filter filters in place: the engine's unnamed database
' range of the sheet, filtered but without AutoFilter buttons; Empty without one
' (set first: the engine's Basic gave the call before's for a sheet without).
' A sheet of the macro's workbook: its callers refuse another's filters first.
Private Function XlC_AdvancedFilterCells(sheet)
    Dim all, db, tab As Long, query
    XlC_AdvancedFilterCells = Empty
    tab = ThisComponent.Sheets.getByName(sheet.Name).getRangeAddress().Sheet
    all = ThisComponent.getPropertyValue("UnnamedDatabaseRanges")
    If Not all.hasByTable(tab) Then Exit Function
    db = all.getByTable(tab)
    If db.AutoFilter Then Exit Function
    query = db.getFilterDescriptor()
    If query.CopyOutputData Or (UBound(query.getFilterFields()) < 0 And Not query.SkipDuplicates) Then Exit Function
    XlC_AdvancedFilterCells = db.getReferredCells()
End Function

' Worksheet.FilterMode: whether the sheet's filter hides rows by a criterion.
Private Function XlC_FilterMode(sheet) As Boolean
    Dim filter As Object
    ' AutoFilter.FilterMode: the filter's own.
    If XlC_ClassOf(sheet) = "XlCAutoFilter" Then
        XlC_FilterMode = sheet.FilterMode
        Exit Function
    End If
    Set filter = XlC_AutoFilterObject(sheet)
    If filter.Active() Then
        XlC_FilterMode = filter.FilterMode
    Else
        XlC_FilterMode = Not IsEmpty(XlC_AdvancedFilterCells(sheet))
    End If
End Function

' Range.AdvancedFilter (missing on the engine): the list's rows that meet the
' criteria range, every row without one, only the first of equal rows when
' Unique; in place (the others hidden) or copied with every column to the
' cell CopyToRange starts at. A single cell filters its current region.
Private Sub XlC_AdvancedFilter(listRange, action, criteria, copyTo, unique)
    Dim listCells, query
    If listRange.Count = 1 Then
        listCells = XlC_Uno(listRange.CurrentRegion)
    Else
        listCells = XlC_Uno(listRange)
    End If
    If IsObject(criteria) Then
        query = XlC_Uno(criteria).createFilterDescriptorByObject(listCells)
    Else
        query = listCells.createFilterDescriptor(True)
    End If
    query.ContainsHeader = True
    If XlC_Given(unique) Then query.SkipDuplicates = CBool(unique)
    If action = xlFilterCopy Then
        If Not IsObject(copyTo) Then Err.Raise 1004, , "AdvancedFilter: xlFilterCopy needs a CopyToRange"
        query.CopyOutputData = True
        query.OutputPosition = XlC_ExtractCell(copyTo)
    ElseIf action <> xlFilterInPlace Then
        Err.Raise 1004, , "AdvancedFilter: Action must be xlFilterInPlace or xlFilterCopy"
    End If
    listCells.filter(query)
End Sub

' Where AdvancedFilter copies rows to. (A procedure of its own: the engine's
' Basic fails a call passing Empty for a parameter whose members the
' procedure reads.)
Private Function XlC_ExtractCell(copyTo)
    If copyTo.Count > 1 Or Not IsEmpty(copyTo.Cells(1, 1).Value) Then Err.Raise 1004, , "AdvancedFilter: a CopyToRange naming the columns to copy is not supported on this engine; give the one empty cell the rows go to"
    XlC_ExtractCell = XlC_Uno(copyTo).getCellAddress()
End Function

' Range.CurrentRegion as Excel grows it from the range's first cell: the cell
' alone when neither it nor a cell around it holds anything, else the block of
' filled cells around it, the cell included. The engine gave the nearest block
' of data instead, so clearing an empty output cell's region cleared the data
' beside it.
Public Function XlC_CurrentRegion(target)
    Dim cell, sheet, region, around, lastColumn As Long, lastRow As Long
    Set cell = target.Cells(1, 1)
    Set sheet = cell.Worksheet
    lastColumn = IIf(cell.Column < sheet.Columns.Count, cell.Column, cell.Column - 1)
    lastRow = IIf(cell.Row < sheet.Rows.Count, cell.Row, cell.Row - 1)
    around = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getCellRangeByPosition(IIf(cell.Column > 1, cell.Column - 2, 0), IIf(cell.Row > 1, cell.Row - 2, 0), lastColumn, lastRow)
    If around.queryContentCells(com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.STRING + com.sun.star.sheet.CellFlags.FORMULA + com.sun.star.sheet.CellFlags.DATETIME).getCount() = 0 Then
        Set XlC_CurrentRegion = cell
        Exit Function
    End If
    Set region = cell.CurrentRegion
    Set XlC_CurrentRegion = sheet.Range(sheet.Cells(IIf(region.Row < cell.Row, region.Row, cell.Row), IIf(region.Column < cell.Column, region.Column, cell.Column)), _
        sheet.Cells(IIf(region.Row + region.Rows.Count > cell.Row, region.Row + region.Rows.Count - 1, cell.Row), IIf(region.Column + region.Columns.Count > cell.Column, region.Column + region.Columns.Count - 1, cell.Column)))
End Function

' Interior.Color (read): a cell without a fill reads white, as in Excel (the
' engine's -1 made every cell look filled to "If .Interior.Color <> vbWhite").
Private Function XlC_InteriorColor(interior)
    XlC_InteriorColor = interior.Color
    ' Cells without a fill read white (the engine kept a cleared fill's colour).
    If XlC_InteriorColor = -1 Then
        XlC_InteriorColor = 16777215
    ElseIf TypeName(interior) = "Interior" Then
        If interior.ColorIndex = -4142 Then XlC_InteriorColor = 16777215
    End If
End Function

' Interior.Pattern: xlSolid for cells with a fill, xlNone without (the
' engine's read xlNone for both), a pattern a macro or the file gave them;
' another object's as it is.
Private Function XlC_PatternOf(interior)
    Dim kind As String
    If TypeName(interior) <> "Interior" Then
        XlC_PatternOf = interior.Pattern
    ElseIf interior.Color = -1 Or interior.ColorIndex = -4142 Then
        XlC_PatternOf = -4142
    Else
        XlC_PatternOf = 1
        kind = XlC_PatternKindOf(XlC_MarkOf(XlC_Uno(interior.Parent.Cells(1, 1)), "OrvPatternFill"))
        If XlC_PatternNumber(kind) <> 0 Then XlC_PatternOf = XlC_PatternNumber(kind)
    End If
End Function

' Excel's patterns by number, as the file names them (xlGray50: "mediumGray").
Private Function XlC_PatternKind(pattern) As String
    Dim i As Long, numbers, kinds
    numbers = Array(-4126, -4125, -4124, 17, 18, -4128, -4166, -4121, -4162, 9, 10, 11, 12, 13, 14, 15, 16)
    kinds = Split("darkGray mediumGray lightGray gray125 gray0625 darkHorizontal darkVertical darkDown darkUp " & _
        "darkGrid darkTrellis lightHorizontal lightVertical lightDown lightUp lightGrid lightTrellis", " ")
    For i = 0 To UBound(numbers)
        If pattern = numbers(i) Then XlC_PatternKind = kinds(i)
    Next i
End Function

Private Function XlC_PatternNumber(kind As String) As Long
    Dim p
    If kind = "" Then Exit Function
    For Each p In Array(-4126, -4125, -4124, 17, 18, -4128, -4166, -4121, -4162, 9, 10, 11, 12, 13, 14, 15, 16)
        If XlC_PatternKind(p) = kind Then XlC_PatternNumber = p
    Next p
End Function

' The pattern of a noted fill ("darkGray"), "" for none.
Private Function XlC_PatternKindOf(mark As String) As String
    Dim at As Long
    at = InStr(mark, "patternType=""")
    If at = 0 Then Exit Function
    XlC_PatternKindOf = Mid(mark, at + 13)
    XlC_PatternKindOf = Left(XlC_PatternKindOf, InStr(XlC_PatternKindOf, """") - 1)
End Function

' Interior.Pattern, PatternColor, PatternColorIndex set on cells: the engine
' has no patterns, and filled the cells with a colour blended from the two.
' A pattern is noted on the cells for the save ("OrvPatternFill", as a loaded
' file's are: the colour the cells show and the fill) over their colour, or
' over white where they had none, as Excel shows it over the window's colour;
' the save keeps it over a colour set later. A solid or automatic pattern, and
' a pattern colour of cells without a pattern, are the engine's, as are
' another object's.
Private Sub XlC_SetPattern(interior, member As String, value)
    Dim area, uno, mark As String, kind As String, fore As String, back As Long, at As Long
    XlC_Formatted interior, "Interior", member
    If TypeName(interior) <> "Interior" Then
        XlC_EnginePattern interior, member, value
        Exit Sub
    ElseIf TypeName(interior.Parent) <> "Range" Then
        XlC_EnginePattern interior, member, value
        Exit Sub
    End If
    For Each area In interior.Parent.Areas
        uno = XlC_Uno(area)
        mark = XlC_MarkOf(uno, "OrvPatternFill")
        kind = XlC_PatternKindOf(mark)
        fore = "<fgColor indexed=""64""/>"
        at = InStr(mark, "<fgColor")
        If at > 0 Then fore = Mid(mark, at, InStr(at, mark, "/>") - at + 2)
        Select Case member
            Case "Pattern": kind = XlC_PatternKind(value)
            Case "PatternColor": fore = "<fgColor rgb=""FF" & XlC_HexRGB(CLng(value)) & """/>"
            Case Else
                fore = "<fgColor indexed=""64""/>"
                If value <> -4105 And value <> 0 Then fore = "<fgColor indexed=""" & (CLng(value) + 7) & """/>"
        End Select
        If kind = "" Then
            If mark <> "" Then XlC_SetMark uno, "OrvPatternFill", ""
            XlC_EnginePattern area.Interior, member, value
        Else
            If uno.IsCellBackgroundTransparent Then uno.CellBackColor = &HFFFFFF
            back = uno.CellBackColor
            XlC_SetMark uno, "OrvPatternFill", back & "|<fill><patternFill patternType=""" & kind & """>" & fore & _
                "<bgColor rgb=""FF" & Right("00000" & Hex(back), 6) & """/></patternFill></fill>"
            XlC_Note "OrvPatternFill", "1"
        End If
    Next area
End Sub

Private Sub XlC_EnginePattern(interior, member As String, value)
    Select Case member
        Case "Pattern": interior.Pattern = value
        Case "PatternColor": interior.PatternColor = value
        Case Else: interior.PatternColorIndex = value
    End Select
End Sub

' A VBA colour (red in the low byte) as the file writes it, "RRGGBB".
Private Function XlC_HexRGB(color As Long) As String
    XlC_HexRGB = Right("0" & Hex(color And 255), 2) & Right("0" & Hex((color \ 256) And 255), 2) & _
        Right("0" & Hex((color \ 65536) And 255), 2)
End Function

' A mark of the program's own on cells (an attribute of their format, which
' moves and copies with them and which the save reads: "OrvPatternFill",
' "OrvQuotePrefix"), "" for none.
Private Function XlC_MarkOf(uno, name As String) As String
    Dim attributes
    attributes = uno.UserDefinedAttributes
    If attributes.hasByName(name) Then XlC_MarkOf = attributes.getByName(name).Value
End Function

' The cells' mark set, or taken away for "".
Private Sub XlC_SetMark(uno, name As String, mark As String)
    Dim attributes, data
    attributes = uno.UserDefinedAttributes
    If attributes.hasByName(name) Then attributes.removeByName(name)
    If mark <> "" Then
        data = CreateUnoStruct("com.sun.star.xml.AttributeData")
        data.Type = "CDATA"
        data.Value = mark
        attributes.insertByName(name, data)
    End If
    uno.UserDefinedAttributes = attributes
End Sub

' ".Color = xlNone" or ".Pattern = xlNone" in a With block: no fill for an
' Interior (see the rule); another object's member as it was written.
Private Sub XlC_NoFill(target, member As String)
    XlC_Formatted target, "Interior", member
    If TypeName(target) = "Interior" Then
        target.ColorIndex = -4142
    ElseIf member = "Pattern" Then
        target.Pattern = -4142
    Else
        target.Color = -4142
    End If
End Sub

' Font.Color (read): the automatic colour reads black, as in Excel (the
' engine's -1 matched no colour a macro compares it with).
Private Function XlC_FontColor(font)
    XlC_FontColor = font.Color
    If XlC_FontColor = -1 Then XlC_FontColor = 0
    If XlC_RichTextMixed(font, "CharColor") Then XlC_FontColor = Null
End Function

' Whether a range's font differs within the text of one of its cells (some
' characters bold, say) in the engine's property: Excel reads Null there, the
' engine the cell's own font. Only cells of formatted text are looked into,
' which the engine finds for all areas at once; a cell of no text is passed
' over first (a font read in a loop over cells comes here each time).
Private Function XlC_RichTextMixed(font, prop As String) As Boolean
    Dim owner, cells
    If XlC_RichTextState = 0 Then XlC_RichTextState = XlC_RichTextStateOf(ThisComponent)
    If XlC_RichTextState = 1 Then Exit Function
    Set owner = XlC_FontRange(font)
    If owner Is Nothing Then Exit Function
    Set cells = XlC_FormattedTextCells(owner)
    If cells Is Nothing Then Exit Function
    Do While cells.hasMoreElements()
        If XlC_TextMixed(cells.nextElement(), prop) Then
            XlC_RichTextMixed = True
            Exit Function
        End If
    Loop
End Function

' The cells of a range whose text is formatted in parts, as an enumeration;
' Nothing where it has none. The engine finds formatted cells elsewhere for a
' range of no content (a font read there read Null).
Private Function XlC_FormattedTextCells(cells)
    Dim target
    Set XlC_FormattedTextCells = Nothing
    Set target = cells.CellRange
    If HasUnoInterfaces(target, "com.sun.star.table.XCell") Then
        If target.getType() <> com.sun.star.table.CellContentType.TEXT Then Exit Function
    ElseIf Application.WorksheetFunction.CountA(cells) = 0 Then
        Exit Function
    End If
    Set XlC_FormattedTextCells = target.queryContentCells(com.sun.star.sheet.CellFlags.FORMATTED).Cells.createEnumeration()
End Function

' XlC_RichTextState of a workbook, looked for once: its sheets are searched at
' once each.
Private Function XlC_RichTextStateOf(doc) As Integer
    Dim i As Long
    XlC_RichTextStateOf = 2
    If XlC_FormatsCharacters Then Exit Function
    For i = 0 To doc.Sheets.Count - 1
        If doc.Sheets.getByIndex(i).queryContentCells(com.sun.star.sheet.CellFlags.FORMATTED).getCount() > 0 Then Exit Function
    Next i
    XlC_RichTextStateOf = 1
End Function

' Whether the parts of a cell's text differ in the engine's property.
Private Function XlC_TextMixed(cell, prop As String) As Boolean
    Dim paragraphs, portions, first As Boolean, seen, v
    first = True
    Set paragraphs = cell.getText().createEnumeration()
    Do While paragraphs.hasMoreElements()
        Set portions = paragraphs.nextElement().createEnumeration()
        Do While portions.hasMoreElements()
            v = portions.nextElement().getPropertyValue(prop)
            If first Then
                seen = v
                first = False
            ElseIf v <> seen Then
                XlC_TextMixed = True
                Exit Function
            End If
        Loop
    Loop
End Function

' The range a font belongs to; Nothing for the font of characters, a style or a shape.
Private Function XlC_FontRange(font)
    Dim holder
    Set XlC_FontRange = Nothing
    On Error GoTo NotOfARange
    Set holder = font.Parent
    If TypeName(holder) = "Range" Then Set XlC_FontRange = holder
NotOfARange:
End Function

' Font.Bold, Italic, Size, Name, Underline, Strikethrough of a range's font,
' and a range's WrapText, Locked, HasFormula, ShrinkToFit, FormulaHidden,
' VerticalAlignment and IndentLevel (read): Null where the cells differ, as in
' Excel (the engine read a null object there, and "If .Font.Bold = True"
' failed with 91). The engine's read cannot be passed on as an argument.
Private Function XlC_MixedOf(owner, member As String)
    Dim prop As String
    Select Case member
        Case "Bold": XlC_MixedOf = owner.Bold
        Case "Italic": XlC_MixedOf = owner.Italic
        Case "Size": XlC_MixedOf = owner.Size
        Case "Name": XlC_MixedOf = owner.Name
        Case "Underline": XlC_MixedOf = owner.Underline
        Case "Strikethrough": XlC_MixedOf = owner.Strikethrough
        Case "FontStyle": XlC_MixedOf = XlC_FontStyleOf(owner)
        Case "Superscript", "Subscript"
            XlC_MixedOf = XlC_ScriptOf(owner, member)
            Exit Function
        Case "WrapText": XlC_MixedOf = owner.WrapText
        Case "Locked": XlC_MixedOf = owner.Locked
        Case "HasFormula": XlC_MixedOf = owner.HasFormula
        Case "ShrinkToFit": XlC_MixedOf = owner.ShrinkToFit
        Case "FormulaHidden": XlC_MixedOf = owner.FormulaHidden
        Case "VerticalAlignment": XlC_MixedOf = owner.VerticalAlignment
        Case "ReadingOrder": XlC_MixedOf = XlC_ReadingOrderOf(owner)
        Case Else: XlC_MixedOf = XlC_IndentLevelOf(owner)
    End Select
    prop = XlC_FontProperty(member)
    If IsNull(XlC_MixedOf) Then
        XlC_MixedOf = Null
    ElseIf prop <> "" Then
        If XlC_RichTextMixed(owner, prop) Then XlC_MixedOf = Null
    End If
End Function

' Font.FontStyle (read) as Excel names it, "Regular" too (the engine read ""
' there); Null where the cells or their characters differ in weight or slant.
Private Function XlC_FontStyleOf(font)
    Dim bold, italic
    bold = XlC_MixedOf(font, "Bold")
    italic = XlC_MixedOf(font, "Italic")
    If IsNull(bold) Or IsNull(italic) Then
        XlC_FontStyleOf = Null
    ElseIf bold And italic Then
        XlC_FontStyleOf = "Bold Italic"
    ElseIf bold Then
        XlC_FontStyleOf = "Bold"
    ElseIf italic Then
        XlC_FontStyleOf = "Italic"
    Else
        XlC_FontStyleOf = "Regular"
    End If
End Function

' Font.Superscript and Subscript (read) of a range: the engine raises or
' lowers only characters (its read failed with an engine message), so a cell is
' so where all its text is; Null where the cells or their characters differ.
Private Function XlC_ScriptOf(font, member As String)
    Dim owner, cells, portions, paragraphs, raised As Boolean, seen, formatted As Long
    XlC_ScriptOf = False
    Set owner = XlC_FontRange(font)
    If owner Is Nothing Then Exit Function
    If XlC_RichTextState = 0 Then XlC_RichTextState = XlC_RichTextStateOf(ThisComponent)
    If XlC_RichTextState = 1 Then Exit Function
    Set cells = XlC_FormattedTextCells(owner)
    If cells Is Nothing Then Exit Function
    Do While cells.hasMoreElements()
        formatted = formatted + 1
        Set paragraphs = cells.nextElement().getText().createEnumeration()
        Do While paragraphs.hasMoreElements()
            Set portions = paragraphs.nextElement().createEnumeration()
            Do While portions.hasMoreElements()
                If member = "Superscript" Then
                    raised = portions.nextElement().CharEscapement > 0
                Else
                    raised = portions.nextElement().CharEscapement < 0
                End If
                If IsEmpty(seen) Then
                    seen = raised
                ElseIf raised <> seen Then
                    XlC_ScriptOf = Null
                    Exit Function
                End If
            Loop
        Loop
    Loop
    If IsEmpty(seen) Then Exit Function
    If seen And formatted < owner.Count Then
        XlC_ScriptOf = Null
    Else
        XlC_ScriptOf = seen
    End If
End Function

' The engine's character property of a font member; "" for the cells' own members.
Private Function XlC_FontProperty(member As String) As String
    Select Case member
        Case "Bold": XlC_FontProperty = "CharWeight"
        Case "Italic": XlC_FontProperty = "CharPosture"
        Case "Size": XlC_FontProperty = "CharHeight"
        Case "Name": XlC_FontProperty = "CharFontName"
        Case "Underline": XlC_FontProperty = "CharUnderline"
        Case "Strikethrough": XlC_FontProperty = "CharStrikeout"
    End Select
End Function

' Interior.ColorIndex, Font.ColorIndex (read): a colour outside the palette
' reads the palette's nearest, as in Excel (the engine read -1, and a macro
' setting that on other cells failed with an exception of the engine's); a
' font of the automatic colour reads xlColorIndexAutomatic.
Private Function XlC_ColorIndexOf(part, isFont As Boolean)
    Dim palette As New XlCPalette
    XlC_ColorIndexOf = part.ColorIndex
    If XlC_ColorIndexOf <> -1 Then Exit Function
    If Not isFont Then
        XlC_ColorIndexOf = palette.Nearest(XlC_InteriorColor(part))
    ElseIf part.Color = -1 Then
        XlC_ColorIndexOf = -4105
    Else
        XlC_ColorIndexOf = palette.Nearest(part.Color)
    End If
End Function

' Interior.ThemeColor, Font.ThemeColor (read): the theme colour the cells'
' colour was set as (by a macro's ThemeColor or the opened file's styles, both
' noted in "OrvThemeShades"), Null where the cells differ; the automatic font
' colour is the theme's text 1 (xlThemeColorLight1), as Excel's Normal style
' gives it. A colour of no theme colour fails, as in Excel (the engine read 0
' or failed with 438).
Private Function XlC_ThemeColorOf(part, isFont As Boolean)
    Dim shade
    shade = XlC_ThemeShadeOf(part, isFont)
    If IsNull(shade) Then
        XlC_ThemeColorOf = Null
    ElseIf shade(0) = 0 Then
        Err.Raise 1004, , "Unable to get the ThemeColor property of the " & IIf(isFont, "Font", "Interior") & " class: the colour is no theme colour"
    Else
        XlC_ThemeColorOf = shade(0)
    End If
End Function

' Interior.TintAndShade, Font.TintAndShade (read): the tint of the theme
' colour the cells' colour was set as; 0 for another colour, Null where the
' cells differ (the engine failed with 438).
Private Function XlC_TintAndShadeOf(part, isFont As Boolean)
    Dim shade
    shade = XlC_ThemeShadeOf(part, isFont)
    If IsNull(shade) Then XlC_TintAndShadeOf = Null Else XlC_TintAndShadeOf = shade(1)
End Function

' The theme colour (1 to 12; 0 for none) and tint of a colour: the noted shade
' nearest it, within the engine's rounding of a loaded tint (a level or two a
' channel), the untinted colour first among shades alike, as the save writes
' them; Null where the cells' colours differ.
Private Function XlC_ThemeShadeOf(part, isFont As Boolean)
    Dim color, entry, fields, tint As Double, shadeColor As Long, distance As Long, best As Long, bestTint As Double, bestDistance As Long
    If isFont Then color = XlC_FontColor(part) Else color = part.Color
    If IsNull(color) Then
        XlC_ThemeShadeOf = Null
        Exit Function
    End If
    If isFont And part.Color = -1 Then
        XlC_ThemeShadeOf = Array(2, 0)
        Exit Function
    End If
    bestDistance = 3
    If Not isFont Then
        If color = -1 Or part.ColorIndex = -4142 Then bestDistance = 0
    End If
    For Each entry In Split(XlC_NoteOf("OrvThemeShades"), ";")
        If bestDistance = 0 Then Exit For
        fields = Split(entry, ":")
        If UBound(fields) = 1 Then
            tint = 0
            If fields(1) <> "" Then tint = Val(fields(1))
            shadeColor = XlC_CellTinted(XlC_ThemeColorValue(CLng(fields(0)) + 1), tint)
            distance = XlC_ChannelDistance(color, shadeColor)
            If distance < bestDistance Or (distance = bestDistance And best > 0 And tint = 0 And bestTint <> 0) Then
                best = CLng(fields(0)) + 1
                bestTint = tint
                bestDistance = distance
            End If
        End If
    Next entry
    XlC_ThemeShadeOf = Array(best, bestTint)
End Function

' The largest difference of two colours' red, green or blue.
Private Function XlC_ChannelDistance(a As Long, b As Long) As Long
    Dim shift As Long, d As Long
    For shift = 0 To 2
        d = Abs(((a \ 256 ^ shift) And 255) - ((b \ 256 ^ shift) And 255))
        If d > XlC_ChannelDistance Then XlC_ChannelDistance = d
    Next shift
End Function

' ---- Worksheet.Name -------------------------------------------------------------

' A sheet's new name as Excel takes it: the engine kept the old name without a
' word for a name another sheet has (whatever its case) or one with []:*?/\,
' and took names over 31 characters, which Excel refuses to open. A range's
' name is a workbook name for it (the engine's Range.Name failed); other
' objects' names are theirs.
Private Sub XlC_SetName(target, name)
    Dim text As String, i As Long, sheets, invalid As Boolean, chartSheet As String
    If TypeName(target) = "Chart" Then
        ' A chart sheet's name is its sheet's; a chart on a worksheet has its ChartObject's.
        chartSheet = XlC_ChartSheetName(target)
        If Not XlC_IsChartSheet(chartSheet) Then Err.Raise 1004, , "Chart.Name of a chart on a worksheet cannot be set; set its ChartObject's Name"
        XlC_SetName Worksheets(chartSheet), name
        Exit Sub
    End If
    If TypeName(target) = "Range" Then
        XlC_NameRange target, name
        Exit Sub
    End If
    If TypeName(target) <> "Worksheet" Then
        target.Name = name
        Exit Sub
    End If
    text = CStr(name)
    invalid = Len(text) = 0 Or Len(text) > 31 Or Left(text, 1) = "'" Or Right(text, 1) = "'"
    For i = 1 To Len(text)
        If InStr("[]:*?/\", Mid(text, i, 1)) > 0 Then invalid = True
    Next i
    If invalid Then Err.Raise 1004, , "You typed an invalid name for a sheet or chart: '" & text & "'"
    sheets = ThisComponent.Sheets
    For i = 0 To sheets.getCount() - 1
        If LCase(sheets.getByIndex(i).getName()) = LCase(text) And sheets.getByIndex(i).getName() <> target.Name Then Err.Raise 1004, , "That name is already taken. Try a different one: '" & text & "'"
    Next i
    If target.Name = text Then Exit Sub
    If XlC_IsChartSheet(target.Name) Then
        XlC_ChartSheets.Remove LCase(target.Name)
        XlC_ChartSheets.Add text, LCase(text)
    End If
    XlC_MoveSheetNotes target.Name, text
    target.Name = text
End Sub

' The program's notes about a sheet are kept under its name ("OrvGridlines:<sheet>",
' "OrvLinkTip:<sheet>!<cell>", "OrvPivotStyle:<sheet>:<table>"); a renamed sheet
' takes its own to its new name, and none left by a sheet of that name deleted
' earlier. Chart names, table styles and tables' calculated columns are the
' workbook's.
Private Sub XlC_MoveSheetNotes(oldName As String, newName As String)
    XlC_TakeSheetNotes oldName, newName, True
End Sub

' A copy of a sheet has the notes of the sheet it was copied from, as it has its
' formats (its rows of the workbook's standard height grow with their text).
Private Sub XlC_CopySheetNotes(source As String, copy As String)
    XlC_TakeSheetNotes source, copy, False
    XlC_CopyChartNotes source, copy
End Sub

' The notes of a chart go by the engine's name of it, which the engine gives
' anew to the charts of a sheet it copies ("Object 1", where Excel's copy is
' "Sales chart" as its original): each chart of the copy takes the notes of
' the chart it is a copy of.
Private Sub XlC_CopyChartNotes(source As String, copy As String)
    Dim from, into, i As Long
    from = ThisComponent.Sheets.getByName(source).getCharts()
    into = ThisComponent.Sheets.getByName(copy).getCharts()
    If from.getCount() = 0 Or from.getCount() <> into.getCount() Then Exit Sub
    For i = 0 To from.getCount() - 1
        XlC_CarryChartNotes from.getByIndex(i).getName(), into.getByIndex(i).getName()
        ' A chart Excel knows by the engine's name keeps that name.
        If XlC_NoteOf("OrvChartName:" & into.getByIndex(i).getName()) = "" Then XlC_Note "OrvChartName:" & into.getByIndex(i).getName(), from.getByIndex(i).getName()
    Next i
End Sub

' The chart named `copy` takes the notes of the chart named `original`, and
' none a chart of its name deleted before left.
Private Sub XlC_CarryChartNotes(original As String, copy As String)
    Dim props, notes, n As Long, key As String, prefix
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    notes = props.getPropertyValues()
    For n = LBound(notes) To UBound(notes)
        key = notes(n).Name
        For Each prefix In XlC_ChartNotePrefixes()
            If XlC_IsNoteOfChart(key, prefix, copy) Then props.removeProperty(key)
        Next prefix
    Next n
    For n = LBound(notes) To UBound(notes)
        key = notes(n).Name
        For Each prefix In XlC_ChartNotePrefixes()
            If XlC_IsNoteOfChart(key, prefix, original) Then XlC_Note prefix & copy & Mid(key, Len(prefix & original) + 1), notes(n).Value
        Next prefix
    Next n
End Sub

' The notes the program keeps of a chart, each named by a prefix, the
' engine's name of the chart and, for a series' note, ":" and the series.
Private Function XlC_ChartNotePrefixes()
    XlC_ChartNotePrefixes = Array("OrvChartName:", "OrvTextAxis:", "OrvAxisSkips:", "OrvTrendlineLabelPlaces:", "OrvMarkerFill:", "OrvMarkerBorder:", "OrvSmooth:")
End Function

Private Function XlC_IsNoteOfChart(key As String, prefix, chart As String) As Boolean
    XlC_IsNoteOfChart = key = prefix & chart Or Left(key, Len(prefix & chart) + 1) = prefix & chart & ":"
End Function

Private Sub XlC_TakeSheetNotes(oldName As String, newName As String, moved As Boolean)
    Dim props, notes, i As Long, key As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    notes = props.getPropertyValues()
    For i = LBound(notes) To UBound(notes)
        If XlC_IsSheetNote(notes(i).Name, newName) Then props.removeProperty(notes(i).Name)
    Next i
    For i = LBound(notes) To UBound(notes)
        key = notes(i).Name
        If XlC_IsSheetNote(key, oldName) Then
            If moved Then props.removeProperty(key)
            props.addProperty(Left(key, InStr(key, ":")) & newName & Mid(key, InStr(key, ":") + Len(oldName) + 1), 128, notes(i).Value)
        End If
    Next i
End Sub

' Whether the note `key` is about the sheet `sheet`: its name, then nothing, a
' cell ("!A1") or a table (":Table1"). A sheet's name may hold "!" but never ":".
Private Function XlC_IsSheetNote(key As String, sheet As String) As Boolean
    Dim rest As String, after As String, prefix
    If Left(key, 3) <> "Orv" Or InStr(key, ":") = 0 Or Left(key, 14) = "OrvTableStyle:" Or Left(key, 21) = "OrvCalculatedColumns:" Then Exit Function
    For Each prefix In XlC_ChartNotePrefixes()
        If Left(key, Len(prefix)) = prefix Then Exit Function
    Next prefix
    rest = Mid(key, InStr(key, ":") + 1)
    If Left(rest, Len(sheet)) <> sheet Then Exit Function
    after = Mid(rest, Len(sheet) + 1)
    ' A hidden name of the workbook is noted by its name alone.
    If Left(key, 14) = "OrvHiddenName:" And after = "" Then Exit Function
    XlC_IsSheetNote = after = "" Or Left(after, 1) = ":" Or (Left(after, 1) = "!" And InStr(2, after, "!") = 0)
End Function

' ---- VBA's formatting functions ------------------------------------------------

' FormatNumber, FormatCurrency, FormatPercent and FormatDateTime as Excel's VBA
' gives them with the United States' settings: digits grouped, two decimals,
' currency negatives in parentheses, dates as 3/15/2024.
Private Function XlC_FormatNumber(value, Optional digits, Optional leadingDigit, Optional parens, Optional groupDigits)
    XlC_FormatNumber = Format(value, XlC_NumberPattern("", "", False, digits, parens, groupDigits))
End Function

Private Function XlC_FormatCurrency(value, Optional digits, Optional leadingDigit, Optional parens, Optional groupDigits)
    XlC_FormatCurrency = Format(value, XlC_NumberPattern("$", "", True, digits, parens, groupDigits))
End Function

Private Function XlC_FormatPercent(value, Optional digits, Optional leadingDigit, Optional parens, Optional groupDigits)
    XlC_FormatPercent = Format(value, XlC_NumberPattern("", "%", False, digits, parens, groupDigits))
End Function

' A tristate argument of the formatting functions: vbTrue, vbFalse, or the
' default where missing or vbUseDefault.
Private Function XlC_Tristate(byDefault As Boolean, Optional value) As Boolean
    XlC_Tristate = byDefault
    If IsMissing(value) Then Exit Function
    If value <> -2 Then XlC_Tristate = (value <> 0)
End Function

Private Function XlC_NumberPattern(prefix As String, suffix As String, parensByDefault As Boolean, Optional digits, Optional parens, Optional groupDigits) As String
    Dim body As String, decimals As Long
    decimals = 2
    If Not IsMissing(digits) Then
        If digits >= 0 Then decimals = digits
    End If
    body = IIf(XlC_Tristate(True, groupDigits), "#,##0", "0")
    If decimals > 0 Then body = body & "." & String(decimals, "0")
    body = prefix & body & suffix
    If XlC_Tristate(parensByDefault, parens) Then
        XlC_NumberPattern = body & ";(" & body & ")"
    Else
        XlC_NumberPattern = body
    End If
End Function

Private Function XlC_FormatDateTime(value, Optional kind)
    Dim which As Long
    If Not IsMissing(kind) Then which = kind
    Select Case which
        Case 1: XlC_FormatDateTime = Format(value, "dddd, mmmm d, yyyy")
        Case 2: XlC_FormatDateTime = Format(value, "m/d/yyyy")
        Case 3: XlC_FormatDateTime = Format(value, "h:mm:ss AM/PM")
        Case 4: XlC_FormatDateTime = Format(value, "hh:mm")
        Case Else: XlC_FormatDateTime = XlC_Format(CDate(value))
    End Select
End Function

' A value joined to text: a date as Excel's VBA writes it (the engine wrote
' "03/05/2024" for a date cell or a Variant holding one), a cell by its value,
' Null as nothing (the engine's "&" failed on it with 13), anything else as it is.
Private Function XlC_Joined(value)
    If IsNull(value) Then
        XlC_Joined = ""
    ElseIf IsObject(value) Then
        XlC_Joined = XlC_Joined(XlC_Value(value))
    ElseIf VarType(value) = vbDate Then
        XlC_Joined = XlC_Format(value)
    Else
        XlC_Joined = value
    End If
End Function

' MsgBox's answer: the box's default button (vbDefaultButton1, 2 or 3 of
' its buttons), as Enter answers it. Nobody answers a box during a run.
Private Function XlC_MsgBox(prompt, Optional buttons, Optional title, Optional helpFile, Optional context)
    Dim kind As Long, default As Long, answers
    If Not IsMissing(buttons) Then
        kind = buttons And 7
        default = (buttons And &H300) \ &H100
    End If
    Select Case kind
        Case 1: answers = Array(vbOK, vbCancel)
        Case 2: answers = Array(vbAbort, vbRetry, vbIgnore)
        Case 3: answers = Array(vbYes, vbNo, vbCancel)
        Case 4: answers = Array(vbYes, vbNo)
        Case 5: answers = Array(vbRetry, vbCancel)
        Case Else: answers = Array(vbOK)
    End Select
    If default > UBound(answers) Then default = 0
    XlC_MsgBox = answers(default)
End Function

' InputBox's answer: its default text, as Enter accepts it ("" without one).
Private Function XlC_InputBox(prompt, Optional title, Optional default, Optional xPos, Optional yPos, Optional helpFile, Optional context)
    XlC_InputBox = ""
    If Not IsMissing(default) Then XlC_InputBox = CStr(default)
End Function

' Range.DataSeries: the engine's ranges have no such method (423); its fill of
' series takes the same kinds of series. Along the longer side of the range
' by default; a trend fitted to the values (Trend:=True) fails naming it.
Private Sub XlC_DataSeries(target, Optional rowcol, Optional kind, Optional dateUnit, Optional stepValue, Optional stopValue, Optional trend)
    Dim direction, mode, unit, increment As Double, last As Double
    If XlC_SheetsProtected() Then XlC_NeedUnprotected target, "Range.DataSeries"
    If XlC_Given(trend) Then
        If CBool(trend) Then Err.Raise 1004, , "Range.DataSeries with Trend:=True is not supported on this engine"
    End If
    If XlC_Given(rowcol) Then
        If rowcol = 1 Then direction = com.sun.star.sheet.FillDirection.TO_RIGHT Else direction = com.sun.star.sheet.FillDirection.TO_BOTTOM
    ElseIf target.Columns.Count > target.Rows.Count Then
        direction = com.sun.star.sheet.FillDirection.TO_RIGHT
    Else
        direction = com.sun.star.sheet.FillDirection.TO_BOTTOM
    End If
    mode = com.sun.star.sheet.FillMode.LINEAR
    If XlC_Given(kind) Then
        Select Case kind
            Case -4132: mode = com.sun.star.sheet.FillMode.LINEAR
            Case 2: mode = com.sun.star.sheet.FillMode.GROWTH
            Case 3: mode = com.sun.star.sheet.FillMode.DATE
            Case 4: mode = com.sun.star.sheet.FillMode.AUTO
            Case Else: Err.Raise 1004, , "Range.DataSeries: the type " & kind & " does not exist"
        End Select
    End If
    unit = com.sun.star.sheet.FillDateMode.FILL_DATE_DAY
    If XlC_Given(dateUnit) Then
        Select Case dateUnit
            Case 1: unit = com.sun.star.sheet.FillDateMode.FILL_DATE_DAY
            Case 2: unit = com.sun.star.sheet.FillDateMode.FILL_DATE_WEEKDAY
            Case 3: unit = com.sun.star.sheet.FillDateMode.FILL_DATE_MONTH
            Case 4: unit = com.sun.star.sheet.FillDateMode.FILL_DATE_YEAR
            Case Else: Err.Raise 1004, , "Range.DataSeries: the date unit " & dateUnit & " does not exist"
        End Select
    End If
    increment = 1
    If XlC_Given(stepValue) Then increment = CDbl(stepValue)
    ' Without a stop the series runs to the range's end, either way.
    If increment < 0 And mode <> com.sun.star.sheet.FillMode.GROWTH Then last = -1E+307 Else last = 1E+307
    If XlC_Given(stopValue) Then last = CDbl(stopValue)
    XlC_Uno(target).fillSeries(direction, mode, unit, increment, last)
End Sub

' Range.AutoFill: by default a number alone in the fill's direction is
' copied, as Excel fills it (the engine's counted on: 5, 6, 7); two numbers,
' text, dates and formulas fill as the engine fills them.
Private Sub XlC_AutoFill(source, destination, Optional fillType)
    Dim kind As Long, along As Long, c
    If XlC_Given(fillType) Then kind = fillType
    If kind = 0 Then
        If destination.Rows.Count > source.Rows.Count Then along = source.Rows.Count Else along = source.Columns.Count
        If along = 1 Then
            kind = 1
            For Each c In source.Cells
                If c.HasFormula Or VarType(c.Value) <> vbDouble Then kind = 0
            Next c
        End If
    End If
    If kind = 0 Then
        source.AutoFill destination
    Else
        source.AutoFill destination, kind
    End If
End Sub

' X.Cells.Delete, X.Rows.Delete, X.Columns.Delete: of a sheet, its used
' rows, then its used columns, go (the engine refuses to delete all of them);
' of a range, the part written.
Private Sub XlC_DeletePartOf(owner, part As String, Optional shift)
    Dim used, lastRow As Long, lastColumn As Long
    If TypeName(owner) = "Worksheet" Then
        ' The used range's object does not outlive its rows' deletion.
        Set used = owner.UsedRange
        lastRow = used.Row + used.Rows.Count - 1
        lastColumn = used.Column + used.Columns.Count - 1
        owner.Range(owner.Rows(1), owner.Rows(lastRow)).Delete
        owner.Range(owner.Columns(1), owner.Columns(lastColumn)).Delete
        Exit Sub
    End If
    Select Case part
        Case "Rows": owner.Rows.Delete
        Case "Columns": owner.Columns.Delete
        Case "Cells.EntireRow": owner.Cells.EntireRow.Delete
        Case "Cells.EntireColumn": owner.Cells.EntireColumn.Delete
        Case Else
            If XlC_Given(shift) Then
                owner.Cells.Delete shift
            Else
                owner.Cells.Delete
            End If
    End Select
End Sub

' Range.Resize by a counted size: a size of 0 fails as in Excel (the engine
' took it for 1); of another object (a table's Resize), its own.
Private Function XlC_Resize(target, Optional rowSize, Optional columnSize)
    Dim r As Long, c As Long
    If TypeName(target) <> "Range" Then
        target.Resize rowSize
        Exit Function
    End If
    r = target.Rows.Count
    c = target.Columns.Count
    If XlC_Given(rowSize) Then r = rowSize
    If XlC_Given(columnSize) Then c = columnSize
    If r < 1 Or c < 1 Then Err.Raise 1004, , "Application-defined or object-defined error: Range.Resize(" & r & ", " & c & ") of " & target.Address(False, False) & " has no cells"
    If target.Row + r - 1 > 1048576 Or target.Column + c - 1 > 16384 Then Err.Raise 1004, , "Application-defined or object-defined error: Range.Resize(" & r & ", " & c & ") of " & target.Address(False, False) & " goes past the sheet's end"
    Set XlC_Resize = target.Resize(r, c)
End Function

' Range.Offset: a range moved off the sheet, before its first cell or past its
' last (the engine's took a column past XFD), fails as in Excel.
Private Function XlC_Offset(target, Optional rowOffset, Optional columnOffset)
    Dim r As Long, c As Long
    If XlC_Given(rowOffset) Then r = rowOffset
    If XlC_Given(columnOffset) Then c = columnOffset
    If target.Row + r < 1 Or target.Column + c < 1 Or target.Row + r + target.Rows.Count - 1 > 1048576 Or target.Column + c + target.Columns.Count - 1 > 16384 Then Err.Raise 1004, , "Application-defined or object-defined error: Range.Offset(" & r & ", " & c & ") of " & target.Address(False, False) & " is off the sheet"
    Set XlC_Offset = target.Offset(r, c)
End Function

' Range.Next and Previous: the cell right or left of the range's first; of a
' sheet, the sheet after or before it.
Private Function XlC_NextCell(target, direction As Long)
    If TypeName(target) = "Range" Then
        Set XlC_NextCell = XlC_Offset(target.Cells(1, 1), 0, direction)
    ElseIf direction > 0 Then
        Set XlC_NextCell = target.Next
    Else
        Set XlC_NextCell = target.Previous
    End If
End Function

' Application.InputBox's answer, as Enter accepts it: the default of the
' Type asked for (8 a range, 1 a number, 4 a logical, else text). Without a
' default, or with one not of that type, nothing can be accepted, and the
' answer is Cancel's: False.
Private Function XlC_ApplicationInputBox(prompt, Optional title, Optional default, Optional xPos, Optional yPos, Optional helpFile, Optional helpContext, Optional kind)
    Dim asked As Long, address As String
    XlC_ApplicationInputBox = False
    If Not XlC_Given(default) Then Exit Function
    asked = 2
    If XlC_Given(kind) Then asked = CLng(kind)
    If (asked And 8) <> 0 Then
        If IsObject(default) Then
            Set XlC_ApplicationInputBox = default
        Else
            address = CStr(default)
            If Left(address, 1) = "=" Then address = Mid(address, 2)
            Set XlC_ApplicationInputBox = XlC_RangeOfReference(address)
        End If
    ElseIf (asked And 1) <> 0 And IsNumeric(default) Then
        XlC_ApplicationInputBox = CDbl(default)
    ElseIf (asked And 4) <> 0 And (VarType(default) = vbBoolean Or UCase(CStr(default)) = "TRUE" Or UCase(CStr(default)) = "FALSE") Then
        XlC_ApplicationInputBox = CBool(default)
    ElseIf (asked And 2) <> 0 Or asked = 0 Then
        XlC_ApplicationInputBox = CStr(default)
    End If
End Function

' A time formatted with the engine's "AM/PM", shown with the clock the
' pattern had: "am/pm" in small letters, "A/P" or "a/p" as one letter.
Private Function XlC_Clock(text, clock As String)
    Dim at As Long, half As String
    XlC_Clock = text
    at = InStrRev(text, "AM")
    If InStrRev(text, "PM") > at Then at = InStrRev(text, "PM")
    If at = 0 Then Exit Function
    half = Mid(text, at, 2)
    If clock = "am/pm" Then
        half = LCase(half)
    ElseIf clock = "A/P" Then
        half = Left(half, 1)
    Else
        half = LCase(Left(half, 1))
    End If
    XlC_Clock = Left(text, at - 1) & half & Mid(text, at + 2)
End Function

' Format(value, pattern) of the macro, here so that the macro's code calls no
' Format of its own: after one, the engine's Basic failed to compile a member
' Format after a call's parentheses (".Points(2).Format.Fill.ForeColor.RGB").
Private Function XlC_FormatAs(value, pattern)
    XlC_FormatAs = Format(value, pattern)
End Function

' Format without a format (or "General Date"): a date as 3/15/2024, with its
' time as 1:05:00 PM; anything else as the engine's Format gives it.
Private Function XlC_Format(value)
    If VarType(value) <> vbDate Then
        XlC_Format = Format(value)
    ElseIf value = Int(value) Then
        XlC_Format = Format(value, "m/d/yyyy")
    ElseIf Int(value) = 0 Then
        XlC_Format = Format(value, "h:mm:ss AM/PM")
    Else
        XlC_Format = Format(value, "m/d/yyyy h:mm:ss AM/PM")
    End If
End Function

' Format(v, "General Date"): a number, or a date's text, as the date it stands
' for (the engine showed a number as it stands: "45000.5").
Private Function XlC_GeneralDate(value)
    Dim v
    v = value
    If VarType(v) = vbString Then
        If IsDate(v) Then v = CDate(v)
    ElseIf IsNumeric(v) And VarType(v) <> vbBoolean Then
        v = CDate(v)
    End If
    XlC_GeneralDate = XlC_Format(v)
End Function

' Format(v, "General Number"): a number as Format(v) shows it, a date as its
' serial number (the engine ended a whole number in a point: "42.").
Private Function XlC_GeneralNumber(value)
    If VarType(value) = vbDate Then
        XlC_GeneralNumber = Format(CDbl(value))
    Else
        XlC_GeneralNumber = Format(value)
    End If
End Function

' Format(v, "@@@-@@"): VBA's text placeholders, which the engine left as
' they stand ("12345" for "123-45"). @ shows a character or a space, & a
' character or nothing; they are filled from the right, the characters past
' them shown at the first, unless ! fills them from the left (the rest at the
' last); < and > set the case; quoted and escaped text stands as written.
Private Function XlC_FormatText(value, pattern As String)
    Dim text As String, i As Long, ch As String, literal As String, quoted As Boolean
    Dim items() As String, holds() As Boolean, count As Long, fromLeft As Boolean
    If IsNull(value) Then
        XlC_FormatText = Null
        Exit Function
    End If
    text = CStr(XlC_Joined(value))
    ReDim items(1 To Len(pattern) + 1)
    ReDim holds(1 To Len(pattern) + 1)
    For i = 1 To Len(pattern)
        ch = Mid(pattern, i, 1)
        literal = ""
        If ch = """" Then
            quoted = Not quoted
        ElseIf quoted Then
            literal = ch
        ElseIf ch = "\" And i < Len(pattern) Then
            i = i + 1
            literal = Mid(pattern, i, 1)
        ElseIf ch = "@" Or ch = "&" Then
            count = count + 1
            items(count) = ch
            holds(count) = True
        ElseIf ch = "<" Then
            text = LCase(text)
        ElseIf ch = ">" Then
            text = UCase(text)
        ElseIf ch = "!" Then
            fromLeft = True
        Else
            literal = ch
        End If
        If literal <> "" Then
            If count = 0 Then
                count = 1
            ElseIf holds(count) Then
                count = count + 1
            End If
            items(count) = items(count) & literal
        End If
    Next
    XlC_FormatText = XlC_FilledPlaceholders(text, items, holds, count, fromLeft)
End Function

' The placeholders among `items` (1 to `count`; `holds` tells them from
' literal text) filled with the characters of `text`.
Private Function XlC_FilledPlaceholders(text As String, items() As String, holds() As Boolean, count As Long, fromLeft As Boolean) As String
    Dim i As Long, k As Long, out As String, at As Long, remaining As Long
    For i = 1 To count
        If holds(i) Then remaining = remaining + 1
    Next
    If fromLeft Then at = 1 Else at = Len(text)
    For k = 1 To count
        If fromLeft Then i = k Else i = count + 1 - k
        If Not holds(i) Then
            If fromLeft Then out = out & items(i) Else out = items(i) & out
        Else
            remaining = remaining - 1
            If fromLeft And at <= Len(text) Then
                out = out & Mid(text, at, 1)
                at = at + 1
                If remaining = 0 Then out = out & Mid(text, at)
            ElseIf Not fromLeft And at >= 1 Then
                out = Mid(text, at, 1) & out
                at = at - 1
                If remaining = 0 Then out = Mid(text, 1, at) & out
            ElseIf items(i) = "@" Then
                If fromLeft Then out = out & " " Else out = " " & out
            End If
        End If
    Next
    XlC_FilledPlaceholders = out
End Function

' VBA's Val reads up to a comma, as up to any character not of a number
' (the engine's skipped grouping commas: Val("1,234") gave 1234).
Private Function XlC_Val(value)
    Dim text, i As Long
    text = XlC_ValueOf(value)
    If VarType(text) = vbString Then
        If InStr(text, ",") > 0 Then text = Left(text, InStr(text, ",") - 1)
        ' VBA reads D as an exponent as it reads E ("1D2" 100); the engine stopped at it.
        For i = 2 To Len(text) - 1
            If UCase(Mid(text, i, 1)) = "D" And Mid(text, i - 1, 1) Like "[0-9.]" And Mid(text, i + 1, 1) Like "[0-9+-]" Then
                Mid(text, i, 1) = "E"
                Exit For
            End If
            If Not (Mid(text, i, 1) Like "[0-9. +-]") Then Exit For
        Next i
    End If
    XlC_Val = Val(text)
End Function

' Text as Excel's VBA reads a number in the United States: a dollar sign,
' grouping commas, a sign after the digits or parentheses for a negative
' (the engine refused "$5" and "(5)", read CInt("$5") as 0 and
' IsNumeric("1,000") as False). A cell gives its value (the engine's
' IsNumeric and IsDate of a cell were False whatever it held). Anything else is
' handed on as it came, in one statement: the helper runs in loops.
' A number for CLng, CInt, CByte or a Long variable: a half rounded to the
' even integer, as VBA rounds it (the engine rounded away from zero); text read
' as a number first.
Private Function XlC_RoundEven(value)
    Dim v, r
    v = XlC_AsNumber(value)
    If Not IsNumeric(v) Or VarType(v) = vbBoolean Then
        XlC_RoundEven = v
        Exit Function
    End If
    If VarType(v) = vbString Then v = CDbl(v)
    r = Int(v + 0.5)
    If r = v + 0.5 And r / 2 <> Int(r / 2) Then r = r - 1
    XlC_RoundEven = r
End Function

' A value for a Double, Single or (rounded) a Long: a text that is no number
' nor date, the empty text too, is a type mismatch, as in VBA (the engine
' handed the text on, so CLng("abc") and n = "abc" raised nothing).
Private Function XlC_AsNumber(value)
    Dim v
    v = XlC_NumberText(value)
    If VarType(v) = vbString And Not IsNumeric(v) Then
        If v = "" Or Not IsDate(v) Then Err.Raise 13, , "Type mismatch"
        v = CDbl(CDate(v))
    End If
    XlC_AsNumber = v
End Function

Private Function XlC_NumberText(value)
    If VarType(value) = 8 Or IsObject(value) Then XlC_NumberText = XlC_TextAsNumber(XlC_ValueOf(value)) Else XlC_NumberText = value
End Function

Private Function XlC_TextAsNumber(v)
    Dim t As String, negative As Boolean
    XlC_TextAsNumber = v
    If VarType(v) <> vbString Then Exit Function
    t = Trim(v)
    If Len(t) > 2 And Left(t, 1) = "(" And Right(t, 1) = ")" Then
        negative = True
        t = Trim(Mid(t, 2, Len(t) - 2))
    End If
    If Len(t) > 1 And (Right(t, 1) = "-" Or Right(t, 1) = "+") Then
        negative = negative Xor (Right(t, 1) = "-")
        t = Trim(Left(t, Len(t) - 1))
    End If
    If Left(t, 1) = "-" Or Left(t, 1) = "+" Then
        negative = negative Xor (Left(t, 1) = "-")
        t = Trim(Mid(t, 2))
    End If
    If Left(t, 1) = "$" Then
        t = Trim(Mid(t, 2))
    ElseIf Right(t, 1) = "$" Then
        t = Trim(Left(t, Len(t) - 1))
    End If
    t = Replace(t, ",", "")
    If t = "" Or Left(t, 1) = "-" Or Left(t, 1) = "+" Or Not IsNumeric(t) Then Exit Function
    If negative Then t = "-" & t
    XlC_TextAsNumber = t
End Function

Private Function XlC_IsNumeric(value) As Boolean
    XlC_IsNumeric = IsNumeric(XlC_NumberText(value))
End Function

' Dates in text as Excel's VBA reads them in the United States: year first with
' slashes ("2024/02/03", with or without a time), which the engine's CDate,
' DateValue and IsDate refused, handed on with dashes; day first where the month
' cannot be first ("15/01/2024", "15-01-2024"), which VBA reads the other way
' round and the engine refused, handed on month first; a day before a month's
' name ("15 Jan 2024", "5 March, 2024"), which the engine refused, handed on
' with the month first; and no date in an empty text, which the engine's
' IsDate took for one and its CDate for day 0.
Private Function XlC_DateText(value)
    If VarType(value) = 8 Or IsObject(value) Then XlC_DateText = XlC_TextAsDate(XlC_ValueOf(value)) Else XlC_DateText = value
End Function

Private Function XlC_TextAsDate(v)
    Dim t As String, ymd As String, rest As String, gap As Long, parts
    XlC_TextAsDate = v
    If VarType(v) <> vbString Then Exit Function
    t = Trim(v)
    If v = "" Then
        XlC_TextAsDate = "?"
        Exit Function
    End If
    If XlC_DayBeforeMonthName(t) <> "" Then
        XlC_TextAsDate = XlC_DayBeforeMonthName(t)
        Exit Function
    End If
    gap = InStr(t, " ")
    ymd = t
    If gap > 0 Then
        ymd = Left(t, gap - 1)
        rest = Mid(t, gap)
    End If
    If ymd Like "####/*/*" Then
        parts = Split(ymd, "/")
        If UBound(parts) <> 2 Then Exit Function
        If Not XlC_IsDayOrMonth(parts(1)) Or Not XlC_IsDayOrMonth(parts(2)) Then Exit Function
        XlC_TextAsDate = parts(0) & "-" & parts(1) & "-" & parts(2) & rest
    ElseIf ymd Like "*/*/*" Or ymd Like "*-*-*" Then
        parts = Split(Replace(ymd, "-", "/"), "/")
        If UBound(parts) <> 2 Then Exit Function
        If Not XlC_IsDayOrMonth(parts(0)) Or Not XlC_IsDayOrMonth(parts(1)) Then Exit Function
        If Not (parts(2) Like "##" Or parts(2) Like "####") Then Exit Function
        If CInt(parts(0)) > 12 And CInt(parts(1)) <= 12 Then XlC_TextAsDate = parts(1) & "/" & parts(0) & "/" & parts(2) & rest
    End If
End Function

' "15 Jan 2024" as "Jan 15 2024" ("5 March, 2024" as "March 5, 2024"); ""
' where the text opens with no day and month's name.
Private Function XlC_DayBeforeMonthName(t) As String
    Dim parts, word As String, after As String, m As Long
    parts = Split(t, " ")
    If UBound(parts) < 1 Then Exit Function
    If Not XlC_IsDayOrMonth(parts(0)) Then Exit Function
    word = parts(1)
    If Right(word, 1) = "," Or Right(word, 1) = "." Then
        after = Right(word, 1)
        word = Left(word, Len(word) - 1)
    End If
    If Len(word) < 3 Then Exit Function
    For m = 1 To 12
        If StrComp(Left(MonthName(m), Len(word)), word, vbTextCompare) = 0 Then
            parts(1) = parts(0)
            If after = "," Then parts(1) = parts(1) & ","
            parts(0) = word
            XlC_DayBeforeMonthName = Join(parts, " ")
            Exit Function
        End If
    Next
End Function

Private Function XlC_IsDayOrMonth(part) As Boolean
    XlC_IsDayOrMonth = part Like "#" Or part Like "##"
End Function

' A worksheet function's argument as Excel passes a blank cell's value:
' `emptyAs` ("" to the text functions, 0 to the others; the engine's refused
' Empty); a range of several areas as XlC_Areas passes it.
Private Function XlC_Blank(value, emptyAs)
    If IsObject(value) Then
        If XlC_IsMultiArea(value) Then XlC_Blank = XlC_AreaValues(value) Else Set XlC_Blank = value
    ElseIf IsEmpty(value) Then
        XlC_Blank = emptyAs
    Else
        XlC_Blank = value
    End If
End Function

' A sum, count or other statistic's argument: a range of several areas (a
' union, visible cells) as the values its cells hold, which the engine's
' functions take (they refused the range, and Application's failed as if the
' macro did not compile); anything else as it is.
Private Function XlC_Areas(value)
    If Not IsObject(value) Then
        XlC_Areas = value
    ElseIf XlC_IsMultiArea(value) Then
        XlC_Areas = XlC_AreaValues(value)
    Else
        Set XlC_Areas = value
    End If
End Function

Private Function XlC_IsMultiArea(value) As Boolean
    If TypeName(value) = "Range" Then XlC_IsMultiArea = value.Areas.Count > 1
End Function

' The values of the cells of every area that are not blank, as a list.
Private Function XlC_AreaValues(target)
    Dim values(), n As Long, area, v, item
    For Each area In target.Areas
        n = n + area.Cells.Count
    Next area
    ReDim values(n - 1)
    n = 0
    For Each area In target.Areas
        v = area.Value
        If Not IsArray(v) Then v = Array(v)
        For Each item In v
            If Not IsEmpty(item) Then
                values(n) = item
                n = n + 1
            End If
        Next item
    Next area
    ' All blank: one blank value, which the functions pass over as a blank cell.
    If n > 0 Then
        ReDim Preserve values(n - 1)
    Else
        ReDim values(0)
    End If
    XlC_AreaValues = values
End Function

' Join: each date as VBA makes it text ("1/2/2024"; the engine's Join wrote
' "01/02/2024"), anything else as the engine's Join writes it.
Private Function XlC_Join(items, Optional delimiter)
    Dim texts(), i As Long
    If IsMissing(delimiter) Then delimiter = " "
    If Not IsArray(items) Then
        XlC_Join = Join(items, delimiter)
        Exit Function
    ElseIf UBound(items) < LBound(items) Then
        XlC_Join = ""
        Exit Function
    End If
    ' A fresh array: the items of Array(d) keep the type of the variable d.
    ReDim texts(LBound(items) To UBound(items))
    For i = LBound(items) To UBound(items)
        If VarType(items(i)) = vbDate Then texts(i) = XlC_Format(items(i)) Else texts(i) = items(i)
    Next
    XlC_Join = Join(texts, delimiter)
End Function

' VBA's Filter, which the engine lacks: the items of a one-dimensional array
' that hold the match (or, with include False, lack it), zero-based; an empty
' array when none does.
Private Function XlC_Filter(items, wanted, Optional including, Optional comparison)
    Dim kept(), n As Long, i As Long, keep As Boolean, how As Long
    keep = True
    If Not IsMissing(including) Then keep = including
    If Not IsMissing(comparison) Then how = comparison
    For i = LBound(items) To UBound(items)
        If (InStr(1, items(i), wanted, how) > 0) = keep Then
            ReDim Preserve kept(n)
            kept(n) = items(i)
            n = n + 1
        End If
    Next i
    If n = 0 Then
        XlC_Filter = Array()
    Else
        XlC_Filter = kept
    End If
End Function

' Application.International as Excel in the United States answers it; the
' engine's read nothing.
Private Function XlC_International(index)
    Select Case index
        Case 1, 2: XlC_International = 1
        Case 3: XlC_International = "."
        Case 4, 5, 14: XlC_International = ","
        Case 15: XlC_International = ";"
        Case 17: XlC_International = "/"
        Case 18: XlC_International = ":"
        Case 25: XlC_International = "$"
        Case 26: XlC_International = "General"
        Case 27, 29: XlC_International = 2
        Case 32: XlC_International = 0
        Case 33, 35: XlC_International = False
        Case 37, 43, 44: XlC_International = True
        Case Else: Err.Raise 1004, , "Application.International(" & index & ") is not supported"
    End Select
End Function

' ---- Range.End ------------------------------------------------------------------

' Range.End(direction) as Excel moves from the range's first cell: from a filled
' cell with a filled neighbour to the last filled cell of that block, otherwise
' to the next filled cell, otherwise to the sheet's edge. The nearest empty or
' filled cell of the line is asked of the engine, within the used area (beyond
' it every cell is empty): read cell by cell, a column's last row found from
' below walked every empty cell under it, in a loop past the time limit.
Private Function XlC_End(target, direction)
    Dim ws, used, r As Long, c As Long, stepBy As Long, limit As Long, p As Long
    Set ws = target.Worksheet
    r = target.Row
    c = target.Column
    Select Case direction
        Case -4162: XlC_EndVertical = True: stepBy = -1
        Case -4121: XlC_EndVertical = True: stepBy = 1
        Case -4159: XlC_EndVertical = False: stepBy = -1
        Case -4161: XlC_EndVertical = False: stepBy = 1
        Case Else: Err.Raise 5, , "Range.End(" & direction & "): not a direction"
    End Select
    XlC_EndSheet = target.getCellRange().getSpreadsheet()
    used = XlC_UsedEnd(XlC_EndSheet)
    If XlC_EndVertical Then
        p = r: XlC_EndFixed = c: limit = ws.Rows.Count: XlC_EndUsed = used.EndRow + 1
    Else
        p = c: XlC_EndFixed = r: limit = ws.Columns.Count: XlC_EndUsed = used.EndColumn + 1
    End If
    p = XlC_EndMove(p, stepBy, limit)
    ' Let go: a sheet kept alive keeps what its walk made of it, which every
    ' later row deletion then updated.
    XlC_EndSheet = Empty
    If XlC_EndVertical Then Set XlC_End = ws.Cells(p, c) Else Set XlC_End = ws.Cells(r, p)
End Function

Private Function XlC_EndMove(ByVal p As Long, stepBy As Long, limit As Long) As Long
    Dim nextP As Long
    nextP = p + stepBy
    If nextP < 1 Or nextP > limit Then
        XlC_EndMove = p
        Exit Function
    End If
    If XlC_Filled(p) And XlC_Filled(nextP) Then
        XlC_EndMove = XlC_Nearest(nextP, stepBy, False) - stepBy
        Exit Function
    End If
    p = nextP
    If p > XlC_EndUsed Then
        If stepBy > 0 Then
            XlC_EndMove = limit
            Exit Function
        End If
        p = XlC_EndUsed
    End If
    p = XlC_Nearest(p, stepBy, True)
    If p = 0 And stepBy > 0 Then p = limit
    If p = 0 Then p = 1
    XlC_EndMove = p
End Function

' Whether cell p of the line holds anything (a formula that shows "" counts).
Private Function XlC_Filled(p As Long) As Boolean
    If p > XlC_EndUsed Then Exit Function
    XlC_Filled = XlC_EndLine(p, p).getCellByPosition(0, 0).getType() <> com.sun.star.table.CellContentType.EMPTY
End Function

' The nearest filled (or empty) cell of the line from p on in the walk's
' direction, within the used area; else 0, and for an empty one the first
' cell past either end of the line (0 or the used area's end plus one). The
' engine's query can answer with cells of other columns of the rows asked
' about (a formula in H30 for Z2:Z30): those are passed over.
Private Function XlC_Nearest(p As Long, stepBy As Long, filled As Boolean) As Long
    Dim found, place, lo As Long, hi As Long, across As Long, first As Long, last As Long, at As Long, seen As Boolean
    If stepBy < 0 Then lo = 1: hi = p Else lo = p: hi = XlC_EndUsed
    found = XlC_EndLine(lo, hi)
    If filled Then
        found = found.queryContentCells(com.sun.star.sheet.CellFlags.VALUE + com.sun.star.sheet.CellFlags.DATETIME + com.sun.star.sheet.CellFlags.STRING + com.sun.star.sheet.CellFlags.FORMULA)
    Else
        found = found.queryEmptyCells()
        If stepBy > 0 Then XlC_Nearest = XlC_EndUsed + 1
    End If
    For Each place In found.getRangeAddresses()
        If XlC_EndVertical Then
            first = place.StartRow + 1: last = place.EndRow + 1
            across = XlC_EndFixed >= place.StartColumn + 1 And XlC_EndFixed <= place.EndColumn + 1
        Else
            first = place.StartColumn + 1: last = place.EndColumn + 1
            across = XlC_EndFixed >= place.StartRow + 1 And XlC_EndFixed <= place.EndRow + 1
        End If
        If first < lo Then first = lo
        If last > hi Then last = hi
        If across And first <= last Then
            If stepBy < 0 Then at = last Else at = first
            If Not seen Or (stepBy < 0 And at > XlC_Nearest) Or (stepBy > 0 And at < XlC_Nearest) Then XlC_Nearest = at
            seen = True
        End If
    Next place
End Function

' Cells a to b of the line.
Private Function XlC_EndLine(a As Long, b As Long)
    If XlC_EndVertical Then
        XlC_EndLine = XlC_EndSheet.getCellRangeByPosition(XlC_EndFixed - 1, a - 1, XlC_EndFixed - 1, b - 1)
    Else
        XlC_EndLine = XlC_EndSheet.getCellRangeByPosition(a - 1, XlC_EndFixed - 1, b - 1, XlC_EndFixed - 1)
    End If
End Function

' ---- TextToColumns, Find/FindNext ---------------------------------------------

' Range.TextToColumns for delimited text (fixed width is refused).
Private Sub XlC_TextToColumns(source, Optional destination, Optional dataType, Optional textQualifier, Optional consecutive, _
                      Optional useTab, Optional useSemicolon, Optional useComma, Optional useSpace, Optional useOther, Optional otherChar)
    Dim delimiters As String, r As Long, text As String, i As Long, part As String, column As Long, ch As String, target
    If Not IsMissing(dataType) Then
        If CStr(dataType) = "2" Then Err.Raise 1004, , "TextToColumns with fixed widths is not supported on this engine"
    End If
    If XlC_Flag(useTab) Then delimiters = delimiters & Chr(9)
    If XlC_Flag(useSemicolon) Then delimiters = delimiters & ";"
    If XlC_Flag(useComma) Then delimiters = delimiters & ","
    If XlC_Flag(useSpace) Then delimiters = delimiters & " "
    If XlC_Flag(useOther) And Not IsMissing(otherChar) Then delimiters = delimiters & Left(otherChar, 1)
    If delimiters = "" Then Exit Sub
    Set target = source.Cells(1, 1)
    If Not IsMissing(destination) Then
        If IsObject(destination) Then Set target = destination.Cells(1, 1)
    End If
    For r = 1 To source.Rows.Count
        text = CStr(source.Cells(r, 1).Value)
        column = 0
        part = ""
        For i = 1 To Len(text) + 1
            If i <= Len(text) Then ch = Mid(text, i, 1) Else ch = Left(delimiters, 1)
            If InStr(delimiters, ch) > 0 Then
                If Not (XlC_Flag(consecutive) And part = "" And i > 1) Or i > Len(text) Then
                    XlC_SetParsed target.Offset(r - 1, column), part
                    column = column + 1
                End If
                part = ""
            Else
                part = part & ch
            End If
        Next i
    Next r
End Sub

Private Function XlC_Flag(Optional value) As Boolean
    If IsMissing(value) Then Exit Function
    If IsEmpty(value) Then Exit Function
    XlC_Flag = CBool(value)
End Function

' A text field as Excel's General format reads it: numbers become numbers.
Private Sub XlC_SetParsed(cell, text As String)
    If text = "" Then
        cell.ClearContents
    ElseIf IsNumeric(text) And InStr(text, ",") = 0 Then
        cell.Value = Val(text)
    Else
        cell.Value = text
    End If
End Sub


' Range.Find(What, After, LookIn, LookAt, SearchOrder, SearchDirection,
' MatchCase), remembering what FindNext looks for. The search begins after
' `after` (the range's first cell by default, which is reached last) and goes
' round; xlValues compares formulas' results, xlFormulas (the default) the
' formulas. The engine's own Find found no cell of a Date sought, and found
' the range's first cell first. The run begins with Excel's defaults: by
' formulas, part of a cell, by rows.
Private Function XlC_Find(target, what, Optional after, Optional lookIn, Optional lookAt, Optional searchOrder, Optional searchDirection, Optional matchCase)
    Dim backwards As Boolean
    XlC_FindWhat = what
    ' As in Excel, LookIn, LookAt and SearchOrder left out are the last Find's.
    If XlC_Given(lookIn) Then XlC_FindIn = lookIn
    If IsEmpty(XlC_FindIn) Then XlC_FindIn = xlFormulas
    If XlC_Given(lookAt) Then XlC_FindWhole = (lookAt = xlWhole)
    If XlC_Given(searchOrder) Then XlC_FindByColumns = (searchOrder = xlByColumns)
    If XlC_Given(searchDirection) Then backwards = (searchDirection = xlPrevious)
    XlC_FindCase = XlC_Flag(matchCase)
    If XlC_Given(after) Then
        Set XlC_Find = XlC_Search(target, after, backwards)
    Else
        Set XlC_Find = XlC_Search(target, target.Cells(1, 1), backwards)
    End If
End Function

' Range.FindNext(After): the next match after `after` (the range's first
' cell by default), by the criteria of the last Find.
Private Function XlC_FindNext(target, Optional after)
    If IsMissing(after) Then
        Set XlC_FindNext = XlC_Search(target, target.Cells(1, 1), False)
    Else
        Set XlC_FindNext = XlC_Search(target, after, False)
    End If
End Function

' The match of the remembered criteria after `after`, going round. Only the
' used part of the range is searched (beyond it every cell is empty), by the
' engine's own search rather than cell by cell.
Private Function XlC_Search(target, after, backwards As Boolean)
    Dim sheet, used, top As Long, left As Long, bottom As Long, right As Long, cells, search, found, at
    Set XlC_Search = Nothing
    sheet = XlC_DocumentOf(target.Worksheet.Cells(1, 1)).Sheets.getByName(target.Worksheet.Name)
    used = XlC_UsedEnd(sheet)
    top = target.Row
    left = target.Column
    bottom = top + target.Rows.Count - 1
    right = left + target.Columns.Count - 1
    If bottom > used.EndRow + 1 Then bottom = used.EndRow + 1
    If right > used.EndColumn + 1 Then right = used.EndColumn + 1
    If bottom < top Or right < left Then Exit Function
    cells = sheet.getCellRangeByPosition(left - 1, top - 1, right - 1, bottom - 1)
    search = cells.createSearchDescriptor()
    search.SearchString = XlC_SoughtPattern()
    search.SearchWords = XlC_FindWhole
    search.SearchCaseSensitive = XlC_FindCase
    search.SearchRegularExpression = True
    search.SearchByRow = Not XlC_FindByColumns
    search.SearchBackwards = backwards
    Select Case XlC_FindIn
        Case xlValues
            search.SearchType = 1
        Case xlComments
            search.SearchType = 2
        Case Else
            search.SearchType = 0
    End Select
    If after.Row >= top And after.Row <= bottom And after.Column >= left And after.Column <= right Then
        at = sheet.getCellByPosition(after.Column - 1, after.Row - 1)
        found = cells.findNext(at, search)
    End If
    If IsNull(found) Or IsEmpty(found) Then found = cells.findFirst(search)
    If IsNull(found) Or IsEmpty(found) Then Exit Function
    Set XlC_Search = target.Worksheet.Cells(found.getCellAddress().Row + 1, found.getCellAddress().Column + 1)
End Function

' What Find looks for as the engine's search compares it, as a regular
' expression: Excel's wildcards "*" and "?" (and "~" before one of them or
' itself for the character). A date (a Date, or a text "m/d/yyyy") is found
' as a date cell shows it and as the engine writes such a cell's constant,
' "01/15/2024", which it compares whether LookIn is xlValues or xlFormulas.
Private Function XlC_SoughtPattern() As String
    Dim text As String, i As Long, ch As String, out As String, parts
    text = CStr(XlC_FindWhat)
    parts = Split(text, "/")
    If UBound(parts) = 2 Then
        If XlC_IsDigits(parts(0), 1, 2) And XlC_IsDigits(parts(1), 1, 2) And XlC_IsDigits(parts(2), 4, 4) Then
            XlC_SoughtPattern = "0?" & CInt(parts(0)) & "/0?" & CInt(parts(1)) & "/" & parts(2)
            Exit Function
        End If
    End If
    For i = 1 To Len(text)
        ch = Mid(text, i, 1)
        If ch = "~" And InStr("*?~", Mid(text, i + 1, 1)) > 0 And i < Len(text) Then
            i = i + 1
            out = out & "\" & Mid(text, i, 1)
        ElseIf ch = "*" Then
            out = out & ".*"
        ElseIf ch = "?" Then
            out = out & "."
        ElseIf InStr("\^$.|+()[]{}", ch) > 0 Then
            out = out & "\" & ch
        Else
            out = out & ch
        End If
    Next i
    XlC_SoughtPattern = out
End Function

' Whether `text` is `least` to `most` digits.
Private Function XlC_IsDigits(text, least As Long, most As Long) As Boolean
    Dim i As Long
    If Len(text) < least Or Len(text) > most Then Exit Function
    For i = 1 To Len(text)
        If InStr("0123456789", Mid(text, i, 1)) = 0 Then Exit Function
    Next i
    XlC_IsDigits = True
End Function

' ---- Worksheet.Sort -----------------------------------------------------------


' The Sort object of a sheet, the same one for every statement of the run; a
' table's sorts the table's range with its header.
Private Function XlC_SortOf(owner)
    Dim sorter As Object, key As String, sheet As Boolean
    sheet = TypeName(owner) = "Worksheet"
    If sheet Then key = owner.Name Else key = owner.Range.Worksheet.Name & "!" & owner.Range.Address
    If XlC_Sorts Is Nothing Then Set XlC_Sorts = New Collection
    On Error Resume Next
    Set sorter = XlC_Sorts.Item(key)
    On Error GoTo 0
    If sorter Is Nothing Then
        Set sorter = New XlCSort
        XlC_Sorts.Add sorter, key
        If Not sheet Then
            sorter.SetRange owner.Range
            sorter.Header = 1
        End If
    End If
    Set XlC_SortOf = sorter
End Function

' ---- ListObjects --------------------------------------------------------------

' ListObjects.Add(SourceType, Source, LinkSource, XlListObjectHasHeaders): a database range.
Private Function XlC_ListObjectAdd(sheet, Optional sourceType, Optional source, Optional linkSource, Optional hasHeaders)
    Dim target, name As String, n As Long, table, order As String
    XlC_OfThisBookOnly sheet.Cells(1, 1), "ListObjects"
    If Not IsMissing(sourceType) Then
        If Not IsEmpty(sourceType) And sourceType <> 1 Then Err.Raise 1004, , "ListObjects.Add from an external source is not supported on this engine"
    End If
    If IsMissing(source) Then
        Set target = Selection.CurrentRegion
    ElseIf IsObject(source) Then
        Set target = source
    Else
        Set target = sheet.Range(source)
    End If
    If Not IsMissing(hasHeaders) Then
        If Not IsEmpty(hasHeaders) And hasHeaders = 2 Then Err.Raise 1004, , "ListObjects.Add without a header row is not supported on this engine"
    End If
    XlC_NameTableHeaders target.Rows(1)
    n = 1
    Do While ThisComponent.DatabaseRanges.hasByName("Table" & n)
        n = n + 1
    Loop
    name = "Table" & n
    ThisComponent.DatabaseRanges.addNewByName(name, XlC_Uno(target).getRangeAddress())
    ThisComponent.DatabaseRanges.getByName(name).ContainsHeader = True
    ThisComponent.DatabaseRanges.getByName(name).AutoFilter = True
    Set table = New XlCListObject
    table.Init sheet.Name, name
    ' Excel gives a new table its default style.
    table.TableStyle = "TableStyleMedium2"
    order = XlC_NoteOf("OrvTableOrder:" & sheet.Name)
    XlC_Note "OrvTableOrder:" & sheet.Name, IIf(order = "", name, order & Chr(10) & name)
    Set XlC_ListObjectAdd = table
End Function

' A new table's header row as Excel names it: a blank header "Column1" (the
' first number no other header has), a name an earlier column has followed by
' the first number from 2 that makes it its own ("Qty2"), without regard to
' case; written into the cells. The engine left them, and saved columns
' without a name or two of one name, which Excel repairs on opening.
Private Sub XlC_NameTableHeaders(headerRow)
    Dim n As Long, taken As String, seen As String, name As String, cell
    taken = Chr(1)
    For Each cell In headerRow.Cells
        If Not IsError(cell.Value) Then taken = taken & LCase(CStr(cell.Value)) & Chr(1)
    Next cell
    seen = Chr(1)
    For Each cell In headerRow.Cells
        If Not IsError(cell.Value) Then
            name = CStr(cell.Value)
            If name = "" Or InStr(seen, Chr(1) & LCase(name) & Chr(1)) > 0 Then
                ' A blank is "Column<n>" from 1, a name taken "<name><n>" from 2.
                n = 2
                If name = "" Then
                    name = "Column"
                    n = 1
                End If
                Do While InStr(taken, Chr(1) & LCase(name & n) & Chr(1)) > 0
                    n = n + 1
                Loop
                name = name & n
                cell.Value = name
                taken = taken & LCase(name) & Chr(1)
            End If
            seen = seen & LCase(name) & Chr(1)
        End If
    Next cell
End Sub

' The sheet's tables (the engine's named database ranges on it) in Excel's
' order: the file's, then as they were made ("OrvTableOrder:<sheet>"); the
' engine lists them by name, which comes after.
Private Function XlC_ListObjectsOf(sheet)
    Dim found As New Collection, names, i As Long, tab As Long, onSheet As String, order, taken As String
    XlC_OfThisBookOnly sheet.Cells(1, 1), "ListObjects"
    tab = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getRangeAddress().Sheet
    names = ThisComponent.DatabaseRanges.getElementNames()
    onSheet = Chr(10)
    For i = 0 To UBound(names)
        If ThisComponent.DatabaseRanges.getByName(names(i)).getDataArea().Sheet = tab Then onSheet = onSheet & names(i) & Chr(10)
    Next i
    taken = Chr(10)
    order = Split(XlC_NoteOf("OrvTableOrder:" & sheet.Name), Chr(10))
    For i = 0 To UBound(order)
        If InStr(1, onSheet, Chr(10) & order(i) & Chr(10), 1) > 0 And InStr(1, taken, Chr(10) & order(i) & Chr(10), 1) = 0 Then
            found.Add order(i)
            taken = taken & order(i) & Chr(10)
        End If
    Next i
    order = Split(Mid(onSheet, 2), Chr(10))
    For i = 0 To UBound(order)
        If order(i) <> "" And InStr(1, taken, Chr(10) & order(i) & Chr(10), 1) = 0 Then found.Add order(i)
    Next i
    Set XlC_ListObjectsOf = found
End Function

Private Function XlC_ListObjectCount(sheet) As Long
    XlC_ListObjectCount = XlC_ListObjectsOf(sheet).Count
End Function

' The sheet's tables, for For Each and Set.
Private Function XlC_ListObjectList(sheet) As Collection
    Dim list As New Collection, i As Long
    For i = 1 To XlC_ListObjectsOf(sheet).Count
        list.Add XlC_ListObjectItem(sheet, i)
    Next i
    Set XlC_ListObjectList = list
End Function

' ListObjects(index or name).
Private Function XlC_ListObjectItem(sheet, index)
    Dim names, i As Long, table, name As String
    Set names = XlC_ListObjectsOf(sheet)
    If VarType(index) = 8 Then
        For i = 1 To names.Count
            If StrComp(names(i), index, 1) = 0 Then name = names(i)
        Next i
    ElseIf index >= 1 And index <= names.Count Then
        name = names(CLng(index))
    End If
    If name = "" Then Err.Raise 9, , "ListObjects(" & index & "): the sheet has no such table"
    Set table = New XlCListObject
    table.Init sheet.Name, name
    Set XlC_ListObjectItem = table
End Function

' ---- Err ------------------------------------------------------------------------

' Err.Number as Excel's for the engine's errors of the same cause: an item a
' collection lacks, by name or number, is 9 (the engine's 1, "an exception
' occurred"), a member an object lacks 438 (the engine's 423).
Private Function XlC_ErrNumber(number, description) As Long
    XlC_ErrNumber = number
    Select Case number
        Case 1
            If InStr(description, "NoSuchElementException") > 0 Then XlC_ErrNumber = 9
            If InStr(description, "IndexOutOfBoundsException") > 0 Then XlC_ErrNumber = 9
        Case 423
            XlC_ErrNumber = 438
    End Select
End Function

' Err.Description without what only the engine's developers read: the heading
' of the engine's exceptions ("An exception occurred", "Type: …", "Message: …")
' and the places in its source files ("at ./vbahelper/…/vbashapes.cxx:344.").
Private Function XlC_ErrDescription(text, number) As String
    Dim t As String, at As Long, finish As Long, kind As String
    t = CStr(text)
    ' No error (after Err.Clear, or none raised) has no text; Err.Raise of a
    ' number without one VBA's text of it (the engine's was empty).
    If t = "" Then
        XlC_ErrDescription = XlC_VbaErrorText(number)
        Exit Function
    End If
    If Left(t, 21) = "An exception occurred" Then
        at = InStr(t, "Type: ")
        If at > 0 Then
            finish = InStr(at, t & Chr(10), Chr(10))
            kind = Trim(Mid(t, at + 6, finish - at - 6))
            kind = Mid(kind, InStrRev(kind, ".") + 1)
        End If
        at = InStr(t, "Message: ")
        If at > 0 Then t = Mid(t, at + 9) Else t = ""
    End If
    ' A leading space finds a place at the very start as well.
    t = " " & t
    at = XlC_SourcePlace(t, 1)
    Do While at > 0
        finish = at + 4
        Do While finish <= Len(t)
            If Mid(t, finish, 1) = " " Or Mid(t, finish, 1) = Chr(10) Then Exit Do
            finish = finish + 1
        Loop
        t = Left(t, at - 1) & Mid(t, finish)
        at = XlC_SourcePlace(t, at)
    Loop
    t = Trim(Replace(t, Chr(10), " "))
    ' A collection's item by a name or number it lacks (a sheet, a chart…), as Excel says it.
    If t = "" And (kind = "NoSuchElementException" Or kind = "IndexOutOfBoundsException") Then t = "Subscript out of range"
    ' The language's own errors in VBA's words.
    Select Case t
        Case "Division by zero.": t = "Division by zero"
        Case "Index out of defined range.": t = "Subscript out of range"
        Case "Object variable not set.": t = "Object variable or With block variable not set"
        Case "Invalid procedure call.": t = "Invalid procedure call or argument"
        Case "Overflow.": t = "Overflow"
        Case "Data type mismatch.": t = "Type mismatch"
    End Select
    If t = "" Then t = "The spreadsheet engine could not carry out the request (" & IIf(kind = "", "an exception", kind) & ")"
    XlC_ErrDescription = t
End Function

' VBA's own text of an error by its number, as Err.Raise without a description
' gives it; none for no error.
Private Function XlC_VbaErrorText(number) As String
    Dim t As String
    Select Case number
        Case 0: t = ""
        Case 3: t = "Return without GoSub"
        Case 5: t = "Invalid procedure call or argument"
        Case 6: t = "Overflow"
        Case 7: t = "Out of memory"
        Case 9: t = "Subscript out of range"
        Case 10: t = "This array is fixed or temporarily locked"
        Case 11: t = "Division by zero"
        Case 13: t = "Type mismatch"
        Case 14: t = "Out of string space"
        Case 20: t = "Resume without error"
        Case 28: t = "Out of stack space"
        Case 35: t = "Sub or Function not defined"
        Case 52: t = "Bad file name or number"
        Case 53: t = "File not found"
        Case 54: t = "Bad file mode"
        Case 55: t = "File already open"
        Case 58: t = "File already exists"
        Case 61: t = "Disk full"
        Case 62: t = "Input past end of file"
        Case 70: t = "Permission denied"
        Case 75: t = "Path/File access error"
        Case 76: t = "Path not found"
        Case 91: t = "Object variable or With block variable not set"
        Case 92: t = "For loop not initialized"
        Case 93: t = "Invalid pattern string"
        Case 94: t = "Invalid use of Null"
        Case 424: t = "Object required"
        Case 438: t = "Object doesn't support this property or method"
        Case 449: t = "Argument not optional"
        Case 450: t = "Wrong number of arguments or invalid property assignment"
        Case Else: t = "Application-defined or object-defined error"
    End Select
    XlC_VbaErrorText = t
End Function

' Where " at ./…" or " at /…" begins in `t` from `from` on, or 0.
Private Function XlC_SourcePlace(t As String, from As Long) As Long
    Dim a As Long, b As Long
    a = InStr(from, t, " at ./")
    b = InStr(from, t, " at /")
    If a = 0 Or (b > 0 And b < a) Then a = b
    XlC_SourcePlace = a
End Function

' ---- Notes ----------------------------------------------------------------------

' Range.AddComment([Text]): the engine's note, in Excel's font for notes
' (Tahoma, 9 pt; the engine's took the workbook's font at 11 pt), which text
' written into it later keeps. A note without text holds a space: the engine
' makes no note of no text (AddComment returned Nothing) and knows none by it.
Private Function XlC_AddComment(target, Optional text)
    Dim note, shape, given As String, size As New com.sun.star.awt.Size
    If Not IsMissing(text) Then given = CStr(text)
    ' Excel adds no note to a protected sheet unless the macro may write
    ' there; the engine adds none to a protected sheet at all.
    If target.Worksheet.ProtectContents Then Err.Raise 1004, , "Range.AddComment: " & target.Worksheet.Name & " is protected, and this engine adds no note to a protected sheet; unprotect the sheet, add the note and protect it again"
    If given = "" Then
        Set note = target.AddComment(" ")
    Else
        Set note = target.AddComment(given)
    End If
    shape = XlC_Uno(target.Cells(1, 1)).getAnnotation().getAnnotationShape()
    shape.CharFontName = "Tahoma"
    shape.CharHeight = 9
    ' Excel's new note: pale yellow (FFFFE1) in a black line, 108 by 59.25
    ' points; the engine's was yellower in a blue line, as small as its text.
    shape.FillColor = &HFFFFE1
    shape.LineColor = 0
    size.Width = 3810: size.Height = 2090
    shape.setSize(size)
    Set XlC_AddComment = note
End Function

' Comment.Text(Text, Start, Overwrite): the engine's new text took the
' workbook's font, and its note the engine's own look; Excel's keeps the
' note's.
Private Sub XlC_CommentText(target, Optional text, Optional start, Optional overwrite)
    Dim shape, fontName As String, height As Double, fill As Long, stroke As Long, size
    shape = XlC_Uno(target.Cells(1, 1)).getAnnotation().getAnnotationShape()
    fontName = shape.CharFontName
    height = shape.CharHeight
    fill = shape.FillColor
    stroke = shape.LineColor
    size = shape.getSize()
    If IsMissing(start) Then
        target.Comment.Text text
    ElseIf IsMissing(overwrite) Then
        target.Comment.Text text, start
    Else
        target.Comment.Text text, start, overwrite
    End If
    shape = XlC_Uno(target.Cells(1, 1)).getAnnotation().getAnnotationShape()
    shape.CharFontName = fontName
    shape.CharHeight = height
    shape.FillColor = fill
    shape.LineColor = stroke
    shape.setSize(size)
    XlC_NotedNoteText target.Cells(1, 1)
End Sub

' A note whose author a loaded file gave keeps it when a macro changes its
' text (note_authors.h): the noted text becomes the note's new one.
Private Sub XlC_NotedNoteText(cell)
    Dim key As String, noted As String
    key = "OrvNoteAuthor:" & cell.Worksheet.Name & "!" & cell.Address(False, False)
    noted = XlC_NoteOf(key)
    If InStr(noted, Chr(10)) > 0 Then XlC_Note key, Left(noted, InStr(noted, Chr(10))) & XlC_Uno(cell).getAnnotation().getString()
End Sub

' ---- Shapes ---------------------------------------------------------------------

' Shapes.AddTextbox(Orientation, Left, Top, Width, Height), which the engine
' has only in text documents: a text shape on the sheet, in points.
Private Function XlC_AddTextbox(sheet, orientation, left, top, width, height)
    Dim shape, background As Long, palette As New XlCPalette
    shape = ThisComponent.createInstance("com.sun.star.drawing.TextShape")
    XlC_PlaceShape sheet, shape, left, top, width, height
    XlC_ExcelShapeText shape, 0
    ' Excel's box is filled with the theme's background, outlined at 0.75 pt
    ' in that colour at half its light; the engine's had neither.
    background = XlC_ThemeColorValue(1)
    shape.FillStyle = com.sun.star.drawing.FillStyle.SOLID
    shape.FillColor = palette.Swapped(background)
    shape.LineStyle = com.sun.star.drawing.LineStyle.SOLID
    shape.LineColor = palette.Swapped(XlC_Shaded(background))
    shape.LineWidth = 26
    shape.Name = XlC_NewShapeName(sheet, "TextBox")
    Set XlC_AddTextbox = sheet.Shapes(sheet.Shapes.Count)
End Function

' Shape.TextFrame2, the alignments of Shape.TextFrame and Shape.Shadow: the
' engine's shape of the same name, on the active sheet before the others.
Private Function XlC_ShapeText(shape, part As String) As Object
    Dim text As New XlCShapeText
    text.Init XlC_EngineShape(shape.Name), part
    Set XlC_ShapeText = text
End Function

Private Function XlC_EngineShape(name As String)
    Dim sheets, page, i As Long, k As Long, n As Long
    sheets = ThisComponent.Sheets
    n = sheets.getCount()
    If name <> "" Then
        For i = -1 To n - 1
            If i < 0 Then page = sheets.getByName(ActiveSheet.Name).getDrawPage() Else page = sheets.getByIndex(i).getDrawPage()
            For k = 0 To page.getCount() - 1
                If page.getByIndex(k).Name = name Then
                    XlC_EngineShape = page.getByIndex(k)
                    Exit Function
                End If
            Next k
        Next i
    End If
    Err.Raise 1004, , "The text and shadow of a shape without a name are not supported on this engine; give the shape a Name first"
End Function

' Shapes.AddShape(Type, Left, Top, Width, Height): the engine's made only
' rectangles and ovals (other types raised 91). An AutoShape is the engine's
' shape of the same outline, named and coloured as Excel's (the theme's first
' accent, outlined darker).
Private Function XlC_AddShape(sheet, shapeType, left, top, width, height)
    Dim kind As String, name As String, shape, accent As Long, palette As New XlCPalette
    Select Case shapeType
        Case 1: kind = "rectangle": name = "Rectangle"
        Case 2: kind = "parallelogram": name = "Parallelogram"
        Case 3: kind = "trapezoid": name = "Trapezoid"
        Case 4: kind = "diamond": name = "Diamond"
        Case 5: kind = "round-rectangle": name = "Rounded Rectangle"
        Case 6: kind = "octagon": name = "Octagon"
        Case 7: kind = "isosceles-triangle": name = "Isosceles Triangle"
        Case 8: kind = "right-triangle": name = "Right Triangle"
        Case 9: kind = "ellipse": name = "Oval"
        Case 10: kind = "hexagon": name = "Hexagon"
        Case 11: kind = "cross": name = "Cross"
        Case 12: kind = "pentagon": name = "Regular Pentagon"
        Case 13: kind = "can": name = "Can"
        Case 14: kind = "cube": name = "Cube"
        Case 16: kind = "paper": name = "Folded Corner"
        Case 17: kind = "smiley": name = "Smiley Face"
        Case 18: kind = "ring": name = "Donut"
        Case 19: kind = "forbidden": name = "No Symbol"
        Case 21: kind = "heart": name = "Heart"
        Case 22: kind = "lightning": name = "Lightning Bolt"
        Case 23: kind = "sun": name = "Sun"
        Case 24: kind = "moon": name = "Moon"
        Case 33: kind = "right-arrow": name = "Right Arrow"
        Case 34: kind = "left-arrow": name = "Left Arrow"
        Case 35: kind = "up-arrow": name = "Up Arrow"
        Case 36: kind = "down-arrow": name = "Down Arrow"
        Case 37: kind = "left-right-arrow": name = "Left-Right Arrow"
        Case 38: kind = "up-down-arrow": name = "Up-Down Arrow"
        Case 51: kind = "pentagon-right": name = "Pentagon"
        Case 52: kind = "chevron": name = "Chevron"
        Case 61: kind = "flowchart-process": name = "Flowchart: Process"
        Case 62: kind = "flowchart-alternate-process": name = "Flowchart: Alternate Process"
        Case 63: kind = "flowchart-decision": name = "Flowchart: Decision"
        Case 91: kind = "star4": name = "4-Point Star"
        Case 92: kind = "star5": name = "5-Point Star"
        Case 93: kind = "star8": name = "8-Point Star"
        Case 105: kind = "rectangular-callout": name = "Rectangular Callout"
        Case 106: kind = "round-rectangular-callout": name = "Rounded Rectangular Callout"
        Case 107: kind = "round-callout": name = "Oval Callout"
        Case 108: kind = "cloud-callout": name = "Cloud Callout"
        Case Else: Err.Raise 1004, , "Shapes.AddShape: the shape type " & shapeType & " is not supported on this engine; use a rectangle, oval, arrow, star, callout or flowchart shape"
    End Select
    shape = ThisComponent.createInstance("com.sun.star.drawing.CustomShape")
    XlC_PlaceShape sheet, shape, left, top, width, height
    XlC_ShapeOutline shape, kind
    accent = XlC_ThemeColorValue(5)
    shape.FillColor = palette.Swapped(accent)
    shape.LineColor = palette.Swapped(XlC_Shaded(accent))
    shape.LineWidth = 35
    ' Excel's text in a shape starts at the top left, in white.
    shape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.TOP
    XlC_ExcelShapeText shape, RGB(255, 255, 255)
    shape.Name = XlC_NewShapeName(sheet, name)
    Set XlC_AddShape = sheet.Shapes(sheet.Shapes.Count)
End Function

' Selection.ShapeRange: the shapes selected (Shapes.Range(…).Select,
' Shapes.SelectAll), which the view's selection holds; the engine's
' Selection is the first of them alone. Other selections are the engine's.
Public Function XlC_SelectedShapes()
    Dim selected, names(), i As Long
    selected = ThisComponent.CurrentController.getSelection()
    If HasUnoInterfaces(selected, "com.sun.star.drawing.XShapes") Then
        If selected.getCount() > 0 Then
            ReDim names(selected.getCount() - 1)
            For i = 0 To selected.getCount() - 1
                names(i) = selected.getByIndex(i).Name
            Next i
            Set XlC_SelectedShapes = ActiveSheet.Shapes.Range(names)
            Exit Function
        End If
    End If
    Set XlC_SelectedShapes = Selection.ShapeRange
End Function

' Selection.Delete: every shape selected (the engine deleted none of several),
' else the engine's own (cells, a chart).
Private Sub XlC_DeleteSelection()
    If HasUnoInterfaces(ThisComponent.CurrentController.getSelection(), "com.sun.star.drawing.XShapes") Then
        XlC_DeleteShapes ActiveSheet.Shapes, XlC_SelectedShapes()
    Else
        Selection.Delete
    End If
End Sub

' ShapeRange.Delete: each shape of `range` out of the sheet's `shapes` (the
' engine's ranges have no Delete, and their shapes' own Delete leaves them).
Private Sub XlC_DeleteShapes(shapes, range)
    Dim names(), i As Long
    ReDim names(range.Count - 1)
    For i = 1 To range.Count
        names(i - 1) = range.Item(i).Name
    Next i
    For i = 0 To UBound(names)
        shapes(names(i)).Delete
    Next i
End Sub

' The name Excel gives a new shape of a kind: "Chart 3" for the sheet's third
' shape, or the next number no shape of the sheet is named by (a chart also by
' the engine's own name). A chart is named before it is added, other shapes after.
Private Function XlC_NewShapeName(sheet, kind As String) As String
    Dim page, n As Long, i As Long, taken As Boolean, shape
    page = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getDrawPage()
    n = page.getCount()
    If kind = "Chart" Then n = n + 1
    Do
        XlC_NewShapeName = kind & " " & n
        taken = False
        For i = 0 To page.getCount() - 1
            shape = page.getByIndex(i)
            If LCase(shape.Name) = LCase(XlC_NewShapeName) Then taken = True
            If shape.supportsService("com.sun.star.drawing.OLE2Shape") Then
                If LCase(XlC_OwnChartName(shape.PersistName)) = LCase(XlC_NewShapeName) Then taken = True
            End If
        Next i
        n = n + 1
    Loop While taken
End Function

' Excel's text in a shape or text box: wrapped inside it, which keeps its
' size, in the workbook's font at 11 pt, 0.1" from the sides and 0.05" from
' the top and bottom. The font is kept by the text written into the shape
' later (set on the shape while it has no text, it would not be).
Private Sub XlC_ExcelShapeText(shape, color As Long)
    shape.TextAutoGrowHeight = False
    shape.TextWordWrap = True
    shape.TextLeftDistance = 254: shape.TextRightDistance = 254
    shape.TextUpperDistance = 127: shape.TextLowerDistance = 127
    shape.setString(" ")
    XlC_TextInDefaultFont shape, 11, color
    shape.setString("")
End Sub

' A colour at half its light, as Excel darkens a shape's outline (in linear light).
Private Function XlC_Shaded(color) As Long
    Dim channel As Long, shift As Long, c As Double
    For shift = 0 To 2
        channel = (color \ 256 ^ shift) And 255
        c = ((channel / 255 + 0.055) / 1.055) ^ 2.4 * 0.5
        XlC_Shaded = XlC_Shaded + CLng(255 * (1.055 * c ^ (1 / 2.4) - 0.055)) * 256 ^ shift
    Next shift
End Function

Private Sub XlC_ShapeOutline(shape, kind As String)
    Dim geometry(0) As New com.sun.star.beans.PropertyValue
    geometry(0).Name = "Type"
    geometry(0).Value = kind
    shape.CustomShapeGeometry = geometry
End Sub

' Puts a new shape on the sheet's drawing page at a place and size in points.
Private Sub XlC_PlaceShape(sheet, shape, left, top, width, height)
    Dim place As New com.sun.star.awt.Point, size As New com.sun.star.awt.Size
    XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getDrawPage().add(shape)
    ' 1 pt = 2540 / 72 hundredths of a millimetre
    place.X = CLng(left * 2540 / 72): place.Y = CLng(top * 2540 / 72)
    size.Width = CLng(width * 2540 / 72): size.Height = CLng(height * 2540 / 72)
    shape.setPosition(place)
    shape.setSize(size)
End Sub

' A table's structured reference ("Sales[Amount]", "Sales[#All]",
' "Sales[[#Headers],[Amount]]", "Sales[[#Totals],[Q1]:[Q4]]"): its rows (the
' body unless #All, #Data, #Headers or #Totals say otherwise) and columns
' (all unless named, one or a span).
Private Function XlC_TableRange(ref As String) As Object
    Dim name As String, inner As String, table As New XlCListObject, a, parts(), seps(), n As Long
    Dim i As Long, closing As Long, part As String, first As Long, last As Long, fromColumn As Long, toColumn As Long
    Dim rowsNamed As Boolean, column As Long
    name = Left(ref, InStr(ref, "[") - 1)
    inner = Mid(ref, Len(name) + 2, Len(ref) - Len(name) - 2)
    If Not ThisComponent.DatabaseRanges.hasByName(name) Then Err.Raise 1004, , "Range(""" & ref & """): the workbook has no table named " & name
    a = ThisComponent.DatabaseRanges.getByName(name).getDataArea()
    table.Init ThisComponent.Sheets.getByIndex(a.Sheet).getName(), name
    ' The bracketed parts and what stands before each ("", "," or ":").
    If InStr(inner, "[") = 0 Then
        ReDim parts(0): ReDim seps(0)
        parts(0) = inner: seps(0) = ""
    Else
        i = 1
        Do While i <= Len(inner)
            If Mid(inner, i, 1) = "[" Then
                closing = InStr(i, inner, "]")
                If closing = 0 Then Err.Raise 1004, , "Range(""" & ref & """): the reference is not complete"
                ReDim Preserve parts(n): ReDim Preserve seps(n)
                parts(n) = Mid(inner, i + 1, closing - i - 1)
                seps(n) = ""
                If i > 1 Then seps(n) = Trim(Mid(inner, i - 1, 1))
                n = n + 1
                i = closing
            End If
            i = i + 1
        Loop
    End If
    first = 0: last = -1: fromColumn = 0: toColumn = -1
    For i = 0 To UBound(parts)
        part = Trim(parts(i))
        If Left(part, 1) = "#" Then
            XlC_TableRows table, a, part, ref, first, last, rowsNamed
        Else
            column = XlC_TableColumn(a, part, ref)
            If seps(i) = ":" Then
                toColumn = column
            Else
                fromColumn = column: toColumn = column
            End If
        End If
    Next i
    If Not rowsNamed Then XlC_TableRows table, a, "#Data", ref, first, last, rowsNamed
    If toColumn < 0 Then fromColumn = a.StartColumn + 1: toColumn = a.EndColumn + 1
    If toColumn < fromColumn Then column = fromColumn: fromColumn = toColumn: toColumn = column
    Set XlC_TableRange = table.Block(first, fromColumn, last, toColumn)
End Function

' Widens first..last (1-based sheet rows) by the rows of a #keyword.
Private Sub XlC_TableRows(table, a, keyword As String, ref As String, first As Long, last As Long, rowsNamed As Boolean)
    Dim top As Long, bottom As Long
    Select Case LCase(keyword)
        Case "#all": top = a.StartRow + 1: bottom = a.EndRow + 1
        Case "#data": top = table.FirstBodyRow(): bottom = table.LastBodyRow()
        Case "#headers": top = a.StartRow + 1: bottom = top
        Case "#totals"
            If table.TotalsRowRange Is Nothing Then Err.Raise 1004, , "Range(""" & ref & """): the table shows no totals row"
            top = a.EndRow + 1: bottom = top
        Case Else: Err.Raise 1004, , "Range(""" & ref & """): " & keyword & " is not supported on this engine; use #All, #Data, #Headers or #Totals"
    End Select
    If Not rowsNamed Or top < first Then first = top
    If Not rowsNamed Or bottom > last Then last = bottom
    rowsNamed = True
End Sub

' The 1-based sheet column of a table column by its header.
Private Function XlC_TableColumn(a, header As String, ref As String) As Long
    Dim c As Long, sheet
    sheet = ThisComponent.Sheets.getByIndex(a.Sheet)
    For c = a.StartColumn To a.EndColumn
        If StrComp(sheet.getCellByPosition(c, a.StartRow).getString(), header, 1) = 0 Then
            XlC_TableColumn = c + 1
            Exit Function
        End If
    Next c
    Err.Raise 1004, , "Range(""" & ref & """): the table has no column " & header
End Function

' ---- PivotTables ----------------------------------------------------------------

' The names of the sheet's pivot tables, in the document's order.
Private Function XlC_PivotTableNames(sheet)
    XlC_PivotTableNames = XlC_DocumentOf(sheet.Cells(1, 1)).Sheets.getByName(sheet.Name).getDataPilotTables().getElementNames()
End Function

Private Function XlC_PivotTableCount(sheet) As Long
    XlC_PivotTableCount = UBound(XlC_PivotTableNames(sheet)) + 1
End Function

' PivotTables(index or name).
Private Function XlC_PivotTableItem(sheet, index)
    Dim names, i As Long, table As Object, name As String
    names = XlC_PivotTableNames(sheet)
    If VarType(index) = vbString Then
        For i = 0 To UBound(names)
            If StrComp(names(i), index, 1) = 0 Then name = names(i)
        Next i
    ElseIf index >= 1 And index <= UBound(names) + 1 Then
        name = names(CLng(index) - 1)
    End If
    If name = "" And VarType(index) = vbString And Not XlC_PivotTablesMade Is Nothing Then
        On Error Resume Next
        Set table = XlC_PivotTablesMade.Item(LCase(sheet.Name & "!" & index))
        On Error GoTo 0
        If Not table Is Nothing Then
            Set XlC_PivotTableItem = table
            Exit Function
        End If
    End If
    If name = "" Then Err.Raise 1004, , "Unable to get the PivotTables property of the Worksheet class: no table " & index
    Set table = New XlCPivotTable
    table.InitFound sheet.Name, name
    Set XlC_PivotTableItem = table
End Function

' Range.Clear and ClearContents: the pivot tables whose cells the range holds
' all go with them, and the notes the saved file would take of them, as
' Excel's go (the engine kept a table under cleared cells).
Public Sub XlC_ClearCells(target, contents As Boolean)
    Dim tables, i As Long, whole, area, a, sheetName As String
    If TypeName(target) = "Range" Then
        sheetName = target.Worksheet.Name
        tables = ThisComponent.Sheets.getByName(sheetName).getDataPilotTables()
        For i = tables.getCount() - 1 To 0 Step -1
            whole = tables.getByIndex(i).getOutputRangeByType(com.sun.star.sheet.DataPilotOutputRangeType.WHOLE)
            For Each area In target.Areas
                a = XlC_Uno(area).getRangeAddress()
                If a.StartColumn <= whole.StartColumn And a.EndColumn >= whole.EndColumn And a.StartRow <= whole.StartRow And a.EndRow >= whole.EndRow Then
                    XlC_MovePivotNotes sheetName, tables.getByIndex(i).getName(), ""
                    tables.removeByName(tables.getByIndex(i).getName())
                    Exit For
                End If
            Next area
        Next i
    End If
    If XlC_SheetsProtected() Then XlC_NeedUnprotected target, IIf(contents, "Range.ClearContents", "Range.Clear")
    If contents Then
        target.ClearContents
    Else
        target.Clear
        XlC_NormalStyle target
    End If
End Sub

' Range.ClearFormats: the cells in the Normal style too, as Excel leaves them
' (the engine kept a cell style, a loaded file's "Good" or a macro's "Currency").
Public Sub XlC_ClearFormats(target)
    XlC_Formatted target, "Range", "ClearFormats"
    target.ClearFormats
    XlC_NormalStyle target
End Sub

Private Sub XlC_NormalStyle(target)
    Dim area
    If TypeName(target) <> "Range" Then Exit Sub
    For Each area In target.Areas
        XlC_Uno(area).CellStyle = "Default"
    Next area
End Sub

' The notes kept for the saved file of the pivot table `oldName` on the sheet
' (its style, layout, headers, widths) moved to `newName`, or dropped for "".
Public Sub XlC_MovePivotNotes(sheetName As String, oldName As String, newName As String)
    Dim props, notes, i As Long, suffix As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    notes = props.getPropertyValues()
    suffix = ":" & sheetName & ":" & oldName
    For i = LBound(notes) To UBound(notes)
        If Left(notes(i).Name, 8) = "OrvPivot" And Right(notes(i).Name, Len(suffix)) = suffix Then
            props.removeProperty(notes(i).Name)
            ' 128: a property that may be removed again
            If newName <> "" Then props.addProperty(Left(notes(i).Name, Len(notes(i).Name) - Len(oldName)) & newName, 128, notes(i).Value)
        End If
    Next i
End Sub

' A table CreatePivotTable made is laid out only once it has fields (the
' engine has no empty pivot table); until then PivotTables(name) finds it here,
' as the recorder's macros look it up by name right after making it.
Public Sub XlC_RememberPivotTable(table, sheetName As String, name As String)
    If XlC_PivotTablesMade Is Nothing Then Set XlC_PivotTablesMade = New Collection
    On Error Resume Next
    XlC_PivotTablesMade.Remove LCase(sheetName & "!" & name)
    On Error GoTo 0
    XlC_PivotTablesMade.Add table, LCase(sheetName & "!" & name)
End Sub

' Range.PivotTable: the table whose cells hold the range.
Private Function XlC_PivotTableOf(target)
    Dim pivots As Object, name As String
    Set pivots = New XlCPivotTable
    name = pivots.PivotAt(XlC_Uno(target).getRangeAddress())
    If name = "" Then Err.Raise 1004, , "Unable to get the PivotTable property of the Range class: " & target.Address & " is in no pivot table"
    Set XlC_PivotTableOf = XlC_PivotTableItem(target.Worksheet, name)
End Function

' Range.Group Start, End, By, Periods on a pivot table's cells: the dates of
' the row or column field whose items or header the range's first cell holds,
' grouped by the periods (the engine's own Group outlines cells and takes no
' such arguments). Numbers grouped into bands are not supported.
Private Sub XlC_Group(target, start, finish, by, periods)
    Dim pivots As Object, name As String, table As Object, fieldName As String
    Set pivots = New XlCPivotTable
    name = pivots.PivotAt(XlC_Uno(target.Cells(1, 1)).getRangeAddress())
    If name = "" Then Err.Raise 1004, , "Group method of Range class failed: " & target.Address & " is in no pivot table"
    Set table = XlC_PivotTableItem(target.Worksheet, name)
    fieldName = table.FieldAt(XlC_Uno(target.Cells(1, 1)).getRangeAddress())
    If fieldName = "" Then Err.Raise 1004, , "Group method of Range class failed: " & target.Address & " holds no row or column field's items"
    If IsEmpty(periods) Then Err.Raise 1004, , "Range.Group of numbers in a pivot table is not supported on this engine"
    table.GroupDates fieldName, start, finish, by, periods
End Sub

' For Each over Sheet.PivotTables.
Private Function XlC_PivotTableList(sheet) As Collection
    Dim list As New Collection, names, i As Long
    names = XlC_PivotTableNames(sheet)
    For i = 0 To UBound(names)
        list.Add XlC_PivotTableItem(sheet, names(i))
    Next i
    Set XlC_PivotTableList = list
End Function

' Workbook.RefreshAll: every pivot table of the workbook computed anew.
Private Sub XlC_RefreshAll(book)
    Dim s As Long, names, i As Long
    For s = 1 To book.Worksheets.Count
        names = XlC_PivotTableNames(book.Worksheets(s))
        For i = 0 To UBound(names)
            XlC_PivotTableItem(book.Worksheets(s), names(i)).RefreshTable
        Next i
    Next s
End Sub

' ---- PivotCaches ----------------------------------------------------------------

' PivotCaches.Create(SourceType, SourceData): a cache over a range of this workbook.
Private Function XlC_PivotCacheCreate(Optional sourceType, Optional sourceData)
    Dim source As Object, cache As Object
    If Not IsMissing(sourceType) Then
        If Not IsEmpty(sourceType) And sourceType <> 1 Then Err.Raise 1004, , "PivotCaches.Create from an external source is not supported on this engine"
    End If
    Set source = XlC_RangeOfReference(sourceData)
    Set cache = New XlCPivotTable
    cache.InitCache source
    Set XlC_PivotCacheCreate = cache
End Function

' A range, or a reference to one as text ("Data!A1:G19", "Sheet2!R3C1", "A3"
' of the active sheet, "=Data!A1:G19", and with its workbook as
' Address(External:=True) writes it: "[Book1.xlsx]Data!$A$1:$G$19",
' "'[Book1.xlsx]My data'!$A$1:$G$19"): the range.
Public Function XlC_RangeOfReference(reference)
    Dim text As String, sheetName As String, bookName As String
    If IsObject(reference) Then
        Set XlC_RangeOfReference = reference
        Exit Function
    End If
    text = CStr(reference)
    If Left(text, 1) = "=" Then text = Mid(text, 2)
    If InStr(text, "!") = 0 Then
        Set XlC_RangeOfReference = XlC_RangeOfText(ActiveSheet, text)
        Exit Function
    End If
    sheetName = XlC_Unquoted(Left(text, InStrRev(text, "!") - 1))
    If InStr(sheetName, "]") > 0 Then
        bookName = Mid(Left(sheetName, InStr(sheetName, "]") - 1), InStr(sheetName, "[") + 1)
        ' The engine's Address(External:=True) quotes the sheet after the book.
        sheetName = XlC_Unquoted(Mid(sheetName, InStr(sheetName, "]") + 1))
    End If
    If bookName = "" Or bookName = ActiveWorkbook.Name Then
        Set XlC_RangeOfReference = XlC_RangeOfText(Worksheets(sheetName), Mid(text, InStrRev(text, "!") + 1))
    Else
        Set XlC_RangeOfReference = XlC_RangeOfText(Workbooks(bookName).Worksheets(sheetName), Mid(text, InStrRev(text, "!") + 1))
    End If
End Function

' Range.Address(External:=True) as Excel writes it: the workbook and sheet
' quoted together where either needs it ("'[Untitled 1]My data'!$A$1"); the
' engine quoted the sheet alone after the workbook ("[Untitled 1]'My data'!$A$1").
Public Function XlC_ExternalAddress(address) As String
    Dim text As String, bracket As Long, bang As Long, book As String, sheet As String
    text = address
    XlC_ExternalAddress = text
    bracket = InStr(text, "]")
    bang = InStrRev(text, "!")
    If Left(text, 1) <> "[" Or bracket = 0 Or bang < bracket Then Exit Function
    book = Mid(text, 2, bracket - 2)
    sheet = XlC_Unquoted(Mid(text, bracket + 1, bang - bracket - 1))
    If (book & sheet) Like "*[!A-Za-z0-9_.]*" Or Not (sheet Like "[A-Za-z_]*") Then
        XlC_ExternalAddress = "'[" & book & "]" & Replace(sheet, "'", "''") & "'" & Mid(text, bang)
    Else
        XlC_ExternalAddress = "[" & book & "]" & sheet & Mid(text, bang)
    End If
End Function

' A sheet's name as a reference quotes it ("'My data'", "'O''Brien'"): the name.
Private Function XlC_Unquoted(name As String) As String
    XlC_Unquoted = name
    If Len(name) > 1 And Left(name, 1) = "'" And Right(name, 1) = "'" Then XlC_Unquoted = Replace(Mid(name, 2, Len(name) - 2), "''", "'")
End Function

' "A1:G19" or "R1C1:R19C7" on a sheet.
Private Function XlC_RangeOfText(sheet, text As String)
    Dim parts, a, b
    If UCase(Left(text, 1)) = "R" And InStr(UCase(text), "C") > 2 And IsNumeric(Mid(text, 2, 1)) Then
        parts = Split(UCase(text), ":")
        a = Split(Mid(parts(0), 2), "C")
        b = Split(Mid(parts(UBound(parts)), 2), "C")
        Set XlC_RangeOfText = sheet.Range(sheet.Cells(CLng(a(0)), CLng(a(1))), sheet.Cells(CLng(b(0)), CLng(b(1))))
    Else
        Set XlC_RangeOfText = sheet.Range(text)
    End If
End Function

' ---- Sparklines -----------------------------------------------------------------

' Range.SparklineGroups: the groups of sparklines on the range's cells.
Private Function XlC_SparklineGroups(target)
    Dim groups As Object
    If TypeName(target) <> "Range" Then Err.Raise 438, , TypeName(target) & ".SparklineGroups is not supported on this engine"
    Set groups = New XlCSparklineGroup
    groups.InitGroups target
    Set XlC_SparklineGroups = groups
End Function

' The groups the macro made: the engine's API reads no sparklines.
Public Function XlC_SparklinesMade() As Collection
    If XlC_Sparklines Is Nothing Then Set XlC_Sparklines = New Collection
    Set XlC_SparklinesMade = XlC_Sparklines
End Function

' Puts one group of sparklines on the range `location`: cells(i) over
' data(i), addresses on its sheet, with the group's `attributes` as the
' engine's flat format spells them. The engine's API makes no sparklines, so
' they come from a scratch sheet; pasted with its empty cells skipped, they
' leave the cells' contents and formats as they were.
Public Sub XlC_PutSparklines(location, cells, data, attributes As String)
    Dim name As String, content As String, i As Long, view, selected, frozen
    Dim number As Long, description As String
    name = XlC_UnusedSheetName("XlC_Scratch")
    content = "<calcext:sparkline-groups><calcext:sparkline-group " & attributes & "><calcext:sparklines>"
    For i = 0 To UBound(cells)
        content = content & "<calcext:sparkline calcext:cell-address=""" & name & "." & cells(i) & """ calcext:data-range=""" & name & "." & Replace(data(i), ":", ":" & name & ".") & """/>"
    Next i
    content = content & "</calcext:sparklines></calcext:sparkline-group></calcext:sparkline-groups>"
    view = ThisComponent.CurrentController
    selected = view.getSelection()
    frozen = XlC_FrozenPanes()
    XlC_ImportScratch name, content, "SparklineGroups.Add: the engine did not take the sparklines"
    On Error GoTo failed
    Worksheets(name).Range(location.Address).Copy
    location.PasteSpecial -4104, -4142, True, False
    XlC_DropScratch name, frozen
    ' The clipboard holds what the macro copied, and the paste and the copy
    ' leave the selection as it was.
    If XlC_Copied Is Nothing Then
        Application.CutCopyMode = False
    Else
        XlC_Copied.Copy
    End If
    view.select(selected)
    Exit Sub
failed:
    number = Err.Number
    description = Err.Description
    On Error Resume Next
    XlC_DropScratch name, frozen
    view.select(selected)
    On Error GoTo 0
    Err.Raise number, , "SparklineGroups: " & description
End Sub

' Takes the sparklines off a range's cells, their contents and formats kept.
Public Sub XlC_ClearSparklines(target)
    Dim area
    ' The engine's flag for its cells' sparklines, beside those of CellFlags.
    For Each area In XlC_CellRanges(target).getRangeAddresses()
        ThisComponent.Sheets.getByIndex(area.Sheet).getCellRangeByPosition(area.StartColumn, area.StartRow, area.EndColumn, area.EndRow).clearContents(&H4000)
    Next area
End Sub

' ---- RemoveDuplicates, Hyperlinks ------------------------------------------------

' Range.RemoveDuplicates(Columns, Header): keeps the first of each set of rows equal
' in the given columns; the kept rows move up and the rest of the range is cleared.
Private Sub XlC_RemoveDuplicates(target, Optional columns, Optional header)
    Dim data, keys As New Collection, r As Long, c As Long, i As Long, first As Long, key As String, kept As Long, cols, out()
    data = target.Value
    If IsMissing(columns) Then
        ReDim cols(0 To UBound(data, 2) - 1)
        For i = 0 To UBound(cols): cols(i) = i + 1: Next i
    ElseIf IsArray(columns) Then
        cols = columns
    Else
        cols = Array(columns)
    End If
    first = 1
    If Not IsMissing(header) Then
        If header = 1 Then first = 2
    End If
    ReDim out(1 To UBound(data, 1), 1 To UBound(data, 2))
    For r = 1 To first - 1
        kept = kept + 1
        For c = 1 To UBound(data, 2): out(kept, c) = data(r, c): Next c
    Next r
    For r = first To UBound(data, 1)
        key = ""
        For i = LBound(cols) To UBound(cols)
            key = key & Chr(1) & VarType(data(r, cols(i))) & ":" & LCase(CStr(data(r, cols(i))))
        Next i
        On Error Resume Next
        keys.Add r, key
        If Err.Number = 0 Then
            On Error GoTo 0
            kept = kept + 1
            For c = 1 To UBound(data, 2): out(kept, c) = data(r, c): Next c
        Else
            Err.Clear
            On Error GoTo 0
        End If
    Next r
    For r = kept + 1 To UBound(data, 1)
        For c = 1 To UBound(data, 2): out(r, c) = Empty: Next c
    Next r
    target.Value = out
    If kept < UBound(data, 1) Then target.Rows(kept + 1).Resize(UBound(data, 1) - kept).ClearContents
End Sub

' The URL of a link's address: web and mail addresses as they are, a file's
' path (C:\x, \\server\x, /x, or relative to the workbook's folder) as a file URL.
Private Function XlC_LinkURL(address As String) As String
    Dim path As String, folder As String
    If InStr(address, "://") > 0 Or LCase(Left(address, 7)) = "mailto:" Then
        XlC_LinkURL = address
        Exit Function
    End If
    path = Replace(address, "\", "/")
    If Mid(path, 2, 1) = ":" Then
        XlC_LinkURL = "file:///" & Left(path, 2) & Mid(ConvertToURL(Mid(path, 3)), 8)
    ElseIf Left(path, 1) = "/" Then
        XlC_LinkURL = ConvertToURL(path)
    Else
        If ThisComponent.getURL() = "" Then Err.Raise 1004, , "Hyperlinks.Add: the file address " & address & " is relative and the workbook has no folder yet on this engine"
        folder = ConvertFromURL(ThisComponent.getURL())
        folder = Left(folder, InStrRev(folder, "/"))
        XlC_LinkURL = ConvertToURL(folder & path)
    End If
End Function

' Worksheet.Hyperlinks and Range.Hyperlinks: the links of the sheet's or the
' range's cells.
Private Function XlC_Hyperlinks(target)
    Dim areas, links As Object
    Select Case TypeName(target)
        Case "Worksheet"
            areas = Array(XlC_DocumentOf(target.Cells(1, 1)).Sheets.getByName(target.Name))
        Case "Range"
            areas = XlC_AreasUno(target)
        Case Else
            Err.Raise 438, , TypeName(target) & ".Hyperlinks is not supported on this engine"
    End Select
    Set links = New XlCHyperlinks
    links.Init areas
    Set XlC_Hyperlinks = links
End Function

' A link's cell takes Excel's Hyperlink style, blue and underlined (the engine
' left it in its style, so Excel showed the link as plain text). A loaded
' workbook's own Hyperlink style serves as it is.
Private Sub XlC_LinkStyle(cell)
    Dim styles, style
    styles = ThisComponent.StyleFamilies.getByName("CellStyles")
    If Not styles.hasByName("Excel Built-in Hyperlink") Then
        style = ThisComponent.createInstance("com.sun.star.style.CellStyle")
        styles.insertByName("Excel Built-in Hyperlink", style)
        style.ParentStyle = "Default"
        style.CharColor = &H0563C1
        style.CharUnderline = com.sun.star.awt.FontUnderline.SINGLE
    End If
    cell.CellStyle = "Excel Built-in Hyperlink"
End Sub

' Worksheet.Hyperlinks.Add(Anchor, Address, SubAddress, ScreenTip, TextToDisplay):
' a link field in the anchor cell; in-workbook links ("Sheet2!A1") point at "#Sheet2.A1".
' A file's address (relative to the workbook's folder, or absolute) becomes a
' file URL: the engine saves no link for a bare "Seattle.dat". The screen tip
' is noted for the saved file; the new link is handed back, as Excel's. A
' shape's link is the shape's own.
Private Function XlC_HyperlinkAdd(sheet, anchor, Optional address, Optional subAddress, Optional screenTip, Optional textToDisplay)
    Dim cell, field, url As String, text As String, place As String, shown As String, link As Object, tip As String
    If Not IsMissing(address) Then
        If Not IsEmpty(address) Then url = CStr(address)
    End If
    shown = url
    If url <> "" Then url = XlC_LinkURL(url)
    If Not IsMissing(subAddress) Then
        If Not IsEmpty(subAddress) Then
            place = CStr(subAddress)
            If shown = "" Then shown = place
            If InStr(place, "!") > 0 Then place = Replace(Left(place, InStr(place, "!") - 1), "'", "") & "." & Mid(place, InStr(place, "!") + 1)
            url = url & "#" & place
        End If
    End If
    If url = "" Then Err.Raise 1004, , "Hyperlinks.Add: no address"
    ' A shape's link: clicking the shape follows it (a button to another sheet).
    ' Its screen tip is not kept, and no Hyperlink object is handed back.
    If TypeName(anchor) = "Shape" Then
        XlC_EngineShape(anchor.Name).Hyperlink = url
        Exit Function
    End If
    text = CStr(anchor.Cells(1, 1).Text)
    If Not IsMissing(textToDisplay) Then
        If Not IsEmpty(textToDisplay) Then text = CStr(textToDisplay)
    End If
    If text = "" Then text = shown
    cell = XlC_Uno(anchor.Cells(1, 1))
    cell.setString("")
    field = ThisComponent.createInstance("com.sun.star.text.TextField.URL")
    field.URL = url
    field.Representation = text
    cell.insertTextContent(cell.getText().createTextCursor(), field, False)
    XlC_LinkStyle cell
    Set link = New XlCHyperlinks
    link.InitLink cell
    tip = ""
    If Not IsMissing(screenTip) Then
        If Not IsEmpty(screenTip) Then tip = CStr(screenTip)
    End If
    link.ScreenTip = tip
    Set XlC_HyperlinkAdd = link
End Function
