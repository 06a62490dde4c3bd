Option VBASupport 1
Option ClassModule
' One column's criterion of a compatibility AutoFilter, as Excel reads it back:
' Criteria1 of a column without a criterion raises, as in Excel, and so does
' that of a list of date groups alone (Criteria2).

Private mOn As Boolean
Private mOperator As Long
Private mCriteria1
Private mCriteria2

Public Sub Init(isOn As Boolean, operator As Long, criteria1, criteria2)
    mOn = isOn
    mOperator = operator
    mCriteria1 = criteria1
    mCriteria2 = criteria2
End Sub

' Filter.On (a keyword to the engine's Basic: the rewriter names it IsOn).
Public Property Get IsOn() As Boolean
    IsOn = mOn
End Property

Public Property Get Operator() As Long
    If Not mOn Then Err.Raise 1004, , "Application-defined or object-defined error"
    Operator = mOperator
End Property

' Criteria1(i) and Criteria2(i) index a list, as in Excel: the engine would
' hand the index to the property instead.
Public Property Get Criteria1(Optional index)
    If Not mOn Or IsEmpty(mCriteria1) Then Err.Raise 1004, , "Application-defined or object-defined error"
    Criteria1 = Indexed(mCriteria1, index)
End Property

Public Property Get Criteria2(Optional index)
    If Not mOn Or IsEmpty(mCriteria2) Then Err.Raise 1004, , "Application-defined or object-defined error"
    Criteria2 = Indexed(mCriteria2, index)
End Property

Private Function Indexed(criteria, Optional index)
    Dim list
    If IsArray(criteria) Then list = FromOne(criteria) Else list = criteria
    If IsMissing(index) Then
        Indexed = list
    ElseIf IsArray(list) Then
        Indexed = list(index)
    Else
        Err.Raise 13, , "Type mismatch"
    End If
End Function

' Excel hands a list of criteria out with its first item at 1, whatever the
' bounds of the array the macro gave it.
Private Function FromOne(list)
    Dim out(), i As Long
    ReDim out(1 To UBound(list) - LBound(list) + 1)
    For i = LBound(list) To UBound(list)
        out(i - LBound(list) + 1) = list(i)
    Next i
    FromOne = out
End Function

Public Property Get Count() As Long
    ' Set first: on the engine an object keeps its procedures' last results.
    Count = 0
    If mOn Then Count = IIf(IsEmpty(mCriteria2), 1, 2)
End Property
