Option VBASupport 1
Option ClassModule
' Range.Borders and Range.Borders(i): Excel's line styles and weights over the
' engine's border lines, which its own Borders draws too thick (xlMedium as
' thick) or not at all (double, dashed and dotted lines). Index 0 is the
' collection: the range's edges and inside lines together. A line is written
' as the engine reads the same line from an Excel file, so it is saved as
' Excel's. VBA colours are red + 256 green + 65536 blue; the engine's are RGB.
' (The engine's Basic breaks when a variable holding a struct is assigned
' again: every struct lives in a procedure call of its own.)

Private mAreas
Private mIndex As Integer
Private mPalette As Object
' The lines of a cell style (a format condition's), which has each edge's
' line of its own and no inside lines.
Private mOnStyle As Boolean
' Beyond so many cells along a line, a line read as mixed stays Null.
Private Const XlC_BorderCellsLimit = 10000

Public Sub Init(areas, index As Integer)
    mAreas = areas
    mIndex = index
End Sub

Public Sub InitStyle(style, index As Integer)
    mAreas = Array(style)
    mIndex = index
    mOnStyle = True
End Sub

' Borders(i), as the rewritten code calls it.
Public Function Item(index) As Object
    Dim one As Object
    Set one = New XlCBorders
    If mOnStyle Then
        one.InitStyle mAreas(0), StyleEdge(index)
        Set Item = one
        Exit Function
    End If
    Select Case index
        Case 5 To 12
        Case Else: Err.Raise 9, , "Borders(" & index & ") does not exist; use xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight, xlInsideVertical, xlInsideHorizontal, xlDiagonalDown or xlDiagonalUp"
    End Select
    one.Init mAreas, CInt(index)
    Set Item = one
End Function

' A format condition's edge: xlLeft, xlTop, xlBottom, xlRight (or the
' ranges' xlEdgeLeft … xlEdgeRight) as the edge's line.
Private Function StyleEdge(index) As Integer
    Select Case index
        Case -4131, 7: StyleEdge = 7
        Case -4160, 8: StyleEdge = 8
        Case -4107, 9: StyleEdge = 9
        Case -4152, 10: StyleEdge = 10
        Case Else: Err.Raise 9, , "FormatCondition.Borders(" & index & ") does not exist; use xlLeft, xlTop, xlBottom or xlRight"
    End Select
End Function

Public Sub Around(lineStyle, weight, colorIndex, color, themeColor)
    Dim style, width, saved As Integer
    If Not IsEmpty(themeColor) Then Err.Raise 1004, , "Range.BorderAround with ThemeColor is not supported on this engine; use Color"
    style = lineStyle
    If IsEmpty(style) Then style = 1
    width = weight
    If IsEmpty(width) Then width = 2
    saved = mIndex
    mIndex = -1
    Change style, width, ColorOf(colorIndex, color)
    mIndex = saved
End Sub

Public Property Get LineStyle()
    LineStyle = Part(0)
End Property

Public Property Let LineStyle(value)
    Change value, Empty, Empty
End Property

' Excel's Border.Value is its LineStyle.
Public Property Get Value()
    Value = Part(0)
End Property

Public Property Let Value(v)
    LineStyle = v
End Property

Public Property Get Weight()
    Weight = Part(1)
End Property

Public Property Let Weight(value)
    Change Empty, value, Empty
End Property

Public Property Get Color()
    Color = Part(2)
End Property

Public Property Let Color(value)
    Change Empty, Empty, CLng(value)
End Property

Public Property Let ColorIndex(value)
    If value = -4142 Then
        Change -4142, Empty, Empty
    Else
        Change Empty, Empty, ColorOf(value, Empty)
    End If
End Property

' The macro recorder writes TintAndShade = 0 with every border.
Public Property Let TintAndShade(value)
    If value <> 0 Then Err.Raise 1004, , "Border.TintAndShade is not supported on this engine; use Color"
End Property

Public Property Get TintAndShade()
    TintAndShade = 0
End Property

Public Property Let ThemeColor(value)
    Err.Raise 1004, , "Border.ThemeColor is not supported on this engine; use Color"
End Property

' ---- lines ----------------------------------------------------------------

' The lines: all of the collection's (index 0), the outer edges (-1, for
' BorderAround) or the one of the index.
Private Function Edges()
    Select Case mIndex
        Case 0: Edges = Array(7, 8, 9, 10, 11, 12)
        Case -1: Edges = Array(7, 8, 9, 10)
        Case Else: Edges = Array(mIndex)
    End Select
End Function

' The colour of ColorIndex or Color, as a VBA colour; automatic is black.
Private Function ColorOf(colorIndex, color)
    Dim palette As New XlCPalette
    If Not IsEmpty(color) Then
        ColorOf = CLng(color)
    ElseIf IsEmpty(colorIndex) Then
        ColorOf = Empty
    ElseIf colorIndex = 0 Or colorIndex = -4105 Then
        ColorOf = 0
    Else
        ColorOf = palette.Color(colorIndex)
    End If
End Function

' LineStyle (0), Weight (1) or Color (2) of the lines, Null where they differ.
Private Function Part(which As Integer)
    Dim edge, area, first As Boolean, acc
    first = True
    For Each edge In Edges()
        For Each area In mAreas
            Fold acc, first, PartOf(area, CInt(edge), which)
        Next area
    Next edge
    Part = acc
End Function

' Takes v into the part read so far: Null once two differ.
Private Sub Fold(part, first As Boolean, v)
    If first Then
        part = v
        first = False
    ElseIf IsNull(v) Or IsNull(part) Then
        part = Null
    ElseIf v <> part Then
        part = Null
    End If
End Sub

Private Function PartOf(area, edge As Integer, which As Integer)
    Dim valid As Boolean
    PartOf = LinePart(area, edge, which, valid)
    If mOnStyle Or edge < 7 Then Exit Function
    If valid Then
        If edge >= 11 Then Exit Function
        If LinePart(area, edge, 0, valid) <> -4142 Then Exit Function
    End If
    PartOf = PartAcross(area, edge, which)
End Function

' The engine keeps a side of each cell where Excel keeps one line between two
' cells: an edge's line is the two facing sides, whichever has a line (see
' ClearBeyond). And the engine reports an area's line as not valid where its
' pieces differ in any of style, weight and colour, where Excel reads each
' part on its own (inside lines all continuous, of two weights, have the
' style xlContinuous and no weight). So such a line is read line by line
' between the rows or columns, and cell by cell along one not valid either.
Private Function PartAcross(area, edge As Integer, which As Integer)
    Dim sheet, down As Boolean, k As Long, firstLine As Long, lastLine As Long, lines As Long
    Dim fromCell As Long, toCell As Long, i As Long, first As Boolean, acc, v, valid As Boolean
    Set sheet = area.Spreadsheet
    down = (edge = 7 Or edge = 10 Or edge = 11)
    If down Then
        firstLine = area.RangeAddress.StartColumn
        lastLine = area.RangeAddress.EndColumn + 1
        fromCell = area.RangeAddress.StartRow
        toCell = area.RangeAddress.EndRow
        lines = sheet.Columns.Count
    Else
        firstLine = area.RangeAddress.StartRow
        lastLine = area.RangeAddress.EndRow + 1
        fromCell = area.RangeAddress.StartColumn
        toCell = area.RangeAddress.EndColumn
        lines = sheet.Rows.Count
    End If
    Select Case edge
        Case 7, 8: lastLine = firstLine
        Case 9, 10: firstLine = lastLine
        Case Else
            firstLine = firstLine + 1
            lastLine = lastLine - 1
    End Select
    first = True
    For k = firstLine To lastLine
        If k = 0 Or k = lines Then
            ' The sheet's own border: the side of the cells inside it.
            v = SidePart(sheet, down, k, fromCell, toCell, which)
        Else
            v = LinePart(Block(sheet, down, k - 1, k, fromCell, toCell), InnerEdge(down), which, valid)
            If Not valid Then
                If toCell - fromCell > XlC_BorderCellsLimit Then
                    v = Null
                Else
                    For i = fromCell To toCell
                        Fold acc, first, FacingPart(sheet, down, k, i, which)
                    Next i
                    v = acc
                End If
            End If
        End If
        Fold acc, first, v
    Next k
    PartAcross = acc
End Function

' The side at the sheet's border (line 0 or the last) of cells fromCell to toCell.
Private Function SidePart(sheet, down As Boolean, k As Long, fromCell As Long, toCell As Long, which As Integer)
    Dim valid As Boolean
    If k = 0 Then
        SidePart = LinePart(Block(sheet, down, 0, 0, fromCell, toCell), SideAfter(down), which, valid)
    Else
        SidePart = LinePart(Block(sheet, down, k - 1, k - 1, fromCell, toCell), SideBefore(down), which, valid)
    End If
    If Not valid Then SidePart = Null
End Function

' The line between cell i of lines k - 1 and k: the side that has one, or both.
Private Function FacingPart(sheet, down As Boolean, k As Long, i As Long, which As Integer)
    Dim valid As Boolean, before, after, first As Boolean, acc
    before = Block(sheet, down, k - 1, k - 1, i, i)
    after = Block(sheet, down, k, k, i, i)
    If LinePart(before, SideBefore(down), 0, valid) = -4142 Then
        FacingPart = LinePart(after, SideAfter(down), which, valid)
    ElseIf LinePart(after, SideAfter(down), 0, valid) = -4142 Then
        FacingPart = LinePart(before, SideBefore(down), which, valid)
    Else
        first = True
        Fold acc, first, LinePart(before, SideBefore(down), which, valid)
        Fold acc, first, LinePart(after, SideAfter(down), which, valid)
        FacingPart = acc
    End If
End Function

' Lines (columns when down, else rows) fromLine to toLine of cells fromCell to toCell.
Private Function Block(sheet, down As Boolean, fromLine As Long, toLine As Long, fromCell As Long, toCell As Long)
    If down Then
        Block = sheet.getCellRangeByPosition(fromLine, fromCell, toLine, toCell)
    Else
        Block = sheet.getCellRangeByPosition(fromCell, fromLine, toCell, toLine)
    End If
End Function

' The inside line between columns (down) or rows, and the sides facing it
' from the column or row before and after it.
Private Function InnerEdge(down As Boolean) As Integer
    If down Then InnerEdge = 11 Else InnerEdge = 12
End Function

Private Function SideBefore(down As Boolean) As Integer
    If down Then SideBefore = 10 Else SideBefore = 9
End Function

Private Function SideAfter(down As Boolean) As Integer
    If down Then SideAfter = 7 Else SideAfter = 8
End Function

' One part of a range's line; Null, and valid False, where the engine reports
' the line as not valid.
Private Function LinePart(range, edge As Integer, which As Integer, valid As Boolean)
    Dim ln, style, weight, color
    valid = LineOf(range, edge, ln)
    If Not valid Then
        LinePart = Null
        Exit Function
    End If
    Describe ln, style, weight, color
    LinePart = Choose(which + 1, style, weight, color)
End Function

' Sets what is given of style, weight and colour on every line, keeping the
' rest of each line; a line that had none is a thin, black, continuous one.
' Each area's lines are read and written once.
Private Sub Change(style, weight, color)
    Dim area
    For Each area In mAreas
        ChangeArea area, style, weight, color
    Next area
End Sub

Private Sub ChangeArea(area, style, weight, color)
    Dim tb, edge, known(12) As Boolean
    If mOnStyle Then
        ChangeStyle area, style, weight, color
        Exit Sub
    End If
    tb = area.TableBorder2
    known(7) = tb.IsLeftLineValid
    known(8) = tb.IsTopLineValid
    known(9) = tb.IsBottomLineValid
    known(10) = tb.IsRightLineValid
    known(11) = tb.IsVerticalLineValid
    known(12) = tb.IsHorizontalLineValid
    tb.IsLeftLineValid = False
    tb.IsTopLineValid = False
    tb.IsBottomLineValid = False
    tb.IsRightLineValid = False
    tb.IsVerticalLineValid = False
    tb.IsHorizontalLineValid = False
    For Each edge In Edges()
        Select Case edge
            Case 5: area.DiagonalTLBR2 = Changed(area.DiagonalTLBR2, True, style, weight, color)
            Case 6: area.DiagonalBLTR2 = Changed(area.DiagonalBLTR2, True, style, weight, color)
            Case 7
                tb.LeftLine = Changed(tb.LeftLine, known(7), style, weight, color)
                tb.IsLeftLineValid = True
            Case 8
                tb.TopLine = Changed(tb.TopLine, known(8), style, weight, color)
                tb.IsTopLineValid = True
            Case 9
                tb.BottomLine = Changed(tb.BottomLine, known(9), style, weight, color)
                tb.IsBottomLineValid = True
            Case 10
                tb.RightLine = Changed(tb.RightLine, known(10), style, weight, color)
                tb.IsRightLineValid = True
            Case 11
                tb.VerticalLine = Changed(tb.VerticalLine, known(11), style, weight, color)
                tb.IsVerticalLineValid = True
            Case 12
                tb.HorizontalLine = Changed(tb.HorizontalLine, known(12), style, weight, color)
                tb.IsHorizontalLineValid = True
        End Select
    Next edge
    If mIndex < 5 Or mIndex > 6 Then area.TableBorder2 = tb
    For Each edge In Edges()
        If edge >= 7 And edge <= 10 Then ClearBeyond area, CInt(edge)
    Next edge
End Sub

' Clears the facing side of the cells beyond an area's edge where they have
' one: the line set on the edge is then the one line between them, as in
' Excel (the engine would keep and save both, differing).
Private Sub ClearBeyond(area, edge As Integer)
    Dim sheet, down As Boolean, k As Long, lines As Long, fromCell As Long, toCell As Long
    Dim beyond, side As Integer, valid As Boolean, v
    Set sheet = area.Spreadsheet
    down = (edge = 7 Or edge = 10)
    If down Then
        fromCell = area.RangeAddress.StartRow
        toCell = area.RangeAddress.EndRow
        lines = sheet.Columns.Count
        If edge = 7 Then k = area.RangeAddress.StartColumn - 1 Else k = area.RangeAddress.EndColumn + 1
    Else
        fromCell = area.RangeAddress.StartColumn
        toCell = area.RangeAddress.EndColumn
        lines = sheet.Rows.Count
        If edge = 8 Then k = area.RangeAddress.StartRow - 1 Else k = area.RangeAddress.EndRow + 1
    End If
    If k < 0 Or k >= lines Then Exit Sub
    If edge = 7 Or edge = 8 Then side = SideBefore(down) Else side = SideAfter(down)
    beyond = Block(sheet, down, k, k, fromCell, toCell)
    v = LinePart(beyond, side, 0, valid)
    If valid Then
        If v = -4142 Then Exit Sub
    End If
    ClearSide beyond, side
End Sub

' A new border names no line valid: only the side given is written.
Private Sub ClearSide(target, side As Integer)
    Dim tb As New com.sun.star.table.TableBorder2
    Select Case side
        Case 7
            tb.LeftLine = EngineLine(-4142, 2, 0)
            tb.IsLeftLineValid = True
        Case 8
            tb.TopLine = EngineLine(-4142, 2, 0)
            tb.IsTopLineValid = True
        Case 9
            tb.BottomLine = EngineLine(-4142, 2, 0)
            tb.IsBottomLineValid = True
        Case 10
            tb.RightLine = EngineLine(-4142, 2, 0)
            tb.IsRightLineValid = True
    End Select
    target.TableBorder2 = tb
End Sub

Private Sub ChangeStyle(target, style, weight, color)
    Dim edge, side As String
    For Each edge In Edges()
        side = StyleSide(edge)
        target.setPropertyValue(side, Changed(target.getPropertyValue(side), True, style, weight, color))
    Next edge
End Sub

' The style's property of the line at an edge (xlEdgeLeft 7 … xlEdgeRight 10).
Private Function StyleSide(edge) As String
    StyleSide = Choose(edge - 6, "LeftBorder", "TopBorder", "BottomBorder", "RightBorder")
End Function

' The line with what is given changed; `known` is False where the area's
' cells have different lines.
Private Function Changed(ln, known As Boolean, newStyle, newWeight, newColor)
    Dim style, weight, color
    style = -4142
    If known Then Describe ln, style, weight, color
    If style = -4142 Then
        style = 1
        weight = 2
        color = 0
    End If
    If Not IsEmpty(newStyle) Then style = newStyle
    If Not IsEmpty(newWeight) Then weight = newWeight
    If Not IsEmpty(newColor) Then color = newColor
    Changed = EngineLine(style, weight, color)
End Function

' The line at `edge` of the area into `ln`; False where its cells differ.
Private Function LineOf(area, edge As Integer, ln) As Boolean
    Dim tb
    If mOnStyle Then
        ln = area.getPropertyValue(StyleSide(edge))
        LineOf = True
        Exit Function
    End If
    Select Case edge
        Case 5
            ln = area.DiagonalTLBR2
            LineOf = True
            Exit Function
        Case 6
            ln = area.DiagonalBLTR2
            LineOf = True
            Exit Function
    End Select
    tb = area.TableBorder2
    Select Case edge
        Case 7: ln = tb.LeftLine: LineOf = tb.IsLeftLineValid
        Case 8: ln = tb.TopLine: LineOf = tb.IsTopLineValid
        Case 9: ln = tb.BottomLine: LineOf = tb.IsBottomLineValid
        Case 10: ln = tb.RightLine: LineOf = tb.IsRightLineValid
        Case 11: ln = tb.VerticalLine: LineOf = tb.IsVerticalLineValid
        Case 12: ln = tb.HorizontalLine: LineOf = tb.IsHorizontalLineValid
    End Select
End Function

' The engine's line for Excel's style and weight: its line style and width
' (1/100 mm) as it reads Excel's hair, thin, medium, thick, dashed, dotted,
' double and dash-dot lines. The engine's line styles: 0 solid, 1 dotted,
' 2 dashed, 3 to 9 and 15 double kinds, 14 fine dashed, 16 dash-dot,
' 17 dash-dot-dot, 32767 none.
Private Function EngineLine(style, weight, color)
    Dim ln As New com.sun.star.table.BorderLine2, medium As Boolean, width As Integer
    Select Case weight
        Case 1: width = 2
        Case 2: width = 26
        Case -4138: width = 62
        Case 4: width = 88
        Case Else: Err.Raise 1004, , "Border.Weight " & weight & " does not exist; use xlHairline, xlThin, xlMedium or xlThick"
    End Select
    medium = width > 26
    ln.Color = SwapColor(color)
    Select Case style
        Case -4142
            ln.LineStyle = 32767
            width = 0
        Case 1: ln.LineStyle = 0
        Case -4115
            If medium Then ln.LineStyle = 2 Else ln.LineStyle = 14
        Case -4118
            ln.LineStyle = 1
            width = 26
        Case 4, 5
            If style = 4 Then ln.LineStyle = 16 Else ln.LineStyle = 17
        Case 13
            ln.LineStyle = 14
            width = 62
        Case -4119
            ln.LineStyle = 15
            width = 62
        Case Else: Err.Raise 1004, , "Border.LineStyle " & style & " does not exist"
    End Select
    Select Case style
        Case -4115, 4, 5
            If medium Then width = 62 Else width = 26
    End Select
    ln.LineWidth = width
    EngineLine = ln
End Function

' Excel's style, weight and colour of an engine line.
Private Sub Describe(ln, style, weight, color)
    Dim width As Long
    width = ln.LineWidth
    If width = 0 Then width = ln.OuterLineWidth + ln.InnerLineWidth
    If width = 0 Or ln.LineStyle = 32767 Then
        style = -4142
        weight = 2
        color = 0
        Exit Sub
    End If
    color = SwapColor(ln.Color)
    If width < 14 Then
        weight = 1
    ElseIf width < 44 Then
        weight = 2
    ElseIf width < 75 Then
        weight = -4138
    Else
        weight = 4
    End If
    Select Case ln.LineStyle
        Case 1: style = -4118
        Case 2: style = -4115
        Case 14
            If weight = -4138 Or weight = 4 Then style = 13 Else style = -4115
        Case 16: style = 4
        Case 17: style = 5
        Case 3 To 9, 15
            style = -4119
            weight = 4
        Case Else: style = 1
    End Select
End Sub

' Red and blue change places between VBA's colours and the engine's.
Private Function SwapColor(c) As Long
    ' Made once: a line set or read converts a colour.
    If mPalette Is Nothing Then Set mPalette = New XlCPalette
    SwapColor = mPalette.Swapped(c)
End Function
