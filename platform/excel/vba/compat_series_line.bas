Option VBASupport 1
Option ClassModule
' Series.Format.Line for the engine: the series' line, reached as Format,
' Format.Line and Format.Line.ForeColor alike (Visible, Weight, RGB); and
' Series.Format.Fill and Series.Interior: its fill (Visible, RGB, Color,
' Transparency, Solid); the same of one of its points (Series.Points(i)),
' with a point's Explosion, HasDataLabel and DataLabel; Series.Border, the older form
' of its line (of a series of bars, slices or areas: their outline), in
' Excel's border weights.
' The engine gives a series one colour, its bars' fill and its line's stroke
' alike.

Private mSeries As Object
Private mFill As Boolean
' A trend line's curve, whose line has a colour of its own.
Private mCurve As Boolean
' Series.Border; of bars, slices or areas, the engine's Border properties.
Private mBorder As Boolean
Private mOutline As Boolean
' A point's label (Nothing but for a point).
Private mLabels As Object

Public Sub Init(series As Object)
    Set mSeries = series
End Sub

Public Sub InitFill(series As Object)
    Set mSeries = series
    mFill = True
End Sub

' Trendline.Format.Line and Trendline.Border: the curve's line.
Public Sub InitCurve(curve As Object)
    Set mSeries = curve
    mCurve = True
End Sub

Public Sub InitBorder(series As Object, outline As Boolean)
    Set mSeries = series
    mBorder = True
    mOutline = outline
End Sub

' A data point (Series.Points(i)): the same properties as its series'.
Public Sub InitPoint(point As Object, labels As Object)
    Set mSeries = point
    Set mLabels = labels
End Sub

' Point.DataLabel: the point's label.
Public Property Get DataLabel() As Object
    If mLabels Is Nothing Then Err.Raise 438, , "DataLabel belongs to a Point"
    Set DataLabel = mLabels
End Property

' Point.Explosion: how far a pie's slice stands out, in percent of the radius.
Public Property Let Explosion(value)
    If mFill Then Err.Raise 438, , "Explosion belongs to a Point"
    mSeries.Offset = CDbl(value) / 100
End Property

Public Property Get Explosion() As Long
    If mFill Then Err.Raise 438, , "Explosion belongs to a Point"
    Explosion = CLng(mSeries.Offset * 100)
End Property

' Point.HasDataLabel: the point's value shown at it (the engine's points had
' no labels of their own: 423).
Public Property Let HasDataLabel(value As Boolean)
    Dim label
    If mFill Then Err.Raise 438, , "HasDataLabel belongs to a Point"
    label = mSeries.Label
    If value And Not (label.ShowNumber Or label.ShowNumberInPercent Or label.ShowCategoryName) And Not mLabels Is Nothing Then mLabels.PlaceAsNew
    label.ShowNumber = value
    If Not value Then
        label.ShowNumberInPercent = False
        label.ShowCategoryName = False
    End If
    mSeries.Label = label
End Property

Public Property Get HasDataLabel() As Boolean
    Dim label
    If mFill Then Err.Raise 438, , "HasDataLabel belongs to a Point"
    label = mSeries.Label
    HasDataLabel = label.ShowNumber Or label.ShowNumberInPercent Or label.ShowCategoryName
End Property

' Point.Format (the point's Line and Fill) and Point.Interior.
Public Property Get Format() As Object
    If mFill Then Err.Raise 438, , "Format belongs to a Point"
    Set Format = Me
End Property

Public Property Get Interior() As Object
    If mFill Then Err.Raise 438, , "Interior belongs to a Point"
    Set Interior = Fill
End Property

Public Property Get Line() As Object
    Dim stroke As Object
    Set stroke = New XlCSeriesLine
    If mCurve Then
        stroke.InitCurve mSeries
    Else
        stroke.Init mSeries
    End If
    Set Line = stroke
End Property

Public Property Get Fill() As Object
    Dim paint As Object
    Set paint = New XlCSeriesLine
    paint.InitFill mSeries
    Set Fill = paint
End Property

Public Property Get ForeColor() As Object
    Set ForeColor = Me
End Property

Public Property Get Visible() As Boolean
    If mFill Then
        Visible = mSeries.FillStyle <> com.sun.star.drawing.FillStyle.NONE
    Else
        Visible = mSeries.LineStyle <> com.sun.star.drawing.LineStyle.NONE
    End If
End Property

Public Property Let Visible(value As Boolean)
    If mFill Then
        If value Then mSeries.FillStyle = com.sun.star.drawing.FillStyle.SOLID Else mSeries.FillStyle = com.sun.star.drawing.FillStyle.NONE
    ElseIf value Then
        mSeries.LineStyle = com.sun.star.drawing.LineStyle.SOLID
    Else
        mSeries.LineStyle = com.sun.star.drawing.LineStyle.NONE
    End If
End Property

' Fill.Solid: a fill of one colour.
Public Sub Solid()
    If Not mFill Then Err.Raise 438, , "Solid belongs to a FillFormat"
    mSeries.FillStyle = com.sun.star.drawing.FillStyle.SOLID
End Sub

' Fill.Transparency from 0 (opaque) to 1; the engine counts percents.
Public Property Get Transparency() As Double
    If Not mFill Then Err.Raise 438, , "Transparency belongs to a FillFormat"
    Transparency = mSeries.Transparency / 100
End Property

Public Property Let Transparency(value As Double)
    If Not mFill Then Err.Raise 438, , "Transparency belongs to a FillFormat"
    mSeries.Transparency = CInt(value * 100)
End Property

' Interior.Color: the fill's colour, as RGB (a trend line's Border.Color: its line's).
Public Property Get Color() As Long
    Color = ShownColor()
End Property

Public Property Let Color(value As Long)
    SetShownColor value
End Property

' Weight in points (the engine's lines measure 1/100 mm): the quarter point
' that the width was set from when it is one.
Public Property Get Weight() As Double
    Dim points As Double, quarter As Double
    If mFill Then Err.Raise 438, , "Weight belongs to a LineFormat"
    If mOutline Then points = mSeries.BorderWidth * 72 / 2540 Else points = mSeries.LineWidth * 72 / 2540
    If mBorder Then
        Weight = XlC_BorderWeightOf(points)
        Exit Property
    End If
    quarter = Round(points * 4) / 4
    If CLng(quarter * 2540 / 72) = mSeries.LineWidth Then Weight = quarter Else Weight = Round(points, 2)
End Property

Public Property Let Weight(value As Double)
    Dim points As Double
    If mFill Then Err.Raise 438, , "Weight belongs to a LineFormat"
    points = value
    If mBorder Then points = XlC_BorderWeightPoints(value)
    If mOutline Then
        mSeries.BorderWidth = CLng(points * 2540 / 72)
    Else
        mSeries.LineWidth = CLng(points * 2540 / 72)
    End If
End Property

' Border.LineStyle: xlContinuous 1 or xlNone; of a line also xlDash, xlDot.
Public Property Get LineStyle() As Long
    Dim style
    If mOutline Then style = mSeries.BorderStyle Else style = mSeries.LineStyle
    Select Case style
        Case com.sun.star.drawing.LineStyle.NONE: LineStyle = -4142
        Case com.sun.star.drawing.LineStyle.DASH: LineStyle = -4115
        Case Else: LineStyle = 1
    End Select
End Property

Public Property Let LineStyle(value As Long)
    Dim style
    Select Case value
        Case 1: style = com.sun.star.drawing.LineStyle.SOLID
        Case -4142: style = com.sun.star.drawing.LineStyle.NONE
        Case Else
            If mOutline Then Err.Raise 1004, , "Border.LineStyle " & value & " of bars, slices or areas is not supported on this engine; use xlContinuous or xlNone"
            Select Case value
                Case -4115: SetDash 4
                Case -4118: SetDash 3
                Case Else: Err.Raise 1004, , "Border.LineStyle " & value & " is not supported on this engine"
            End Select
            Exit Property
    End Select
    If mOutline Then mSeries.BorderStyle = style Else mSeries.LineStyle = style
End Property

' Border.ColorIndex: the palette's colour.
Public Property Get ColorIndex() As Long
    Dim palette As New XlCPalette
    ColorIndex = palette.Nearest(ShownColor())
End Property

Public Property Let ColorIndex(value As Long)
    Dim palette As New XlCPalette
    SetShownColor palette.Color(value)
End Property

' RGB in VBA's order (red lowest); the engine keeps red highest.
Public Property Get RGB() As Long
    RGB = ShownColor()
End Property

Public Property Let RGB(value As Long)
    SetShownColor value
End Property

Private Function ShownColor() As Long
    If mCurve Then
        ShownColor = VbaColor(mSeries.LineColor)
    ElseIf mOutline Then
        ShownColor = VbaColor(mSeries.BorderColor)
    Else
        ShownColor = VbaColor(mSeries.Color)
    End If
End Function

Private Sub SetShownColor(value As Long)
    If mCurve Then
        mSeries.LineColor = VbaColor(value)
    ElseIf mOutline Then
        mSeries.BorderColor = VbaColor(value)
        If mSeries.BorderStyle = com.sun.star.drawing.LineStyle.NONE Then mSeries.BorderStyle = com.sun.star.drawing.LineStyle.SOLID
    Else
        mSeries.Color = VbaColor(value)
    End If
End Sub

' DashStyle: msoLineSolid 1, or the dashes of XlC_DashLine.
Public Property Let DashStyle(value)
    If mFill Then Err.Raise 438, , "DashStyle belongs to a LineFormat"
    SetDash value
End Property

' Properties of the class are not set from inside it (that can bring the
' engine's Basic runtime down): DashStyle and Border.LineStyle share this.
Private Sub SetDash(value)
    XlC_DashLine mSeries, value, "LineFormat"
End Sub

Public Property Get DashStyle() As Long
    If mFill Then Err.Raise 438, , "DashStyle belongs to a LineFormat"
    If mSeries.LineStyle = com.sun.star.drawing.LineStyle.DASH Then DashStyle = 4 Else DashStyle = 1
End Property

' A colour with its red and blue swapped: VBA's order from the engine's and back.
Private Function VbaColor(c As Long) As Long
    Dim palette As New XlCPalette
    VbaColor = palette.Swapped(c)
End Function
