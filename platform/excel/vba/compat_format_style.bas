Option VBASupport 1
Option ClassModule
' The Interior or Font of a FormatCondition: writes the condition's cell style.
' VBA colours are red + 256 green + 65536 blue; the engine's are RGB.

Private mStyle
Private mFont As Boolean

Public Sub Init(style, isFont As Boolean)
    mStyle = style
    mFont = isFont
End Sub

Private Function EngineColor(color) As Long
    Dim c As Long
    c = CLng(color)
    EngineColor = (c And 255) * 65536 + (c \ 256 And 255) * 256 + (c \ 65536 And 255)
End Function

Public Property Let Color(value)
    If mFont Then
        mStyle.CharColor = EngineColor(value)
    Else
        mStyle.IsCellBackgroundTransparent = False
        mStyle.CellBackColor = EngineColor(value)
    End If
End Property

Public Property Let Bold(value)
    If Not mFont Then Err.Raise 438, , "Interior.Bold does not exist"
    If value Then mStyle.CharWeight = com.sun.star.awt.FontWeight.BOLD Else mStyle.CharWeight = com.sun.star.awt.FontWeight.NORMAL
End Property

Public Property Let Italic(value)
    If Not mFont Then Err.Raise 438, , "Interior.Italic does not exist"
    If value Then mStyle.CharPosture = com.sun.star.awt.FontSlant.ITALIC Else mStyle.CharPosture = com.sun.star.awt.FontSlant.NONE
End Property

Public Property Let Pattern(value)
End Property
