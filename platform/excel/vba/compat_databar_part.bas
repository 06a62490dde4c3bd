Option VBASupport 1
Option ClassModule
' What a data bar's NegativeBarFormat, BarBorder and their border colours
' return: the engine's bars have no such objects, so each part is the data
' bar's own (XlCDatabar), which keeps what the engine cannot for the save.
' Parts: "negative", "border", "borderColor", "negativeBorderColor".

Private mBar As Object
Private mPart As String

Public Sub Init(bar As Object, part As String)
    Set mBar = bar
    mPart = part
End Sub

Private Sub Expect(part As String, member As String)
    If mPart <> part Then Err.Raise 438, , "Object doesn't support this property or method: " & member
End Sub

Private Function IsColor() As Boolean
    IsColor = (mPart = "borderColor" Or mPart = "negativeBorderColor")
End Function

Private Function Part(name As String) As Object
    Dim p As New XlCDataBarPart
    p.Init mBar, name
    Set Part = p
End Function

' NegativeBarFormat.Color and BarBorder.Color are colour objects; their Color
' is the colour.
Public Property Get Color()
    Select Case mPart
        Case "negative": Set Color = mBar.NegativeColor()
        Case "border": Set Color = Part("borderColor")
        Case Else: Color = mBar.BorderColor(mPart)
    End Select
End Property

Public Property Let Color(value)
    If Not IsColor() Then Err.Raise 438, , "Object doesn't support this property or method: Color"
    mBar.SetBorderColor mPart, value
End Property

Public Property Let TintAndShade(value)
    If Not IsColor() Then Err.Raise 438, , "Object doesn't support this property or method: TintAndShade"
    If value <> 0 Then Err.Raise 1004, , "The TintAndShade of a data bar's border is not supported on this engine"
End Property

Public Property Let ColorType(value)
    Expect "negative", "ColorType"
    mBar.SetNegativeColorType value
End Property

Public Property Let BorderColorType(value)
    Expect "negative", "BorderColorType"
    mBar.SetNegativeBorderType value
End Property

Public Property Get BorderColor() As Object
    Expect "negative", "BorderColor"
    Set BorderColor = Part("negativeBorderColor")
End Property

' BarBorder.Type, which the engine's Basic cannot declare; the rewriter renames it.
Public Property Let CriterionType(value)
    Expect "border", "Type"
    mBar.SetBorderType value
End Property
