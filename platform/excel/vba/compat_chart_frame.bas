Option VBASupport 1
Option ClassModule
' Chart.ChartArea, PlotArea, Legend, Axes(i).MajorGridlines, MinorGridlines,
' an axis' own line and a series' ErrorBars for the engine, which has none of
' them: Format.Fill, Format.Line, Interior, Border and Font, each a part of
' the element over the engine's property set of it (its fill and line
' properties, and the characters of the texts it holds). Delete takes the
' legend, the gridlines or the error bars away. A chart's title, an axis' title and an axis' labels: their Font (also
' reached as Format.TextFrame2.TextRange.Font, the whole text's Characters'
' Font) and their ParagraphFormat.

' The element's property set, the texts its Font sets, and the part this is:
' "" the element itself (also its Format), "fill", "line" (Format.Line),
' "border" (Border, whose Weight counts in Excel's border weights), "font",
' "textfill" (the font's Fill) or "paragraph".
Private mElement As Object
Private mTexts
Private mPart As String
Private mName As String
' Delete: the owner's flag that shows the element. A chart's title: the
' chart's document, whose title is looked up when its font is used.
Private mOwner As Object
Private mShown As String

Public Sub Init(element As Object, name As String, texts, owner As Object, shown As String)
    Set mElement = element
    mName = name
    mTexts = texts
    Set mOwner = owner
    mShown = shown
End Sub

Private Function Part(which As String) As Object
    Dim other As New XlCChartFrame
    other.Init mElement, mName, mTexts, mOwner, mShown
    other.SetPart which
    Set Part = other
End Function

Public Sub SetPart(which As String)
    mPart = which
End Sub

Private Sub Need(parts As String, member As String)
    If InStr(parts, "|" & mPart & "|") = 0 Then Err.Raise 438, , mName & " has no member " & member
End Sub

Public Property Get Format() As Object
    Need "||", "Format"
    Set Format = Me
End Property

Public Property Get Fill() As Object
    If mPart = "font" Then
        Set Fill = Part("textfill")
        Exit Property
    End If
    Need "||", "Fill"
    If mName = "Gridlines" Or mName = "Axis" Or mName = "ErrorBars" Then Err.Raise 438, , mName & ".Format has no Fill"
    Set Fill = Part("fill")
End Property

Public Property Get Interior() As Object
    Set Interior = Fill
End Property

Public Property Get Line() As Object
    Need "||", "Line"
    Set Line = Part("line")
End Property

Public Property Get Border() As Object
    Need "||", "Border"
    Set Border = Part("border")
End Property

Public Property Get Font() As Object
    Need "||", "Font"
    If mName <> "ChartTitle" And UBound(mTexts) < 0 Then Err.Raise 438, , mName & " has no Font"
    Set Font = Part("font")
End Property

' AutoScaleFont: whether the texts scale as the chart is resized; the texts
' stand as they are at the chart's size, either way.
Public Property Let AutoScaleFont(value)
    Need "||", "AutoScaleFont"
    If mName <> "ChartTitle" And UBound(mTexts) < 0 Then Err.Raise 438, , mName & " has no member AutoScaleFont"
End Property

' A member of a chart's or an axis' title itself.
Private Sub NeedTitle(member As String)
    Need "||", member
    If mName <> "ChartTitle" And mName <> "AxisTitle" Then Err.Raise 438, , mName & " has no member " & member
End Sub

' Characters(Start, Length) of a title: its whole text, which the engine
' formats as one; a part of it fails naming the member.
Public Function Characters(Optional start, Optional length) As Object
    Dim whole As Long
    NeedTitle "Characters"
    If IsMissing(start) Then start = 1
    whole = Len(Letters(False)(0).String)
    If IsMissing(length) Then length = whole
    If start <> 1 Or length < whole Then Err.Raise 1004, , mName & ".Characters(" & start & ", " & length & "): part of a title's text cannot be formatted on this engine"
    Set Characters = Me
End Function

' A title's text; a chart's title shown for it as Excel shows a new one.
Public Property Get Text() As String
    NeedTitle "Text"
    Text = Letters(False)(0).String
End Property

Public Property Let Text(value As String)
    NeedTitle "Text"
    Letters(True)(0).String = value
End Property

Public Property Get ParagraphFormat() As Object
    NeedTitle "ParagraphFormat"
    Set ParagraphFormat = Part("paragraph")
End Property

' ParagraphFormat.Alignment: the engine centres a title's lines
' (msoAlignCenter, what the macro recorder writes).
Public Property Get Alignment() As Long
    Need "|paragraph|", "Alignment"
    Alignment = 2
End Property

Public Property Let Alignment(value As Long)
    Need "|paragraph|", "Alignment"
    If value <> 2 Then Err.Raise 1004, , mName & ".ParagraphFormat.Alignment " & value & " is not supported on this engine; a title's lines stand centred"
End Property

' ParagraphFormat.TextDirection: left to right (msoTextDirectionLeftToRight).
Public Property Get TextDirection() As Long
    Need "|paragraph|", "TextDirection"
    TextDirection = 1
End Property

Public Property Let TextDirection(value As Long)
    Need "|paragraph|", "TextDirection"
    If value <> 1 Then Err.Raise 1004, , mName & ".ParagraphFormat.TextDirection " & value & " is not supported on this engine"
End Property

' The texts the Font sets. A chart's title is shown for a setting, as Excel
' shows a new one; read, it must stand.
Private Function Letters(writing As Boolean)
    If mName = "ChartTitle" Then
        If Not mOwner.HasMainTitle Then
            If Not writing Then Err.Raise 1004, , "Unable to get the ChartTitle property: the chart has no title"
            XlC_ShowTitle mOwner
        End If
        mTexts = Array(mOwner.getTitle())
    End If
    Letters = mTexts
End Function

Public Property Get ForeColor() As Object
    Need "|fill|line|textfill|", "ForeColor"
    Set ForeColor = Me
End Property

Public Sub Delete()
    Need "||", "Delete"
    If mShown = "" Then Err.Raise 1004, , mName & ".Delete is not supported on this engine"
    ' A series' error bars are its property; the other elements are shown by a flag.
    If mName = "ErrorBars" Then mOwner.setPropertyValue(mShown, Nothing) Else mOwner.setPropertyValue(mShown, False)
End Sub

' ErrorBars.EndStyle: the engine's error bars have caps (xlCap); xlNoCap is refused.
Public Property Get EndStyle() As Long
    Need "||", "EndStyle"
    If mName <> "ErrorBars" Then Err.Raise 438, , mName & " has no member EndStyle"
    EndStyle = 1
End Property

Public Property Let EndStyle(value As Long)
    Need "||", "EndStyle"
    If mName <> "ErrorBars" Then Err.Raise 438, , mName & " has no member EndStyle"
    If value <> 1 Then Err.Raise 1004, , "ErrorBars.EndStyle " & value & " is not supported on this engine: its error bars have caps (xlCap)"
End Property

' Legend.IncludeInLayout: the engine's legends always take their room.
Public Property Let IncludeInLayout(value As Boolean)
    Need "||", "IncludeInLayout"
    If mName <> "Legend" Then Err.Raise 438, , mName & " has no member IncludeInLayout"
    If Not value Then Err.Raise 1004, , "Legend.IncludeInLayout = False is not supported on this engine"
End Property

' Left, Top, Width and Height in points: the legend's; the plot area's with
' its axes' labels (InsideLeft, InsideTop, InsideWidth and InsideHeight
' without them); the chart area's size (read). A legend or plot area placed
' stays where it is put, as in Excel.
Public Property Get Left() As Double
    Left = Side(False, 0)
End Property

Public Property Let Left(value As Double)
    Place False, 0, value, "Left"
End Property

Public Property Get Top() As Double
    Top = Side(False, 1)
End Property

Public Property Let Top(value As Double)
    Place False, 1, value, "Top"
End Property

Public Property Get Width() As Double
    Width = Side(False, 2)
End Property

Public Property Let Width(value As Double)
    Place False, 2, value, "Width"
End Property

Public Property Get Height() As Double
    Height = Side(False, 3)
End Property

Public Property Let Height(value As Double)
    Place False, 3, value, "Height"
End Property

Public Property Get InsideLeft() As Double
    InsideLeft = Side(True, 0)
End Property

Public Property Let InsideLeft(value As Double)
    Place True, 0, value, "InsideLeft"
End Property

Public Property Get InsideTop() As Double
    InsideTop = Side(True, 1)
End Property

Public Property Let InsideTop(value As Double)
    Place True, 1, value, "InsideTop"
End Property

Public Property Get InsideWidth() As Double
    InsideWidth = Side(True, 2)
End Property

Public Property Let InsideWidth(value As Double)
    Place True, 2, value, "InsideWidth"
End Property

Public Property Get InsideHeight() As Double
    InsideHeight = Side(True, 3)
End Property

Public Property Let InsideHeight(value As Double)
    Place True, 3, value, "InsideHeight"
End Property

' The element's box in 1/100 mm: X, Y, Width, Height.
Private Function Box(inside As Boolean, member As String)
    Dim at, size, placed, r As New com.sun.star.awt.Rectangle
    Need "||", member
    If inside And mName <> "PlotArea" Then Err.Raise 438, , mName & " has no member " & member
    Select Case mName
        Case "Legend"
            at = mElement.getPosition()
            size = mElement.getSize()
            r.X = at.X: r.Y = at.Y: r.Width = size.Width: r.Height = size.Height
        Case "PlotArea"
            ' A place set is read from the diagram: the engine's layout of it
            ' follows later.
            placed = mOwner.getFirstDiagram()
            If IsEmpty(placed.RelativePosition) Or IsEmpty(placed.RelativeSize) Then
                placed = Empty
            ElseIf placed.PosSizeExcludeAxes <> inside Then
                placed = Empty
            End If
            If Not IsEmpty(placed) Then
                size = XlC_ChartSize(mOwner)
                r.X = placed.RelativePosition.Primary * size.Width: r.Y = placed.RelativePosition.Secondary * size.Height
                r.Width = placed.RelativeSize.Primary * size.Width: r.Height = placed.RelativeSize.Secondary * size.Height
            ElseIf inside Then
                r = mOwner.getDiagram().calculateDiagramPositionExcludingAxes()
            Else
                r = mOwner.getDiagram().calculateDiagramPositionIncludingAxes()
            End If
        Case "ChartArea"
            size = XlC_ChartSize(mOwner)
            r.Width = size.Width: r.Height = size.Height
        Case Else
            Err.Raise 438, , mName & " has no member " & member
    End Select
    Box = r
End Function

Private Function Side(inside As Boolean, which As Long) As Double
    Dim r, names
    names = Array("Left", "Top", "Width", "Height")
    r = Box(inside, IIf(inside, "Inside", "") & names(which))
    ' To the twip, as places are set: the engine keeps them in 1/100 mm.
    Side = Round(Array(r.X, r.Y, r.Width, r.Height)(which) * 72 / 2540 * 20) / 20
End Function

Private Sub Place(inside As Boolean, which As Long, points As Double, member As String)
    Dim r, at As New com.sun.star.awt.Point, size As New com.sun.star.awt.Size, chart, v As Long
    r = Box(inside, member)
    If mName = "ChartArea" Then Err.Raise 1004, , "ChartArea." & member & " (set) is not supported on this engine; size the ChartObject instead"
    If points < 0 Then Err.Raise 1004, , mName & "." & member & " cannot be negative"
    v = CLng(points * 2540 / 72)
    Select Case which
        Case 0: r.X = v
        Case 1: r.Y = v
        Case 2: r.Width = v
        Case 3: r.Height = v
    End Select
    ' Moved or grown past the chart's edge, it is cut at the edge: the engine
    ' would push it back instead, off the place the macro gave.
    chart = XlC_ChartSize(mOwner)
    If r.X + r.Width > chart.Width Then r.Width = chart.Width - r.X
    If r.Y + r.Height > chart.Height Then r.Height = chart.Height - r.Y
    If mName = "Legend" Then
        at.X = r.X: at.Y = r.Y
        size.Width = r.Width: size.Height = r.Height
        If which < 2 Then mElement.setPosition(at) Else mElement.setSize(size)
    ElseIf inside Then
        mOwner.getDiagram().setDiagramPositionExcludingAxes(r)
    Else
        mOwner.getDiagram().setDiagramPositionIncludingAxes(r)
    End If
End Sub

Public Property Get Visible() As Boolean
    Need "|fill|line|textfill|", "Visible"
    If mPart = "textfill" Then
        Visible = True
    ElseIf mPart = "fill" Then
        Visible = mElement.FillStyle <> com.sun.star.drawing.FillStyle.NONE
    Else
        Visible = mElement.LineStyle <> com.sun.star.drawing.LineStyle.NONE
    End If
End Property

Public Property Let Visible(value)
    Need "|fill|line|textfill|", "Visible"
    If mPart = "textfill" Then
        If Not value Then Err.Raise 1004, , mName & ".Font.Fill.Visible = False is not supported on this engine"
    ElseIf mPart = "fill" Then
        If value Then mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID Else mElement.FillStyle = com.sun.star.drawing.FillStyle.NONE
    ElseIf value Then
        mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
    Else
        mElement.LineStyle = com.sun.star.drawing.LineStyle.NONE
    End If
End Property

Public Sub Solid()
    Need "|fill|textfill|", "Solid"
    ' Text is filled solid on the engine.
    If mPart = "fill" Then mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID
End Sub

' RGB and Color in VBA's order (red lowest); setting one shows the fill or
' line. (Within the class RGB is Basic's function, so both go through Paint.)
Public Property Get RGB() As Long
    Need "|fill|line|border|textfill|", "RGB"
    RGB = Painted()
End Property

Public Property Let RGB(value As Long)
    Need "|fill|line|border|textfill|", "RGB"
    Paint value
End Property

Public Property Get Color() As Long
    Color = Painted()
End Property

Public Property Let Color(value As Long)
    Paint value
End Property

Private Function Painted() As Long
    Dim palette As New XlCPalette, shown As Long
    If mPart = "font" Or mPart = "textfill" Then
        ' The automatic colour (-1) shows black.
        shown = Letters(False)(0).CharColor
        If shown <> -1 Then Painted = palette.Swapped(shown)
    ElseIf mPart = "fill" Then
        Painted = palette.Swapped(mElement.FillColor)
    Else
        Painted = palette.Swapped(mElement.LineColor)
    End If
End Function

Private Sub Paint(value As Long)
    Dim palette As New XlCPalette, t
    Need "|fill|line|border|font|textfill|", "Color"
    If mPart = "font" Or mPart = "textfill" Then
        For Each t In Letters(True)
            t.CharColor = palette.Swapped(value)
        Next t
    ElseIf mPart = "fill" Then
        mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID
        mElement.FillColor = palette.Swapped(value)
    Else
        mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
        mElement.LineColor = palette.Swapped(value)
    End If
End Sub

' ColorIndex: a colour of Excel's 56-colour palette; xlNone takes a fill away.
Private Sub FillColorIndex(value)
    Dim palette As New XlCPalette
    If value = -4142 And mPart = "fill" Then
        mElement.FillStyle = com.sun.star.drawing.FillStyle.NONE
        Exit Sub
    End If
    Paint palette.Color(value)
End Sub

' Transparency from 0 (opaque) to 1; the engine counts percents.
Public Property Get Transparency() As Double
    Need "|fill|line|textfill|", "Transparency"
    If mPart = "textfill" Then
        Transparency = 0
    ElseIf mPart = "fill" Then
        Transparency = mElement.FillTransparence / 100
    Else
        Transparency = mElement.LineTransparence / 100
    End If
End Property

Public Property Let Transparency(value As Double)
    Need "|fill|line|textfill|", "Transparency"
    If mPart = "textfill" Then
        If value <> 0 Then Err.Raise 1004, , mName & ".Font.Fill.Transparency " & value & " is not supported on this engine"
    ElseIf mPart = "fill" Then
        mElement.FillTransparence = CInt(value * 100)
    Else
        mElement.LineTransparence = CInt(value * 100)
    End If
End Property

' Format.Line.Weight in points; Border.Weight in Excel's weights (xlHairline,
' xlThin, xlMedium, xlThick). The engine's lines measure 1/100 mm.
Public Property Get Weight() As Double
    Need "|line|border|", "Weight"
    Weight = Round(mElement.LineWidth * 72 / 2540, 2)
    If mPart = "border" Then Weight = XlC_BorderWeightOf(Weight)
End Property

Public Property Let Weight(value As Double)
    Dim points As Double
    Need "|line|border|", "Weight"
    points = value
    If mPart = "border" Then points = XlC_BorderWeightPoints(value)
    mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
    mElement.LineWidth = CLng(points * 2540 / 72)
End Property

' Border.LineStyle: xlNone (also xlLineStyleNone) hides the line,
' xlContinuous draws it, xlDash and xlDot dash it.
Public Property Get LineStyle() As Long
    Need "|border|", "LineStyle"
    Select Case mElement.LineStyle
        Case com.sun.star.drawing.LineStyle.NONE: LineStyle = -4142
        Case com.sun.star.drawing.LineStyle.DASH: LineStyle = -4115
        Case Else: LineStyle = 1
    End Select
End Property

Public Property Let LineStyle(value As Long)
    Need "|border|", "LineStyle"
    Select Case value
        Case -4142: mElement.LineStyle = com.sun.star.drawing.LineStyle.NONE
        Case 1: mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
        Case -4115: XlC_DashLine mElement, 4, mName & ".Border"
        Case -4118: XlC_DashLine mElement, 3, mName & ".Border"
        Case Else: Err.Raise 1004, , mName & ".Border.LineStyle " & value & " is not supported on this engine; use xlContinuous, xlDash, xlDot or xlNone"
    End Select
End Property

' Format.Line.DashStyle (see XlC_DashLine).
Public Property Get DashStyle() As Long
    Need "|line|", "DashStyle"
    If mElement.LineStyle = com.sun.star.drawing.LineStyle.DASH Then DashStyle = 4 Else DashStyle = 1
End Property

Public Property Let DashStyle(value As Long)
    Need "|line|", "DashStyle"
    XlC_DashLine mElement, value, mName & ".Format.Line"
End Property

' Font of the texts the element holds (the chart area's: every text of the chart).
Public Property Get Size() As Double
    Need "|font|", "Size"
    Size = Letters(False)(0).CharHeight
End Property

Public Property Let Size(value As Double)
    Dim t
    Need "|font|", "Size"
    For Each t In Letters(True)
        t.CharHeight = value
    Next t
End Property

Public Property Get Bold() As Boolean
    Need "|font|", "Bold"
    Bold = Letters(False)(0).CharWeight > com.sun.star.awt.FontWeight.NORMAL
End Property

Public Property Let Bold(value As Boolean)
    Dim t
    Need "|font|", "Bold"
    For Each t In Letters(True)
        If value Then t.CharWeight = com.sun.star.awt.FontWeight.BOLD Else t.CharWeight = com.sun.star.awt.FontWeight.NORMAL
    Next t
End Property

Public Property Get Italic() As Boolean
    Need "|font|", "Italic"
    Italic = Letters(False)(0).CharPosture <> com.sun.star.awt.FontSlant.NONE
End Property

Public Property Let Italic(value As Boolean)
    Dim t
    Need "|font|", "Italic"
    For Each t In Letters(True)
        If value Then t.CharPosture = com.sun.star.awt.FontSlant.ITALIC Else t.CharPosture = com.sun.star.awt.FontSlant.NONE
    Next t
End Property

' FontStyle: "Regular", "Bold", "Italic" or "Bold Italic".
Public Property Get FontStyle() As String
    Dim t
    ' Set first: on the engine an object keeps its procedures' last results.
    FontStyle = ""
    Need "|font|", "FontStyle"
    t = Letters(False)(0)
    If t.CharWeight > com.sun.star.awt.FontWeight.NORMAL Then FontStyle = "Bold"
    If t.CharPosture <> com.sun.star.awt.FontSlant.NONE Then FontStyle = Trim(FontStyle & " Italic")
    If FontStyle = "" Then FontStyle = "Regular"
End Property

Public Property Let FontStyle(value As String)
    Dim t, bolded As Boolean, slanted As Boolean
    Need "|font|", "FontStyle"
    bolded = InStr(1, value, "Bold", 1) > 0
    slanted = InStr(1, value, "Italic", 1) > 0 Or InStr(1, value, "Oblique", 1) > 0
    For Each t In Letters(True)
        If bolded Then t.CharWeight = com.sun.star.awt.FontWeight.BOLD Else t.CharWeight = com.sun.star.awt.FontWeight.NORMAL
        If slanted Then t.CharPosture = com.sun.star.awt.FontSlant.ITALIC Else t.CharPosture = com.sun.star.awt.FontSlant.NONE
    Next t
End Property

Public Property Get Name() As String
    Need "|font|", "Name"
    Name = Letters(False)(0).CharFontName
End Property

Public Property Let Name(value As String)
    Dim t
    Need "|font|", "Name"
    For Each t In Letters(True)
        t.CharFontName = XlC_ThemeFontName(value)
    Next t
End Property

' TextFrame2's Font.NameFarEast and NameComplexScript: the fonts of Asian and
' of complex scripts.
Public Property Let NameFarEast(value As String)
    Dim t
    Need "|font|", "NameFarEast"
    For Each t In Letters(True)
        t.CharFontNameAsian = XlC_ThemeFontName(value)
    Next t
End Property

Public Property Let NameComplexScript(value As String)
    Dim t
    Need "|font|", "NameComplexScript"
    For Each t In Letters(True)
        t.CharFontNameComplex = XlC_ThemeFontName(value)
    Next t
End Property

' Font.Underline (xlUnderlineStyleSingle 2, xlUnderlineStyleDouble -4119,
' xlUnderlineStyleNone -4142, also True and False) and TextFrame2's
' UnderlineStyle (msoUnderlineSingleLine 2, msoUnderlineDoubleLine 3,
' msoNoUnderline 0).
Private Sub Underlined(value As Long, once As Long, twice As Long, member As String)
    Dim t, drawn As Integer
    Select Case value
        Case once, -1: drawn = com.sun.star.awt.FontUnderline.SINGLE
        Case twice: drawn = com.sun.star.awt.FontUnderline.DOUBLE
        Case 0, -4142: drawn = com.sun.star.awt.FontUnderline.NONE
        Case Else: Err.Raise 1004, , mName & ".Font." & member & " " & value & " is not supported on this engine"
    End Select
    For Each t In Letters(True)
        t.CharUnderline = drawn
    Next t
End Sub

Public Property Get Underline() As Long
    Need "|font|", "Underline"
    Select Case Letters(False)(0).CharUnderline
        Case com.sun.star.awt.FontUnderline.NONE: Underline = -4142
        Case com.sun.star.awt.FontUnderline.DOUBLE: Underline = -4119
        Case Else: Underline = 2
    End Select
End Property

Public Property Let Underline(value As Long)
    Need "|font|", "Underline"
    Underlined value, 2, -4119, "Underline"
End Property

Public Property Let UnderlineStyle(value As Long)
    Need "|font|", "UnderlineStyle"
    Underlined value, 2, 3, "UnderlineStyle"
End Property

' Font.Strikethrough, and TextFrame2's Strike (msoNoStrike 0, msoSingleStrike 1).
Private Sub Struck(value As Boolean)
    Dim t
    For Each t In Letters(True)
        If value Then t.CharStrikeout = com.sun.star.awt.FontStrikeout.SINGLE Else t.CharStrikeout = com.sun.star.awt.FontStrikeout.NONE
    Next t
End Sub

Public Property Get Strikethrough() As Boolean
    Need "|font|", "Strikethrough"
    Strikethrough = Letters(False)(0).CharStrikeout <> com.sun.star.awt.FontStrikeout.NONE
End Property

Public Property Let Strikethrough(value As Boolean)
    Need "|font|", "Strikethrough"
    Struck value
End Property

Public Property Let Strike(value As Long)
    Need "|font|", "Strike"
    If value <> 0 And value <> 1 Then Err.Raise 1004, , mName & ".Font.Strike " & value & " is not supported on this engine"
    Struck CBool(value = 1)
End Property

' The older recorder's font block: no super- or subscript, outline or shadow
' (the engine's chart texts have none), the automatic colour (xlAutomatic)
' or one of the palette's, an automatic or transparent background.
Private Sub Plain(member As String, value)
    Need "|font|", member
    If CBool(value) Then Err.Raise 1004, , mName & ".Font." & member & " = True is not supported on this engine"
End Sub

Public Property Let Superscript(value)
    Plain "Superscript", value
End Property

Public Property Let Subscript(value)
    Plain "Subscript", value
End Property

Public Property Let OutlineFont(value)
    Plain "OutlineFont", value
End Property

Public Property Let Shadow(value)
    Plain "Shadow", value
End Property

Public Property Let ColorIndex(value)
    Dim palette As New XlCPalette, t
    If mPart <> "font" Then
        FillColorIndex value
        Exit Property
    End If
    For Each t In Letters(True)
        If value = -4105 Then t.CharColor = -1 Else t.CharColor = palette.Swapped(palette.Color(value))
    Next t
End Property

' xlBackgroundAutomatic -4105, xlBackgroundTransparent 2.
Public Property Let Background(value)
    Need "|font|", "Background"
    If value <> -4105 And value <> 2 Then Err.Raise 1004, , mName & ".Font.Background " & value & " is not supported on this engine"
End Property

' What the macro recorder writes of a text's font at Excel's defaults: the
' baseline unmoved, no extra spacing; the kerning threshold the engine's own.
Public Property Let BaseLineOffset(value As Double)
    Need "|font|", "BaseLineOffset"
    If value <> 0 Then Err.Raise 1004, , mName & ".Font.BaseLineOffset " & value & " is not supported on this engine"
End Property

Public Property Let Spacing(value As Double)
    Need "|font|", "Spacing"
    If value <> 0 Then Err.Raise 1004, , mName & ".Font.Spacing " & value & " is not supported on this engine"
End Property

Public Property Let Kerning(value As Double)
    Need "|font|", "Kerning"
End Property
