Option VBASupport 1
Option ClassModule
' Databar for the engine: one data-bar entry of the sheet's conditional formats.

Private mEntry
Private mPlace
Private mSheet As String
Private mAddress As String

' The bar's entry, the name of its sheet and its range ("F2:F19").
Public Sub Init(entry, sheetName As String, address As String)
    mEntry = entry
    mSheet = sheetName
    mAddress = Replace(address, ",", " ")
End Sub

Private Function Part(kind As Integer, index As Integer) As Object
    Dim c As Object, ends
    Set c = New XlCScaleCriterion
    If kind = 1 Then
        ends = mEntry.DataBarEntries
        If index = 0 Then
            c.InitFirstEnd ends(0), mSheet, mAddress
        Else
            c.Init ends(index), 1
        End If
    Else
        c.Init mEntry, 2
    End If
    Set Part = c
End Function

Public Property Get BarColor() As Object
    Set BarColor = Part(2, 0)
End Property

Public Property Get MinPoint() As Object
    Set MinPoint = Part(1, 0)
End Property

Public Property Get MaxPoint() As Object
    Set MaxPoint = Part(1, 1)
End Property

' xlDataBarFillSolid 0, xlDataBarFillGradient 1.
Public Property Let BarFillType(value)
    mEntry.UseGradient = (value <> 0)
End Property

Public Property Get BarFillType() As Long
    If mEntry.UseGradient Then BarFillType = 1 Else BarFillType = 0
End Property

Public Property Let ShowValue(value)
    mEntry.ShowValue = CBool(value)
End Property

Public Property Get ShowValue() As Boolean
    ShowValue = mEntry.ShowValue
End Property

' xlDataBarAxisAutomatic 0, xlDataBarAxisMidpoint 1, xlDataBarAxisNone 2.
Public Property Let AxisPosition(value)
    Select Case value
        Case 0: mEntry.AxisPosition = com.sun.star.sheet.DataBarAxis.AXIS_AUTOMATIC
        Case 1: mEntry.AxisPosition = com.sun.star.sheet.DataBarAxis.AXIS_MIDDLE
        Case 2: mEntry.AxisPosition = com.sun.star.sheet.DataBarAxis.AXIS_NONE
        Case Else: Err.Raise 1004, , "Databar.AxisPosition " & value & " does not exist"
    End Select
End Property

' Shortest and longest bar in percent of the cell width.
Public Property Let PercentMin(value)
    mEntry.MinimumLength = CDbl(value)
End Property

Public Property Let PercentMax(value)
    mEntry.MaximumLength = CDbl(value)
End Property

' ---- what the engine's bars lack: direction, negative bars, borders ----

' xlContext -5002 and xlLTR -5003: bars from the left, as the engine draws them.
Public Property Get Direction() As Long
    Direction = -5002
End Property

Public Property Let Direction(value)
    If value <> -5002 And value <> -5003 Then Err.Raise 1004, , "Databar.Direction " & value & " (right to left) is not supported on this engine"
End Property

Private Function BarPart(part As String) As Object
    Dim p As New XlCDataBarPart
    p.Init Me, part
    Set BarPart = p
End Function

Public Property Get NegativeBarFormat() As Object
    Set NegativeBarFormat = BarPart("negative")
End Property

Public Property Get BarBorder() As Object
    Set BarBorder = BarPart("border")
End Property

Public Property Get AxisColor() As Object
    Dim c As New XlCScaleCriterion
    c.InitColor mEntry, "AxisColor"
    Set AxisColor = c
End Property

Public Function NegativeColor() As Object
    Dim c As New XlCScaleCriterion
    c.InitColor mEntry, "NegativeColor"
    Set NegativeColor = c
End Function

' NegativeBarFormat.ColorType: xlDataBarColor 0 (a colour of their own),
' xlDataBarSameAsPositive 1.
Public Sub SetNegativeColorType(value)
    If value <> 0 And value <> 1 Then Err.Raise 1004, , "NegativeBarFormat.ColorType " & value & " does not exist"
    mEntry.UseNegativeColor = (value = 0)
End Sub

' The borders, which the engine's bars have not, are noted for the saved file:
' "OrvDataBars:<sheet>" holds "<range>|<solid 1 or 0>|<border RGB>|<negative
' bars' border RGB, empty for the positive one's>" per data bar, ";" between.
Private Function BorderFields() As Variant
    Dim props, key As String, entries, i As Long, fields
    fields = Array(mAddress, "0", "", "")
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = "OrvDataBars:" & mSheet
    If props.getPropertySetInfo().hasPropertyByName(key) Then
        entries = Split(props.getPropertyValue(key), ";")
        For i = 0 To UBound(entries)
            If Left(entries(i), Len(mAddress) + 1) = mAddress & "|" Then fields = Split(entries(i), "|")
        Next i
    End If
    BorderFields = fields
End Function

' A new bar of the range: no borders, automatic ends.
Public Sub NoteAnew()
    SetBorderField -1, ""
    XlC_NoteDataBarFromLowest mSheet, mAddress, False
End Sub

Private Sub SetBorderField(field As Integer, value As String)
    Dim props, key As String, entries, i As Long, fields, kept As String
    If field < 0 Then
        fields = Array(mAddress, "0", "", "")
    Else
        fields = BorderFields()
        fields(field) = value
    End If
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = "OrvDataBars:" & mSheet
    If props.getPropertySetInfo().hasPropertyByName(key) Then
        entries = Split(props.getPropertyValue(key), ";")
        For i = 0 To UBound(entries)
            If Left(entries(i), Len(mAddress) + 1) <> mAddress & "|" Then kept = kept & ";" & entries(i)
        Next i
        props.removeProperty(key)
    End If
    ' 128: a property that may be removed again
    props.addProperty(key, 128, Mid(kept & ";" & Join(fields, "|"), 2))
End Sub

Private Function Hex6(color As Long) As String
    Hex6 = Right("00000" & Hex(color), 6)
End Function

' BarBorder.Type: xlDataBarBorderNone 0, xlDataBarBorderSolid 1 (in the
' bar's colour until one is given).
Public Sub SetBorderType(value)
    Dim fields
    If value <> 0 And value <> 1 Then Err.Raise 1004, , "BarBorder.Type " & value & " does not exist"
    fields = BorderFields()
    If value = 1 And fields(2) = "" Then SetBorderField 2, Hex6(mEntry.Color)
    SetBorderField 1, CStr(value)
End Sub

' NegativeBarFormat.BorderColorType: xlDataBarColor 0 (red until a colour is
' given), xlDataBarSameAsPositive 1.
Public Sub SetNegativeBorderType(value)
    Dim fields
    If value <> 0 And value <> 1 Then Err.Raise 1004, , "NegativeBarFormat.BorderColorType " & value & " does not exist"
    fields = BorderFields()
    If value = 1 Then
        SetBorderField 3, ""
    ElseIf fields(3) = "" Then
        SetBorderField 3, "FF0000"
    End If
End Sub

' The border colour ("borderColor") or the negative bars' ("negativeBorderColor"), as a VBA colour.
Public Function BorderColor(part As String) As Long
    Dim palette As New XlCPalette, text As String, fields
    fields = BorderFields()
    If part = "borderColor" Then text = fields(2) Else text = fields(3)
    If text = "" Then text = Hex6(mEntry.Color)
    BorderColor = palette.Swapped(CLng("&H" & text))
End Function

Public Sub SetBorderColor(part As String, value)
    Dim palette As New XlCPalette
    If part = "borderColor" Then
        SetBorderField 2, Hex6(palette.Swapped(value))
    Else
        SetBorderField 3, Hex6(palette.Swapped(value))
    End If
End Sub

Public Property Let StopIfTrue(value)
    XlC_NoteRuleStop mPlace, CBool(value)
End Property

Public Property Get StopIfTrue() As Boolean
    StopIfTrue = XlC_RuleStops(mPlace)
End Property

' Where the rule stands among the sheet's rules (see XlC_RulePlace).
Public Sub Locate(place)
    mPlace = place
End Sub

' Type (read), as the rewriter names it: xlDatabar 4.
Public Property Get RuleType() As Long
    RuleType = 4
End Property

Public Property Get Priority() As Long
    Priority = XlC_RulePriority(mPlace, "Databar")
End Property

Public Sub SetFirstPriority()
    XlC_RuleFirst mPlace, "Databar"
End Sub

Public Sub Delete()
    XlC_RuleDelete mPlace, "Databar"
End Sub

