Option VBASupport 1
Option ClassModule
' A shape's TextFrame2 (its text, font, alignment, anchor and margins), the
' alignments of its TextFrame, and its Shadow, which the engine's shapes lack:
' one part of the chain per object (TextFrame2 > TextRange > Font > Fill >
' ForeColor, TextRange > ParagraphFormat, TextRange > Characters, Shadow) over
' the engine's shape.

Private mShape As Object
Private mPart As String
' TextRange.Characters(Start, Length): the characters from mStart (1 the
' first), mLength of them; -1 to the text's end.
Private mStart As Long
Private mLength As Long

Public Sub Init(shape As Object, part As String)
    Set mShape = shape
    mPart = part
    mStart = 1
    mLength = -1
End Sub

Public Sub InitCharacters(shape As Object, part As String, start As Long, length As Long)
    Init shape, part
    mStart = start
    mLength = length
End Sub

Private Function Child(part As String) As Object
    Dim c As New XlCShapeText
    c.InitCharacters mShape, part, mStart, mLength
    Set Child = c
End Function

' The text's characters, as the engine's text properties apply to a selection.
Private Function AllText()
    Dim all
    all = mShape.createTextCursor()
    all.gotoStart(False)
    If mStart > 1 Then all.goRight(mStart - 1, False)
    If mLength < 0 Then all.gotoEnd(True) Else all.goRight(mLength, True)
    AllText = all
End Function

Private Sub Expect(part As String, member As String)
    If mPart <> part Then Err.Raise 438, , "Object doesn't support this property or method: " & member
End Sub

' ---- TextFrame2 ----

Public Property Get TextRange() As Object
    Expect "frame", "TextRange"
    Set TextRange = Child("range")
End Property

Public Property Get VerticalAnchor() As Long
    Expect "frame", "VerticalAnchor"
    Select Case mShape.TextVerticalAdjust
        Case com.sun.star.drawing.TextVerticalAdjust.CENTER: VerticalAnchor = 3
        Case com.sun.star.drawing.TextVerticalAdjust.BOTTOM: VerticalAnchor = 4
        Case Else: VerticalAnchor = 1
    End Select
End Property

' MsoVerticalAnchor: msoAnchorTop 1, msoAnchorMiddle 3, msoAnchorBottom 4.
Public Property Let VerticalAnchor(value As Long)
    Expect "frame", "VerticalAnchor"
    Select Case value
        Case 1: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.TOP
        Case 3: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.CENTER
        Case 4: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.BOTTOM
        Case Else: Err.Raise 1004, , "TextFrame2.VerticalAnchor " & value & " is not supported on this engine; use msoAnchorTop, msoAnchorMiddle or msoAnchorBottom"
    End Select
End Property

' Margins in points; the engine's in hundredths of a millimetre.
Public Property Get MarginLeft() As Double
    MarginLeft = mShape.TextLeftDistance * 72 / 2540
End Property

Public Property Let MarginLeft(value As Double)
    mShape.TextLeftDistance = CLng(value * 2540 / 72)
End Property

Public Property Get MarginRight() As Double
    MarginRight = mShape.TextRightDistance * 72 / 2540
End Property

Public Property Let MarginRight(value As Double)
    mShape.TextRightDistance = CLng(value * 2540 / 72)
End Property

Public Property Get MarginTop() As Double
    MarginTop = mShape.TextUpperDistance * 72 / 2540
End Property

Public Property Let MarginTop(value As Double)
    mShape.TextUpperDistance = CLng(value * 2540 / 72)
End Property

Public Property Get MarginBottom() As Double
    MarginBottom = mShape.TextLowerDistance * 72 / 2540
End Property

Public Property Let MarginBottom(value As Double)
    mShape.TextLowerDistance = CLng(value * 2540 / 72)
End Property

Public Property Get WordWrap() As Long
    WordWrap = IIf(mShape.TextWordWrap, -1, 0)
End Property

Public Property Let WordWrap(value As Long)
    mShape.TextWordWrap = (value <> 0)
End Property

' MsoAutoSize: msoAutoSizeNone 0, msoAutoSizeShapeToFitText 1.
Public Property Get AutoSize() As Long
    AutoSize = IIf(mShape.TextAutoGrowHeight, 1, 0)
End Property

Public Property Let AutoSize(value As Long)
    If value <> 0 And value <> 1 Then Err.Raise 1004, , "TextFrame2.AutoSize " & value & " is not supported on this engine; use msoAutoSizeNone or msoAutoSizeShapeToFitText"
    mShape.TextAutoGrowHeight = (value = 1)
End Property

' ---- TextFrame's alignments (XlHAlign, XlVAlign) ----

Public Property Get HorizontalAlignment() As Long
    Select Case AllText().ParaAdjust
        Case com.sun.star.style.ParagraphAdjust.CENTER: HorizontalAlignment = -4108
        Case com.sun.star.style.ParagraphAdjust.RIGHT: HorizontalAlignment = -4152
        Case com.sun.star.style.ParagraphAdjust.BLOCK: HorizontalAlignment = -4130
        Case Else: HorizontalAlignment = -4131
    End Select
End Property

Public Property Let HorizontalAlignment(value As Long)
    Select Case value
        Case -4131, 1: SetAdjust com.sun.star.style.ParagraphAdjust.LEFT
        Case -4108: SetAdjust com.sun.star.style.ParagraphAdjust.CENTER
        Case -4152: SetAdjust com.sun.star.style.ParagraphAdjust.RIGHT
        Case -4130: SetAdjust com.sun.star.style.ParagraphAdjust.BLOCK
        Case Else: Err.Raise 1004, , "TextFrame.HorizontalAlignment " & value & " is not supported on this engine; use xlHAlignLeft, xlHAlignCenter, xlHAlignRight or xlHAlignJustify"
    End Select
End Property

Public Property Get VerticalAlignment() As Long
    Select Case mShape.TextVerticalAdjust
        Case com.sun.star.drawing.TextVerticalAdjust.CENTER: VerticalAlignment = -4108
        Case com.sun.star.drawing.TextVerticalAdjust.BOTTOM: VerticalAlignment = -4107
        Case Else: VerticalAlignment = -4160
    End Select
End Property

Public Property Let VerticalAlignment(value As Long)
    Select Case value
        Case -4160: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.TOP
        Case -4108: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.CENTER
        Case -4107: mShape.TextVerticalAdjust = com.sun.star.drawing.TextVerticalAdjust.BOTTOM
        Case Else: Err.Raise 1004, , "TextFrame.VerticalAlignment " & value & " is not supported on this engine; use xlVAlignTop, xlVAlignCenter or xlVAlignBottom"
    End Select
End Property

Private Sub SetAdjust(adjust As Long)
    AllText().ParaAdjust = adjust
End Sub

' ---- TextRange ----

Public Property Get Text() As String
    Expect "range", "Text"
    If mStart = 1 And mLength < 0 Then Text = mShape.getString() Else Text = AllText().getString()
End Property

Public Property Let Text(value As String)
    Expect "range", "Text"
    If mStart = 1 And mLength < 0 Then mShape.setString(value) Else AllText().setString(value)
End Property

' Characters(Start, Length) of the range; past the text's end, to its end.
Public Function Characters(Optional start, Optional length) As Object
    Dim c As New XlCShapeText, from As Long, count As Long
    Expect "range", "Characters"
    from = mStart
    If Not IsMissing(start) Then from = mStart + CLng(start) - 1
    count = mLength
    If Not IsMissing(length) Then count = CLng(length)
    If from < 1 Then Err.Raise 1004, , "TextRange.Characters(" & start & "): the characters begin at 1"
    If count >= 0 And from - 1 + count > Len(mShape.getString()) Then count = -1
    c.InitCharacters mShape, "range", from, count
    Set Characters = c
End Function

Public Property Get Font() As Object
    Expect "range", "Font"
    Set Font = Child("font")
End Property

Public Property Get ParagraphFormat() As Object
    Expect "range", "ParagraphFormat"
    Set ParagraphFormat = Child("paragraph")
End Property

' MsoParagraphAlignment: left 1, center 2, right 3, justify 4.
Public Property Get Alignment() As Long
    Expect "paragraph", "Alignment"
    Select Case AllText().ParaAdjust
        Case com.sun.star.style.ParagraphAdjust.CENTER: Alignment = 2
        Case com.sun.star.style.ParagraphAdjust.RIGHT: Alignment = 3
        Case com.sun.star.style.ParagraphAdjust.BLOCK: Alignment = 4
        Case Else: Alignment = 1
    End Select
End Property

Public Property Let Alignment(value As Long)
    Expect "paragraph", "Alignment"
    Select Case value
        Case 1: SetAdjust com.sun.star.style.ParagraphAdjust.LEFT
        Case 2: SetAdjust com.sun.star.style.ParagraphAdjust.CENTER
        Case 3: SetAdjust com.sun.star.style.ParagraphAdjust.RIGHT
        Case 4: SetAdjust com.sun.star.style.ParagraphAdjust.BLOCK
        Case Else: Err.Raise 1004, , "ParagraphFormat.Alignment " & value & " is not supported on this engine; use msoAlignLeft, msoAlignCenter, msoAlignRight or msoAlignJustify"
    End Select
End Property

' ParagraphFormat.FirstLineIndent in points (the engine's in 1/100 mm).
Public Property Get FirstLineIndent() As Double
    Expect "paragraph", "FirstLineIndent"
    FirstLineIndent = AllText().ParaFirstLineIndent * 72 / 2540
End Property

Public Property Let FirstLineIndent(value As Double)
    Expect "paragraph", "FirstLineIndent"
    AllText().ParaFirstLineIndent = CLng(value * 2540 / 72)
End Property

' ---- Font (MsoTriState: msoTrue -1, msoFalse 0) ----

Public Property Get Size() As Double
    Expect "font", "Size"
    Size = AllText().CharHeight
End Property

Public Property Let Size(value As Double)
    Expect "font", "Size"
    AllText().CharHeight = value
End Property

Public Property Get Name() As String
    Expect "font", "Name"
    Name = AllText().CharFontName
End Property

Public Property Let Name(value As String)
    Expect "font", "Name"
    AllText().CharFontName = XlC_ThemeFontName(value)
End Property

' The fonts of Asian and of complex scripts.
Public Property Let NameFarEast(value As String)
    Expect "font", "NameFarEast"
    AllText().CharFontNameAsian = XlC_ThemeFontName(value)
End Property

Public Property Let NameComplexScript(value As String)
    Expect "font", "NameComplexScript"
    AllText().CharFontNameComplex = XlC_ThemeFontName(value)
End Property

Public Property Get Bold() As Long
    Expect "font", "Bold"
    Bold = IIf(AllText().CharWeight > 100, -1, 0)
End Property

Public Property Let Bold(value As Long)
    Expect "font", "Bold"
    AllText().CharWeight = IIf(value <> 0, com.sun.star.awt.FontWeight.BOLD, com.sun.star.awt.FontWeight.NORMAL)
End Property

Public Property Get Italic() As Long
    Expect "font", "Italic"
    Italic = IIf(AllText().CharPosture <> com.sun.star.awt.FontSlant.NONE, -1, 0)
End Property

Public Property Let Italic(value As Long)
    Expect "font", "Italic"
    AllText().CharPosture = IIf(value <> 0, com.sun.star.awt.FontSlant.ITALIC, com.sun.star.awt.FontSlant.NONE)
End Property

Public Property Get Fill() As Object
    Expect "font", "Fill"
    Set Fill = Child("fill")
End Property

Public Property Get ForeColor() As Object
    Expect "fill", "ForeColor"
    Set ForeColor = Child("color")
End Property

' The text's fill as the macro recorder writes it: shown, solid, opaque (the
' engine's text is); a hidden or see-through one fails naming it.
Public Sub Solid()
    Expect "fill", "Solid"
End Sub

Public Property Let Transparency(value As Double)
    Expect "fill", "Transparency"
    If value <> 0 Then Err.Raise 1004, , "TextRange.Font.Fill.Transparency " & value & " is not supported on this engine"
End Property


Public Property Get RGB() As Long
    Dim palette As New XlCPalette
    Expect "color", "RGB"
    RGB = palette.Swapped(AllText().CharColor)
End Property

Public Property Let RGB(value As Long)
    Dim palette As New XlCPalette
    Expect "color", "RGB"
    AllText().CharColor = palette.Swapped(value)
End Property

' ---- Shadow ----

Public Property Get Visible() As Long
    Expect "shadow", "Visible"
    Visible = IIf(mShape.Shadow, -1, 0)
End Property

Public Property Let Visible(value As Long)
    If mPart = "fill" Then
        If value = 0 Then Err.Raise 1004, , "TextRange.Font.Fill.Visible = False is not supported on this engine"
        Exit Property
    End If
    Expect "shadow", "Visible"
    mShape.Shadow = (value <> 0)
End Property
