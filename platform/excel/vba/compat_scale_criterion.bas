Option VBASupport 1
Option ClassModule
' One end of a colour scale or data bar, or the colour of one: what
' ColorScaleCriteria(i), ColorScaleCriteria(i).FormatColor, MinPoint, MaxPoint
' and BarColor, AxisColor and NegativeBarFormat.Color return, and the
' IconCriteria(i) of an icon set. Kind 0: a colour-scale entry (type, value,
' colour); 1: a data-bar end (type, value); 2: a colour of a data bar (its
' bars', axis' or negative bars'); 3: an icon's threshold (type, value, operator).
' VBA colours are red + 256 green + 65536 blue; the engine's are RGB.

Private mEntry
Private mKind As Integer
Private mColor As String
' A data bar's first end: the bar's sheet and range, for the note of an end
' at the lowest value.
Private mBarSheet As String
Private mBarAddress As String
' An icon's threshold: its set's place among the rules, the cells the set
' was found on, and the threshold's number from 1.
Private mSetPlace
Private mSetTarget As Object
Private mThreshold As Long

Public Sub Init(entry, kind As Integer)
    mEntry = entry
    mKind = kind
    mColor = "Color"
End Sub

' The first end of a data bar (MinPoint).
Public Sub InitFirstEnd(entry, sheetName As String, address As String)
    mEntry = entry
    mKind = 1
    mColor = "Color"
    mBarSheet = sheetName
    mBarAddress = address
End Sub

' An icon's threshold, the `index`th of its set.
Public Sub InitThreshold(entry, place, target As Object, index As Long)
    mEntry = entry
    mKind = 3
    mSetPlace = place
    Set mSetTarget = target
    mThreshold = index
End Sub

' A colour of a data bar by the engine's name of it.
Public Sub InitColor(entry, colorName As String)
    mEntry = entry
    mKind = 2
    mColor = colorName
End Sub

Private Function Swap(color) As Long
    Dim palette As New XlCPalette
    Swap = palette.Swapped(color)
End Function

Public Property Get FormatColor() As Object
    Dim c As Object
    If mKind <> 0 Then Err.Raise 438, , "FormatColor does not exist here"
    Set c = New XlCScaleCriterion
    c.Init mEntry, 0
    Set FormatColor = c
End Property

Private Function GetColor() As Long
    Select Case mKind
        Case 0: GetColor = Swap(mEntry.getColor())
        Case 2: GetColor = Swap(mEntry.getPropertyValue(mColor))
        Case Else: Err.Raise 438, , "Color does not exist here"
    End Select
End Function

Private Sub SetColor(value)
    Select Case mKind
        Case 0: mEntry.setColor(Swap(value))
        Case 2: mEntry.setPropertyValue(mColor, Swap(value))
        Case Else: Err.Raise 438, , "Color does not exist here"
    End Select
End Sub

Public Property Get Color() As Long
    Color = GetColor()
End Property

Public Property Let Color(value)
    SetColor value
End Property

' The workbook theme's colour (the opened file's, else Excel's default theme).
Public Property Let ThemeColor(value)
    SetColor XlC_ThemeColorValue(value)
End Property

' Lightens (positive) or darkens (negative) the colour as Excel does.
Public Property Let TintAndShade(value)
    Dim c As Long, part As Long, i As Integer, result As Long, t As Double
    t = CDbl(value)
    If t = 0 Then Exit Property
    c = GetColor()
    For i = 0 To 2
        part = (c \ (256 ^ i)) And 255
        If t > 0 Then part = part + (255 - part) * t Else part = part * (1 + t)
        result = result + part * 256 ^ i
    Next i
    SetColor result
End Property

Private Sub SetType(value)
    Dim t As Long
    If mKind = 2 Then Err.Raise 438, , "Type does not exist here"
    If mKind = 3 Then
        SetIconType value
        Exit Sub
    End If
    Select Case value
        Case 1: If mKind = 0 Then t = com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_MIN Else t = com.sun.star.sheet.DataBarEntryType.DATABAR_MIN
        Case 2: If mKind = 0 Then t = com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_MAX Else t = com.sun.star.sheet.DataBarEntryType.DATABAR_MAX
        Case 0: If mKind = 0 Then t = com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_VALUE Else t = com.sun.star.sheet.DataBarEntryType.DATABAR_VALUE
        Case 3: If mKind = 0 Then t = com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_PERCENT Else t = com.sun.star.sheet.DataBarEntryType.DATABAR_PERCENT
        Case 5: If mKind = 0 Then t = com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_PERCENTILE Else t = com.sun.star.sheet.DataBarEntryType.DATABAR_PERCENTILE
        Case 6, 7
            If mKind = 0 Then Err.Raise 1004, , "Automatic ends exist on data bars only"
            t = com.sun.star.sheet.DataBarEntryType.DATABAR_AUTO
        Case 4: Err.Raise 1004, , "Conditional-format criteria of type xlConditionValueFormula are not supported on this engine"
        Case Else: Err.Raise 1004, , "Conditional-format criterion type " & value & " does not exist"
    End Select
    mEntry.setType(t)
    ' The engine's lowest value and automatic end are one type.
    If mBarAddress <> "" Then XlC_NoteDataBarFromLowest mBarSheet, mBarAddress, value = 1
End Sub

Private Sub SetIconType(value)
    Dim t As Long
    Select Case value
        Case 0: t = com.sun.star.sheet.IconSetFormatEntry.ICONSET_VALUE
        Case 3: t = com.sun.star.sheet.IconSetFormatEntry.ICONSET_PERCENT
        Case 5: t = com.sun.star.sheet.IconSetFormatEntry.ICONSET_PERCENTILE
        Case 4: Err.Raise 1004, , "IconCriteria(i).Type = xlConditionValueFormula is not supported on this engine"
        Case Else: Err.Raise 1004, , "IconCriteria(i).Type " & value & " does not exist"
    End Select
    mEntry.setType(t)
End Sub

' An icon is shown from its threshold on (xlGreaterEqual 7), as the engine
' shows it, or past it (xlGreater 5), which the engine has not: noted for the
' save (see XlC_NoteIconThreshold).
Public Property Let Operator(value)
    If mKind <> 3 Then Err.Raise 438, , "Operator does not exist here"
    If value <> 5 And value <> 7 Then Err.Raise 1004, , "IconCriteria(i).Operator " & value & " does not exist"
    XlC_NoteIconThreshold mSetPlace, mSetTarget, mThreshold, value = 5
End Property

Public Property Get Operator() As Long
    If mKind <> 3 Then Err.Raise 438, , "Operator does not exist here"
    If XlC_IconThresholdIsGreater(mSetPlace, mSetTarget, mThreshold) Then Operator = 5 Else Operator = 7
End Property

' Type, which the engine's Basic cannot declare; the rewriter renames it.
Public Property Let CriterionType(value)
    SetType value
End Property

' Excel's xlConditionValue… of a colour scale's end or an icon's threshold.
Public Property Get CriterionType()
    Dim t As Long
    If mKind = 2 Then Err.Raise 438, , "Type does not exist here"
    If mKind = 1 Then Err.Raise 1004, , "MinPoint.Type and MaxPoint.Type (read) of a data bar are not supported on this engine"
    t = mEntry.getType()
    If mKind = 3 Then
        Select Case t
            Case com.sun.star.sheet.IconSetFormatEntry.ICONSET_PERCENT: CriterionType = 3
            Case com.sun.star.sheet.IconSetFormatEntry.ICONSET_PERCENTILE: CriterionType = 5
            Case com.sun.star.sheet.IconSetFormatEntry.ICONSET_FORMULA: CriterionType = 4
            Case Else: CriterionType = 0
        End Select
        Exit Property
    End If
    Select Case t
        Case com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_MIN: CriterionType = 1
        Case com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_MAX: CriterionType = 2
        Case com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_PERCENT: CriterionType = 3
        Case com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_PERCENTILE: CriterionType = 5
        Case com.sun.star.sheet.ColorScaleEntryType.COLORSCALE_FORMULA: CriterionType = 4
        Case Else: CriterionType = 0
    End Select
End Property

' Numbers only: the engine keeps no formulas in these entries.
Private Sub SetValue(v)
    Dim text As String
    If mKind = 2 Then Err.Raise 438, , "Value does not exist here"
    text = Trim(CStr(v))
    If Left(text, 1) = "=" Then text = Trim(Mid(text, 2))
    If Not IsNumeric(text) Then Err.Raise 1004, , "Conditional-format criterion values that are formulas are not supported on this engine"
    mEntry.setFormula(Trim(Str(CDbl(text))))
End Sub

Public Property Let Value(v)
    SetValue v
End Property

Public Property Get Value()
    Value = CDbl(Val(mEntry.getFormula()))
End Property

' MinPoint/MaxPoint.Modify newtype, newvalue.
Public Sub Modify(newType, Optional newValue)
    SetType newType
    If Not IsMissing(newValue) Then SetValue newValue
End Sub
