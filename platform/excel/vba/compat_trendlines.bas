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
' DisplayRSquared, Name): XlTrendlineType to the engine's curves, drawn as
' Excel draws a new one: dotted, 1.5 points wide, in the series' colour (the
' engine's was a thin black line).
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
    Dim look As New XlCSeriesLine
    look.InitCurve curve
    look.DashStyle = 3
    look.Weight = 1.5
    curve.LineColor = mSeries.Color
    equation = curve.getEquationProperties()
    If Given(displayEquation) Then equation.ShowEquation = CBool(displayEquation)
    If Given(displayRSquared) Then equation.ShowCorrelationCoefficient = CBool(displayRSquared)
    Dim added
    Set added = New XlCTrendlines
    added.Init mSeries, curve
    Set Add = added
End Function

' Trendline.Format (its Line) and Trendline.Border: the curve's line.
Public Property Get Format() As Object
    Set Format = CurveLine()
End Property

Public Property Get Border() As Object
    Set Border = CurveLine()
End Property

Private Function CurveLine() As Object
    Dim stroke
    If mCurve Is Nothing Then Err.Raise 1004, , "Trendlines: use Trendlines.Add(...) for one trend line"
    Set stroke = New XlCSeriesLine
    stroke.InitCurve mCurve
    Set CurveLine = stroke
End Function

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
