Option VBASupport 1
Option ClassModule
' ColorScale for the engine: one colour-scale entry of the sheet's
' conditional formats; ColorScaleCriteria(i) counts from 1.

Private mEntry
Private mPlace

Public Sub Init(entry)
    mEntry = entry
End Sub

' Without an index, all of them (Count, Item, For Each).
Public Function ColorScaleCriteria(Optional index) As Object
    Dim ends, c As Object, all As New Collection, i As Long
    ends = mEntry.ColorScaleEntries
    If IsMissing(index) Then
        For i = 1 To UBound(ends) + 1
            all.Add ColorScaleCriteria(i)
        Next i
        Set ColorScaleCriteria = all
        Exit Function
    End If
    If index < 1 Or index > UBound(ends) + 1 Then Err.Raise 9, , "ColorScaleCriteria(" & index & ") does not exist"
    Set c = New XlCScaleCriterion
    c.Init ends(index - 1), 0
    Set ColorScaleCriteria = c
End Function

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

' Type (read), as the rewriter names it: xlColorScale 3.
Public Property Get RuleType() As Long
    RuleType = 3
End Property

Public Property Get Priority() As Long
    Priority = XlC_RulePriority(mPlace, "ColorScale")
End Property

Public Sub SetFirstPriority()
    XlC_RuleFirst mPlace, "ColorScale"
End Sub

Public Sub Delete()
    XlC_RuleDelete mPlace, "ColorScale"
End Sub

Public Property Get AppliesTo() As Object
    Set AppliesTo = XlC_RuleCells(mPlace, "ColorScale")
End Property

Public Sub ModifyAppliesToRange(Range)
    mPlace = XlC_RuleMove(mPlace, Range, "ColorScale")
End Sub

