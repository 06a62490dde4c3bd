Option VBASupport 1
Option ClassModule
' Chart.ChartArea, PlotArea, Legend, Axes(i).MajorGridlines, MinorGridlines
' and an axis' own line for the engine, which has none of them: Format.Fill,
' Format.Line, Interior, Border and Font, each a part of the element over the
' engine's property set of it (its fill and line properties, and the
' characters of the texts it holds). Delete takes the legend or the gridlines
' away.

' The element's property set, the texts its Font sets, and the part this is:
' "" the element itself (also its Format), "fill", "line" (Format.Line),
' "border" (Border, whose Weight counts in Excel's border weights) or "font".
Private mElement As Object
Private mTexts
Private mPart As String
Private mName As String
' Delete: the owner's flag that shows the element.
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
    Need "||", "Fill"
    If mName = "Gridlines" Or mName = "Axis" Then Err.Raise 438, , mName & ".Format has no Fill"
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
    If UBound(mTexts) < 0 Then Err.Raise 438, , mName & " has no Font"
    Set Font = Part("font")
End Property

Public Property Get ForeColor() As Object
    Need "|fill|line|", "ForeColor"
    Set ForeColor = Me
End Property

Public Sub Delete()
    Need "||", "Delete"
    If mShown = "" Then Err.Raise 1004, , mName & ".Delete is not supported on this engine"
    mOwner.setPropertyValue(mShown, False)
End Sub

' Legend.IncludeInLayout: the engine's legends always take their room.
Public Property Let IncludeInLayout(value As Boolean)
    Need "||", "IncludeInLayout"
    If mName <> "Legend" Then Err.Raise 438, , mName & " has no member IncludeInLayout"
    If Not value Then Err.Raise 1004, , "Legend.IncludeInLayout = False is not supported on this engine"
End Property

Public Property Get Visible() As Boolean
    Need "|fill|line|", "Visible"
    If mPart = "fill" Then
        Visible = mElement.FillStyle <> com.sun.star.drawing.FillStyle.NONE
    Else
        Visible = mElement.LineStyle <> com.sun.star.drawing.LineStyle.NONE
    End If
End Property

Public Property Let Visible(value)
    Need "|fill|line|", "Visible"
    If mPart = "fill" Then
        If value Then mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID Else mElement.FillStyle = com.sun.star.drawing.FillStyle.NONE
    ElseIf value Then
        mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
    Else
        mElement.LineStyle = com.sun.star.drawing.LineStyle.NONE
    End If
End Property

Public Sub Solid()
    Need "|fill|", "Solid"
    mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID
End Sub

' RGB and Color in VBA's order (red lowest); setting one shows the fill or
' line. (Within the class RGB is Basic's function, so both go through Paint.)
Public Property Get RGB() As Long
    Need "|fill|line|border|", "RGB"
    RGB = Painted()
End Property

Public Property Let RGB(value As Long)
    Need "|fill|line|border|", "RGB"
    Paint value
End Property

Public Property Get Color() As Long
    Dim palette As New XlCPalette
    If mPart = "font" Then Color = palette.Swapped(mTexts(0).CharColor) Else Color = Painted()
End Property

Public Property Let Color(value As Long)
    Dim palette As New XlCPalette, t
    If mPart <> "font" Then
        Paint value
        Exit Property
    End If
    For Each t In mTexts
        t.CharColor = palette.Swapped(value)
    Next t
End Property

Private Function Painted() As Long
    Dim palette As New XlCPalette
    If mPart = "fill" Then Painted = palette.Swapped(mElement.FillColor) Else Painted = palette.Swapped(mElement.LineColor)
End Function

Private Sub Paint(value As Long)
    Dim palette As New XlCPalette
    Need "|fill|line|border|", "Color"
    If mPart = "fill" Then
        mElement.FillStyle = com.sun.star.drawing.FillStyle.SOLID
        mElement.FillColor = palette.Swapped(value)
    Else
        mElement.LineStyle = com.sun.star.drawing.LineStyle.SOLID
        mElement.LineColor = palette.Swapped(value)
    End If
End Sub

' ColorIndex: a colour of Excel's 56-colour palette; xlNone takes a fill away.
Public Property Let ColorIndex(value)
    Dim palette As New XlCPalette
    If value = -4142 And mPart = "fill" Then
        mElement.FillStyle = com.sun.star.drawing.FillStyle.NONE
        Exit Property
    End If
    Paint palette.Color(value)
End Property

' Transparency from 0 (opaque) to 1; the engine counts percents.
Public Property Get Transparency() As Double
    Need "|fill|line|", "Transparency"
    If mPart = "fill" Then Transparency = mElement.FillTransparence / 100 Else Transparency = mElement.LineTransparence / 100
End Property

Public Property Let Transparency(value As Double)
    Need "|fill|line|", "Transparency"
    If mPart = "fill" Then mElement.FillTransparence = CInt(value * 100) Else mElement.LineTransparence = CInt(value * 100)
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
    Size = mTexts(0).CharHeight
End Property

Public Property Let Size(value As Double)
    Dim t
    Need "|font|", "Size"
    For Each t In mTexts
        t.CharHeight = value
    Next t
End Property

Public Property Get Bold() As Boolean
    Need "|font|", "Bold"
    Bold = mTexts(0).CharWeight > com.sun.star.awt.FontWeight.NORMAL
End Property

Public Property Let Bold(value As Boolean)
    Dim t
    Need "|font|", "Bold"
    For Each t In mTexts
        If value Then t.CharWeight = com.sun.star.awt.FontWeight.BOLD Else t.CharWeight = com.sun.star.awt.FontWeight.NORMAL
    Next t
End Property

Public Property Get Italic() As Boolean
    Need "|font|", "Italic"
    Italic = mTexts(0).CharPosture <> com.sun.star.awt.FontSlant.NONE
End Property

Public Property Let Italic(value As Boolean)
    Dim t
    Need "|font|", "Italic"
    For Each t In mTexts
        If value Then t.CharPosture = com.sun.star.awt.FontSlant.ITALIC Else t.CharPosture = com.sun.star.awt.FontSlant.NONE
    Next t
End Property

Public Property Get Name() As String
    Need "|font|", "Name"
    Name = mTexts(0).CharFontName
End Property

Public Property Let Name(value As String)
    Dim t
    Need "|font|", "Name"
    For Each t In mTexts
        t.CharFontName = value
    Next t
End Property
