Option VBASupport 1
Option ClassModule
' Series.Format.Line for the engine: the series' line, reached as Format,
' Format.Line and Format.Line.ForeColor alike (Visible, Weight, RGB); and
' Series.Format.Fill and Series.Interior: its fill (Visible, RGB, Color,
' Transparency, Solid); the same of one of its points (Series.Points(i)),
' with a point's Explosion and HasDataLabel.
' The engine gives a series one colour, its bars' fill and its line's stroke
' alike.

Private mSeries As Object
Private mFill As Boolean
' A trend line's curve, whose line has a colour of its own.
Private mCurve As Boolean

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

' A data point (Series.Points(i)): the same properties as its series'.
Public Sub InitPoint(point As Object)
    Set mSeries = point
End Sub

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
    points = mSeries.LineWidth * 72 / 2540
    quarter = Round(points * 4) / 4
    If CLng(quarter * 2540 / 72) = mSeries.LineWidth Then Weight = quarter Else Weight = Round(points, 2)
End Property

Public Property Let Weight(value As Double)
    If mFill Then Err.Raise 438, , "Weight belongs to a LineFormat"
    mSeries.LineWidth = CLng(value * 2540 / 72)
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
    Else
        ShownColor = VbaColor(mSeries.Color)
    End If
End Function

Private Sub SetShownColor(value As Long)
    If mCurve Then
        mSeries.LineColor = VbaColor(value)
    Else
        mSeries.Color = VbaColor(value)
    End If
End Sub

' DashStyle: msoLineSolid 1, or dashes (msoLineSquareDot 2, msoLineRoundDot 3,
' msoLineDash 4, msoLineDashDot 5, msoLineLongDash 7).
Public Property Let DashStyle(value)
    Dim dash As New com.sun.star.drawing.LineDash
    If mFill Then Err.Raise 438, , "DashStyle belongs to a LineFormat"
    If value = 1 Then
        mSeries.LineStyle = com.sun.star.drawing.LineStyle.SOLID
        Exit Property
    End If
    dash.Style = com.sun.star.drawing.DashStyle.RECTRELATIVE
    Select Case value
        Case 2, 3
            dash.Dots = 1: dash.DotLen = 100: dash.Distance = 100
        Case 4
            dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 5
            dash.Dots = 1: dash.DotLen = 100: dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 7
            dash.Dashes = 1: dash.DashLen = 800: dash.Distance = 300
        Case Else
            Err.Raise 1004, , "LineFormat.DashStyle " & value & " is not supported on this engine"
    End Select
    mSeries.LineDash = dash
    mSeries.LineStyle = com.sun.star.drawing.LineStyle.DASH
End Property

Public Property Get DashStyle() As Long
    If mFill Then Err.Raise 438, , "DashStyle belongs to a LineFormat"
    If mSeries.LineStyle = com.sun.star.drawing.LineStyle.DASH Then DashStyle = 4 Else DashStyle = 1
End Property

' A colour with its red and blue swapped: VBA's order from the engine's and back.
Private Function VbaColor(c As Long) As Long
    Dim palette As New XlCPalette
    VbaColor = palette.Swapped(c)
End Function
