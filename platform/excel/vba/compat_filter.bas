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

Public Property Get Criteria1()
    If Not mOn Or IsEmpty(mCriteria1) Then Err.Raise 1004, , "Application-defined or object-defined error"
    Criteria1 = mCriteria1
End Property

Public Property Get Criteria2()
    If Not mOn Or IsEmpty(mCriteria2) Then Err.Raise 1004, , "Application-defined or object-defined error"
    Criteria2 = mCriteria2
End Property

Public Property Get Count() As Long
    If mOn Then Count = IIf(IsEmpty(mCriteria2), 1, 2)
End Property
