Option VBASupport 1
Option ClassModule
' Series.Trendlines for the engine: the regression curves of one data series;
' the Trendline that Add returns is the same class over the curve it added.

Private mDocument As Object
Private mSeries As Object
Private mCurve As Object

Public Sub Init(document As Object, series As Object, Optional curve)
    Set mDocument = document
    Set mSeries = series
    If Not IsMissing(curve) Then Set mCurve = curve
End Sub

Public Property Get Count() As Long
    Count = UBound(mSeries.getRegressionCurves()) + 1
End Property

' Add(Type, Order, Period, Forward, Backward, Intercept, DisplayEquation,
' DisplayRSquared, Name): XlTrendlineType to the engine's curves, drawn as
' Excel draws a new one: dotted, 1.5 points wide, in the series' colour (the
' engine's was a thin black line).
Public Function Add(Optional lineType, Optional order, Optional period, Optional forward, Optional backward, Optional intercept, Optional displayEquation, Optional displayRSquared, Optional name) As Object
    Dim curve, equation
    If Not XlC_Given(lineType) Then lineType = -4132
    curve = NewCurve(lineType, order, period)
    If XlC_Given(forward) Then curve.ExtrapolateForward = CDbl(forward)
    If XlC_Given(backward) Then curve.ExtrapolateBackward = CDbl(backward)
    If XlC_Given(intercept) Then
        curve.ForceIntercept = True
        curve.InterceptValue = CDbl(intercept)
    End If
    If XlC_Given(name) Then curve.CurveName = CStr(name)
    mSeries.addRegressionCurve(curve)
    Dim look As New XlCSeriesLine
    look.InitCurve curve
    look.DashStyle = 3
    look.Weight = 1.5
    curve.LineColor = mSeries.Color
    equation = curve.getEquationProperties()
    If XlC_Given(displayEquation) Then equation.ShowEquation = CBool(displayEquation)
    If XlC_Given(displayRSquared) Then equation.ShowCorrelationCoefficient = CBool(displayRSquared)
    Dim added
    Set added = New XlCTrendlines
    added.Init mDocument, mSeries, curve
    Set Add = added
End Function

' The engine's curve of an XlTrendlineType (its kinds are services of their own).
Private Function NewCurve(lineType, Optional order, Optional period)
    Dim kind As String, curve
    kind = CurveKind(lineType)
    If kind = "" Then Err.Raise 1004, , "Trendline.Type " & lineType & " is not supported on this engine"
    curve = CreateUnoService("com.sun.star.chart2." & kind & "RegressionCurve")
    If kind = "Polynomial" Then
        If Not XlC_Given(order) Then order = 2
        curve.PolynomialDegree = CLng(order)
    End If
    If kind = "MovingAverage" Then
        If Not XlC_Given(period) Then period = 2
        curve.MovingAveragePeriod = CLng(period)
    End If
    NewCurve = curve
End Function

Private Function CurveKind(lineType) As String
    Select Case lineType
        Case -4132: CurveKind = "Linear"
        Case 5: CurveKind = "Exponential"
        Case -4133: CurveKind = "Logarithmic"
        Case 4: CurveKind = "Potential"
        Case 3: CurveKind = "Polynomial"
        Case 6: CurveKind = "MovingAverage"
    End Select
End Function

Private Function Held()
    If mCurve Is Nothing Then Err.Raise 1004, , "Trendlines: use Trendlines.Add(...) or Trendlines(i) for one trend line"
    Held = mCurve
End Function

' Trendline.Type, which the engine's Basic cannot declare; the rewriter renames it.
Public Property Get TrendlineType() As Long
    TrendlineType = KindOfHeld()
End Property

' Properties of the class are not read from inside it (that can bring the
' engine's Basic runtime down): the setters ask this.
Private Function KindOfHeld() As Long
    Dim lineType
    For Each lineType In Array(-4132, 5, -4133, 4, 3, 6)
        If Held().supportsService("com.sun.star.chart2." & CurveKind(lineType) & "RegressionCurve") Then
            KindOfHeld = lineType
            Exit Function
        End If
    Next lineType
End Function

' A curve of another kind takes the old one's place with its settings: the
' engine cannot change a curve's kind. They are read before the old curve
' goes, and set once the new one is the series' (a curve added takes the
' series' own line: none on a scatter). The reach, intercept and name, void
' until set, go through the property set; the line by its names, as a value
' passed through setPropertyValue keeps Basic's type and the engine saved a
' line style held as a number as no line.
Public Property Let TrendlineType(value As Long)
    Dim old, curve, equation, shown, names, settings(4), i As Long, colour, width, dash, style, transparence
    old = Held()
    If KindOfHeld() = value Then Exit Property
    curve = NewCurve(value)
    equation = old.getEquationProperties()
    shown = Array(equation.ShowEquation, equation.ShowCorrelationCoefficient)
    names = Array("ExtrapolateForward", "ExtrapolateBackward", "ForceIntercept", "InterceptValue", "CurveName")
    For i = 0 To 4
        settings(i) = old.getPropertyValue(names(i))
    Next i
    colour = old.LineColor: width = old.LineWidth: dash = old.LineDash
    style = old.LineStyle: transparence = old.LineTransparence
    mSeries.removeRegressionCurve(old)
    mSeries.addRegressionCurve(curve)
    For i = 0 To 4
        If Not IsEmpty(settings(i)) Then curve.setPropertyValue(names(i), settings(i))
    Next i
    curve.LineColor = colour
    curve.LineWidth = width
    curve.LineDash = dash
    curve.LineStyle = style
    curve.LineTransparence = transparence
    equation = curve.getEquationProperties()
    equation.ShowEquation = shown(0)
    equation.ShowCorrelationCoefficient = shown(1)
    Set mCurve = curve
End Property

' Order of a polynomial trend line, Period of a moving average.
Public Property Get Order() As Long
    Order = Held().PolynomialDegree
End Property

Public Property Let Order(value As Long)
    If KindOfHeld() <> 3 Then Err.Raise 1004, , "Trendline.Order belongs to a polynomial trend line"
    If value < 2 Or value > 6 Then Err.Raise 1004, , "Trendline.Order must be from 2 to 6"
    Held().PolynomialDegree = value
End Property

Public Property Get Period() As Long
    Period = Held().MovingAveragePeriod
End Property

Public Property Let Period(value As Long)
    If KindOfHeld() <> 6 Then Err.Raise 1004, , "Trendline.Period belongs to a moving average"
    If value < 2 Then Err.Raise 1004, , "Trendline.Period must be 2 or more"
    Held().MovingAveragePeriod = value
End Property

' Forward and Backward: the periods the line reaches past the data.
Public Property Get Forward() As Double
    Forward = Held().ExtrapolateForward
End Property

Public Property Let Forward(value As Double)
    Held().ExtrapolateForward = value
End Property

Public Property Get Backward() As Double
    Backward = Held().ExtrapolateBackward
End Property

Public Property Let Backward(value As Double)
    Held().ExtrapolateBackward = value
End Property

Public Property Get Name() As String
    Name = Held().CurveName
End Property

Public Property Let Name(value As String)
    Held().CurveName = value
End Property

Public Sub Delete()
    mSeries.removeRegressionCurve(Held())
    Set mCurve = Nothing
End Sub

' Trendline.Format (its Line) and Trendline.Border: the curve's line.
Public Property Get Format() As Object
    Set Format = CurveLine()
End Property

Public Property Get Border() As Object
    Set Border = CurveLine()
End Property

Private Function CurveLine() As Object
    Dim stroke
    Set stroke = New XlCSeriesLine
    stroke.InitCurve Held()
    Set CurveLine = stroke
End Function

Private Function Equation()
    Equation = Held().getEquationProperties()
End Function

' DataLabel: the label of the equation and R squared.
Public Property Get DataLabel() As Object
    Dim label As New XlCTrendlineLabel
    label.Init mDocument, Held()
    Set DataLabel = label
End Property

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
