Option VBASupport 1
Option ClassModule
' Trendline.DataLabel for the engine, whose trend lines have none: the label
' of the equation and R squared, over the curve's equation properties.

Private mDocument As Object
Private mCurve As Object

Public Sub Init(document As Object, curve As Object)
    Set mDocument = document
    Set mCurve = curve
End Sub

Private Function Equation()
    Equation = mCurve.getEquationProperties()
End Function

' Font.Size, Bold, Italic, Color, Name of the label.
Public Property Get Font() As Object
    Dim letters As New XlCChartFrame
    letters.Init Equation(), "DataLabel", Array(Equation()), mDocument, ""
    letters.SetPart "font"
    Set Font = letters
End Property

Public Property Get NumberFormat() As String
    Dim key As Long
    key = Equation().NumberFormat
    If key = 0 Then
        NumberFormat = "General"
    Else
        NumberFormat = mDocument.getNumberFormats().getByKey(key).FormatString
    End If
End Property

' The format of the equation's coefficients and of R squared.
Public Property Let NumberFormat(value As String)
    Equation().NumberFormat = XlC_FormatKey(mDocument.getNumberFormats(), value)
End Property

' Left and Top: the label's corner in points from the chart's, kept as the
' engine keeps it, a fraction of the chart's size.
Public Property Get Left() As Double
    Left = Corner(True)
End Property

Public Property Let Left(value As Double)
    Place True, value
End Property

Public Property Get Top() As Double
    Top = Corner(False)
End Property

Public Property Let Top(value As Double)
    Place False, value
End Property

' The chart's width or height in points.
Private Function ChartSide(across As Boolean) As Double
    Dim size
    size = XlC_ChartSize(mDocument)
    If across Then ChartSide = size.Width * 72 / 2540 Else ChartSide = size.Height * 72 / 2540
End Function

Private Function Corner(across As Boolean) As Double
    Dim at
    at = Equation().RelativePosition
    If IsEmpty(at) Then Err.Raise 1004, , "Trendline.DataLabel." & IIf(across, "Left", "Top") & " (read) of a label at its automatic place is not supported on this engine"
    If across Then Corner = at.Primary * ChartSide(True) Else Corner = at.Secondary * ChartSide(False)
End Function

Private Sub Place(across As Boolean, value As Double)
    Dim props, at As New com.sun.star.chart2.RelativePosition, side As Double
    props = Equation()
    If Not IsEmpty(props.RelativePosition) Then at = props.RelativePosition
    at.Anchor = com.sun.star.drawing.Alignment.TOP_LEFT
    side = ChartSide(across)
    If value < 0 Or value > side Then Err.Raise 1004, , "Trendline.DataLabel." & IIf(across, "Left", "Top") & " must be within the chart"
    If across Then at.Primary = value / side Else at.Secondary = value / side
    props.RelativePosition = at
End Sub
