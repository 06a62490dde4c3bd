Option VBASupport 1
Option ClassModule
' Series.Trendlines for the engine: the regression curves of one data series;
' the Trendline that Add returns is the same class over the curve it added.

Private mSeries As Object
Private mCurve As Object

Public Sub Init(series As Object, Optional curve)
    Set mSeries = series
    If Not IsMissing(curve) Then Set mCurve = curve
End Sub

' Whether an optional argument was given (the rewriter passes Empty for a gap).
Private Function Given(Optional value) As Boolean
    If IsMissing(value) Then Exit Function
    Given = Not IsEmpty(value)
End Function

Public Property Get Count() As Long
    Count = UBound(mSeries.getRegressionCurves()) + 1
End Property

' Add(Type, Order, Period, Forward, Backward, Intercept, DisplayEquation,
' DisplayRSquared, Name): XlTrendlineType to the engine's curves.
Public Function Add(Optional lineType, Optional order, Optional period, Optional forward, Optional backward, Optional intercept, Optional displayEquation, Optional displayRSquared, Optional name) As Object
    Dim kind As String, curve, equation
    If Not Given(lineType) Then lineType = -4132
    Select Case lineType
        Case -4132: kind = "Linear"
        Case 5: kind = "Exponential"
        Case -4133: kind = "Logarithmic"
        Case 4: kind = "Potential"
        Case 3: kind = "Polynomial"
        Case 6: kind = "MovingAverage"
        Case Else: Err.Raise 1004, , "Trendlines.Add of type " & lineType & " is not supported on this engine"
    End Select
    curve = CreateUnoService("com.sun.star.chart2." & kind & "RegressionCurve")
    If kind = "Polynomial" Then
        If Not Given(order) Then order = 2
        curve.PolynomialDegree = CLng(order)
    End If
    If kind = "MovingAverage" Then
        If Not Given(period) Then period = 2
        curve.MovingAveragePeriod = CLng(period)
    End If
    If Given(forward) Then curve.ExtrapolateForward = CDbl(forward)
    If Given(backward) Then curve.ExtrapolateBackward = CDbl(backward)
    If Given(intercept) Then
        curve.ForceIntercept = True
        curve.InterceptValue = CDbl(intercept)
    End If
    If Given(name) Then curve.CurveName = CStr(name)
    mSeries.addRegressionCurve(curve)
    equation = curve.getEquationProperties()
    If Given(displayEquation) Then equation.ShowEquation = CBool(displayEquation)
    If Given(displayRSquared) Then equation.ShowCorrelationCoefficient = CBool(displayRSquared)
    Dim added
    Set added = New XlCTrendlines
    added.Init mSeries, curve
    Set Add = added
End Function

' Trendline.Format.Line, Trendline.Border: the curve's line, reached through
' this object itself (ForeColor.RGB, Color, Weight, Visible, DashStyle).
Private Sub NeedCurve()
    If mCurve Is Nothing Then Err.Raise 1004, , "Trendlines: use Trendlines.Add(...) for one trend line"
End Sub

Private Function Curve() As Object
    NeedCurve
    Set Curve = mCurve
End Function

Public Property Get Format() As Object
    NeedCurve
    Set Format = Me
End Property

Public Property Get Line() As Object
    NeedCurve
    Set Line = Me
End Property

Public Property Get Border() As Object
    NeedCurve
    Set Border = Me
End Property

Public Property Get ForeColor() As Object
    NeedCurve
    Set ForeColor = Me
End Property

' The line's colour in VBA's order (red lowest); the engine keeps red highest.
Public Property Get RGB() As Long
    Dim palette As New XlCPalette
    RGB = palette.Swapped(Curve().LineColor)
End Property

Public Property Let RGB(value As Long)
    Dim palette As New XlCPalette
    Curve().LineColor = palette.Swapped(value)
End Property

Public Property Get Color() As Long
    Color = RGB
End Property

Public Property Let Color(value As Long)
    RGB = value
End Property

' Weight in points (the engine's lines measure 1/100 mm).
Public Property Get Weight() As Double
    Weight = Round(Curve().LineWidth * 72 / 2540 * 4) / 4
End Property

Public Property Let Weight(value As Double)
    Curve().LineWidth = CLng(value * 2540 / 72)
End Property

Public Property Get Visible() As Boolean
    Visible = Curve().LineStyle <> com.sun.star.drawing.LineStyle.NONE
End Property

Public Property Let Visible(value As Boolean)
    If value Then Curve().LineStyle = com.sun.star.drawing.LineStyle.SOLID Else Curve().LineStyle = com.sun.star.drawing.LineStyle.NONE
End Property

' DashStyle: msoLineSolid 1, msoLineDash 4, msoLineRoundDot 3, msoLineSquareDot 2,
' msoLineDashDot 5, msoLineLongDash 7.
Public Property Let DashStyle(value)
    Dim dash As New com.sun.star.drawing.LineDash
    If value = 1 Then
        Curve().LineStyle = com.sun.star.drawing.LineStyle.SOLID
        Exit Property
    End If
    dash.Style = com.sun.star.drawing.DashStyle.RECTRELATIVE
    Select Case value
        Case 2, 3: dash.Dots = 1: dash.DotLen = 100: dash.Distance = 100
        Case 4: dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 5: dash.Dots = 1: dash.DotLen = 100: dash.Dashes = 1: dash.DashLen = 400: dash.Distance = 300
        Case 7: dash.Dashes = 1: dash.DashLen = 800: dash.Distance = 300
        Case Else: Err.Raise 1004, , "Trendline line DashStyle " & value & " is not supported on this engine"
    End Select
    Curve().LineDash = dash
    Curve().LineStyle = com.sun.star.drawing.LineStyle.DASH
End Property

Public Property Get DashStyle() As Long
    If Curve().LineStyle = com.sun.star.drawing.LineStyle.DASH Then DashStyle = 4 Else DashStyle = 1
End Property

Private Function Equation()
    If mCurve Is Nothing Then Err.Raise 1004, , "Trendlines: use Trendlines.Add(...) for one trend line"
    Equation = mCurve.getEquationProperties()
End Function

Public Property Get DisplayEquation() As Boolean
    DisplayEquation = Equation().ShowEquation
End Property

Public Property Let DisplayEquation(value As Boolean)
    Equation().ShowEquation = value
End Property

Public Property Get DisplayRSquared() As Boolean
    DisplayRSquared = Equation().ShowCorrelationCoefficient
End Property

Public Property Let DisplayRSquared(value As Boolean)
    Equation().ShowCorrelationCoefficient = value
End Property
