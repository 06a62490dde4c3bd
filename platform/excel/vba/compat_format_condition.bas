Option VBASupport 1
Option ClassModule
' FormatCondition for the engine, which has none: one conditional-format
' entry of the sheet, and the cell style that it applies.

Private mEntry
Private mPlace
Private mStyle
Private mInterior As Object
Private mFont As Object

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

' NumberFormat: the format of the values in the cells the rule holds for.
Public Property Get NumberFormat()
    NumberFormat = ThisComponent.getNumberFormats().getByKey(mStyle.NumberFormat).FormatString
End Property

Public Property Let NumberFormat(value)
    mStyle.NumberFormat = XlC_FormatKey(ThisComponent.getNumberFormats(), CStr(value))
End Property

' The class's name, which TypeName does not give (it reads "Object").
Public Property Get XlCClass() As String
    XlCClass = "XlCFormatCondition"
End Property

' Borders(xlLeft, xlTop, xlBottom or xlRight), and Borders alone, the four
' together: the lines the rule draws around its cells, on its cell style.
Public Function Borders(Optional index) As Object
    Dim lines As New XlCBorders
    lines.InitStyle mStyle, -1
    If IsMissing(index) Then
        Set Borders = lines
    Else
        Set Borders = lines.Item(index)
    End If
End Function

' A date rule has no operator: -1.
Private Function Op() As Long
    If mEntry.Type = com.sun.star.sheet.ConditionEntryType.DATE Then
        Op = -1
    Else
        Op = mEntry.Operator
    End If
End Function

' The kind of rule, as Excel numbers it (xlCellValue 1, xlExpression 2,
' xlTop10 5, xlUniqueValues 8, xlTextString 9, xlBlanksCondition 10,
' xlTimePeriod 11, xlAboveAverageCondition 12, xlNoBlanksCondition 13,
' xlErrorsCondition 16, xlNoErrorsCondition 17). Blanks are the formula of
' their Add, which the save writes as Excel's blanks rule.
Private Function Kind() As Long
    Select Case Op()
        Case -1: Kind = 11
        Case 0 To 7: Kind = 1
        Case 8, 9: Kind = 8
        Case 10 To 13: Kind = 5
        Case 14 To 17: Kind = 12
        Case 18: Kind = 16
        Case 19: Kind = 17
        Case 20 To 23: Kind = 9
        Case Else
            If mEntry.Formula1 Like "LEN(TRIM(*))=0" Then
                Kind = 10
            ElseIf mEntry.Formula1 Like "LEN(TRIM(*))>0" Then
                Kind = 13
            Else
                Kind = 2
            End If
    End Select
End Function

' A cell-value rule's comparison: xlBetween 1, xlNotBetween 2, xlEqual 3,
' xlNotEqual 4, xlGreater 5, xlLess 6, xlGreaterEqual 7, xlLessEqual 8.
Public Property Get Operator() As Long
    If Kind() <> 1 Then Err.Raise 1004, , "FormatCondition.Operator belongs to rules on the cells' values"
    Operator = Array(3, 6, 5, 8, 7, 4, 1, 2)(Op())
End Property

' A formula of the rule in Excel's form (references to other sheets with "!").
Private Function ExcelsFormula(text As String) As String
    ExcelsFormula = text
    If IsArray(mPlace) Then ExcelsFormula = XlC_ConditionFormula(mPlace(0), text, False)
End Function

Public Property Get Formula1() As String
    If Kind() <> 1 And Kind() <> 2 And Kind() <> 10 And Kind() <> 13 Then Err.Raise 1004, , "FormatCondition.Formula1 (read) of this kind of rule is not supported on this engine"
    Formula1 = "=" & ExcelsFormula(mEntry.Formula1)
End Property

Public Property Get Formula2() As String
    If Op() <> 6 And Op() <> 7 Then Err.Raise 1004, , "FormatCondition.Formula2 belongs to Between and NotBetween rules"
    Formula2 = "=" & ExcelsFormula(mEntry.Formula2)
End Property

' A text rule's text, and its comparison: xlContains 0, xlDoesNotContain 1,
' xlBeginsWith 2, xlEndsWith 3.
Public Property Get Text() As String
    Dim quoted As String
    If Kind() <> 9 Then Err.Raise 1004, , "FormatCondition.Text belongs to rules on the cells' text"
    quoted = mEntry.Formula1
    Text = Replace(Mid(quoted, 2, Len(quoted) - 2), Chr(34) & Chr(34), Chr(34))
End Property

Public Property Get TextOperator() As Long
    If Kind() <> 9 Then Err.Raise 1004, , "FormatCondition.TextOperator belongs to rules on the cells' text"
    TextOperator = Array(2, 3, 0, 1)(Op() - 20)
End Property

Private Sub ApplyTop(bottom As Boolean, percent As Boolean)
    If bottom Then
        If percent Then mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BOTTOM_N_PERCENT Else mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BOTTOM_N_ELEMENTS
    Else
        If percent Then mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.TOP_N_PERCENT Else mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.TOP_N_ELEMENTS
    End If
End Sub

' A top 10's, an average's or a duplicates' setting on another kind of rule
' (a top 10's Rank on a rule of the cells' values, which the rule then
' became) is 438, as Excel's rule of that kind has no such member.
Private Sub RequireKind(wanted As Long, member As String)
    If Kind() <> wanted Then Err.Raise 438, , "FormatCondition." & member & " belongs to another kind of rule"
End Sub

' Top10: xlTop10Top = 1, xlTop10Bottom = 0.
Public Property Let TopBottom(value)
    RequireKind 5, "TopBottom"
    ApplyTop value = 0, Percent
End Property

Public Property Get TopBottom() As Long
    If Op() = 10 Or Op() = 12 Then TopBottom = 1 Else TopBottom = 0
End Property

Public Property Let Rank(value)
    RequireKind 5, "Rank"
    mEntry.Formula1 = CStr(value)
End Property

Public Property Get Rank() As Long
    Rank = CLng(mEntry.Formula1)
End Property

Public Property Let Percent(value)
    RequireKind 5, "Percent"
    ApplyTop TopBottom = 0, CBool(value)
End Property

Public Property Get Percent() As Boolean
    Percent = (Op() = 12 Or Op() = 13)
End Property

' AboveAverage: xlAboveAverage 0, xlBelowAverage 1, xlEqualAboveAverage 2, xlEqualBelowAverage 3.
Public Property Let AboveBelow(value)
    RequireKind 12, "AboveBelow"
    Select Case value
        Case 0: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.ABOVE_AVERAGE
        Case 1: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BELOW_AVERAGE
        Case 2: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.ABOVE_EQUAL_AVERAGE
        Case 3: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.BELOW_EQUAL_AVERAGE
        Case Else: Err.Raise 1004, , "FormatCondition.AboveBelow " & value & " is not supported on this engine"
    End Select
End Property

Public Property Get AboveBelow() As Long
    AboveBelow = Op() - 14
End Property

' UniqueValues: xlUnique 0, xlDuplicate 1.
Public Property Let DupeUnique(value)
    RequireKind 8, "DupeUnique"
    Select Case value
        Case 0: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.UNIQUE
        Case 1: mEntry.Operator = com.sun.star.sheet.ConditionFormatOperator.DUPLICATE
        Case Else: Err.Raise 1004, , "FormatCondition.DupeUnique " & value & " does not exist; use xlUnique or xlDuplicate"
    End Select
End Property

Public Property Get DupeUnique() As Long
    If Op() = 8 Then DupeUnique = 1 Else DupeUnique = 0
End Property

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

' Type (read), as the rewriter names it.
Public Property Get RuleType() As Long
    RuleType = Kind()
End Property

Public Property Get Priority() As Long
    Priority = XlC_RulePriority(mPlace, "FormatCondition")
End Property

Public Sub SetFirstPriority()
    XlC_RuleFirst mPlace, "FormatCondition"
End Sub

Public Sub Delete()
    XlC_RuleDelete mPlace, "FormatCondition"
End Sub

Public Property Get AppliesTo() As Object
    Set AppliesTo = XlC_RuleCells(mPlace, "FormatCondition")
End Property

Public Sub ModifyAppliesToRange(Range)
    mPlace = XlC_RuleMove(mPlace, Range, "FormatCondition")
End Sub

