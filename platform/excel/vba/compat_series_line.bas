Option VBASupport 1
Option ClassModule
' Series.Format.Line for the engine: the series' line, reached as Format,
' Format.Line and Format.Line.ForeColor alike (Visible, Weight, RGB).

Private mSeries As Object

Public Sub Init(series As Object)
    Set mSeries = series
End Sub

Public Property Get Line() As Object
    Set Line = Me
End Property

Public Property Get ForeColor() As Object
    Set ForeColor = Me
End Property

Public Property Get Visible() As Boolean
    Visible = mSeries.LineStyle <> com.sun.star.drawing.LineStyle.NONE
End Property

Public Property Let Visible(value As Boolean)
    If value Then mSeries.LineStyle = com.sun.star.drawing.LineStyle.SOLID Else mSeries.LineStyle = com.sun.star.drawing.LineStyle.NONE
End Property

' Weight in points (the engine's lines measure 1/100 mm): the quarter point
' that the width was set from when it is one.
Public Property Get Weight() As Double
    Dim points As Double, quarter As Double
    points = mSeries.LineWidth * 72 / 2540
    quarter = Round(points * 4) / 4
    If CLng(quarter * 2540 / 72) = mSeries.LineWidth Then Weight = quarter Else Weight = Round(points, 2)
End Property

Public Property Let Weight(value As Double)
    mSeries.LineWidth = CLng(value * 2540 / 72)
End Property

' RGB in VBA's order (red lowest); the engine keeps red highest.
Public Property Get RGB() As Long
    Dim c As Long
    c = mSeries.Color
    RGB = (c \ 65536 And 255) + (c \ 256 And 255) * 256 + (c And 255) * 65536
End Property

Public Property Let RGB(value As Long)
    mSeries.Color = (value \ 65536 And 255) + (value \ 256 And 255) * 256 + (value And 255) * 65536
End Property
