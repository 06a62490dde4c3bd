Option VBASupport 1
Option ClassModule
' FormatCondition for the engine, which has none: one conditional-format
' entry of the sheet, and the cell style that it applies.

Private mEntry
Private mStyle
Private mInterior As Object
Private mFont As Object
Private mRankPercent As Boolean
Private mBottom As Boolean

Public Sub Init(entry, style)
    mEntry = entry
    mStyle = style
    Set mInterior = New XlCFormatStyle
    mInterior.Init style, False
    Set mFont = New XlCFormatStyle
    mFont.Init style, True
End Sub

Public Property Get Entry()
    Entry = mEntry
End Property

Public Property Get Interior() As Object
    Set Interior = mInterior
End Property

Public Property Get Font() As Object
    Set Font = mFont
End Property

Private Sub ApplyTop()
    If mBottom Then
        If mRankPercent Then mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BOTTOM_N_PERCENT Else mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BOTTOM_N_ELEMENTS
    Else
        If mRankPercent Then mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.TOP_N_PERCENT Else mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.TOP_N_ELEMENTS
    End If
End Sub

' Top10: xlTop10Top = 1, xlTop10Bottom = 0.
Public Property Let TopBottom(value)
    mBottom = (value = 0)
    ApplyTop
End Property

Public Property Let Rank(value)
    mEntry.Formula1 = CStr(value)
End Property

Public Property Let Percent(value)
    mRankPercent = CBool(value)
    ApplyTop
End Property

' AboveAverage: xlAboveAverage 0, xlBelowAverage 1, xlEqualAboveAverage 2, xlEqualBelowAverage 3.
Public Property Let AboveBelow(value)
    Select Case value
        Case 0: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.ABOVE_AVERAGE
        Case 1: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BELOW_AVERAGE
        Case 2: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.ABOVE_EQUAL_AVERAGE
        Case 3: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BELOW_EQUAL_AVERAGE
        Case Else: Err.Raise 1004, , "FormatCondition.AboveBelow " & value & " is not supported on this engine"
    End Select
End Property

' UniqueValues: xlUnique 0, xlDuplicate 1.
Public Property Let DupeUnique(value)
    Select Case value
        Case 0: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.UNIQUE
        Case 1: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.DUPLICATE
        Case Else: Err.Raise 1004, , "FormatCondition.DupeUnique " & value & " does not exist; use xlUnique or xlDuplicate"
    End Select
End Property

Public Property Let StopIfTrue(value)
End Property

Public Sub SetFirstPriority()
End Sub

Public Sub Delete()
    Err.Raise 1004, , "FormatCondition.Delete is not supported on this engine; use FormatConditions.Delete"
End Sub
