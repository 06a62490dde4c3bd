Option VBASupport 1
Option ClassModule
' IconSetCondition for the engine: one icon-set entry of the sheet's
' conditional formats, with the range it was made on (a set of another
' number of icons is made again there); IconCriteria(i) counts from 1.

Private mEntry
Private mPlace
Private mTarget As Object
Private mIconSet As Long

Public Sub Init(entry, target As Object, iconSet As Long)
    mEntry = entry
    Set mTarget = target
    mIconSet = iconSet
End Sub

Public Property Get Entry()
    Entry = mEntry
End Property

Public Property Get Target() As Object
    Set Target = mTarget
End Property

' Excel's number of the set (xl3TrafficLights1 4, ...), 0 for a loaded set.
Public Property Get IconSetNumber() As Long
    IconSetNumber = mIconSet
End Property

' IconSet.ID (read), as the rewriter names it: Excel's number of the set;
' the engine's sets in its own order, the two of smileys Excel lacks 0.
Public Property Get IconSetID() As Long
    If mIconSet > 0 Then
        IconSetID = mIconSet
    Else
        IconSetID = Array(1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 9, 10, 11, 12, 13, 14, 15, 16, 17)(mEntry.Icons)
    End If
End Property

' IconSet.Count (read): the set's icons.
Public Property Get IconCount() As Long
    IconCount = UBound(mEntry.IconSetEntries) + 1
End Property

' Without an index, all of them (Count, Item, For Each).
Public Function IconCriteria(Optional index) As Object
    Dim ends, c As Object, all As New Collection, i As Long
    ends = mEntry.IconSetEntries
    If IsMissing(index) Then
        For i = 1 To UBound(ends) + 1
            all.Add IconCriteria(i)
        Next i
        Set IconCriteria = all
        Exit Function
    End If
    If index < 1 Or index > UBound(ends) + 1 Then Err.Raise 9, , "IconCriteria(" & index & ") does not exist"
    Set c = New XlCScaleCriterion
    c.InitThreshold ends(index - 1), mPlace, mTarget, CLng(index)
    Set IconCriteria = c
End Function

Public Property Let ReverseOrder(value)
    mEntry.Reverse = CBool(value)
End Property

Public Property Get ReverseOrder() As Boolean
    ReverseOrder = mEntry.Reverse
End Property

Public Property Let ShowIconOnly(value)
    mEntry.ShowValue = Not CBool(value)
End Property

Public Property Get ShowIconOnly() As Boolean
    ShowIconOnly = Not mEntry.ShowValue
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

Public Property Get Place()
    Place = mPlace
End Property

' Type (read), as the rewriter names it: xlIconSet 6.
Public Property Get RuleType() As Long
    RuleType = 6
End Property

Public Property Get Priority() As Long
    Priority = XlC_RulePriority(mPlace, "IconSetCondition")
End Property

Public Sub SetFirstPriority()
    XlC_RuleFirst mPlace, "IconSetCondition"
End Sub

Public Sub Delete()
    XlC_RuleDelete mPlace, "IconSetCondition"
End Sub

