Option VBASupport 1
Option ClassModule
' A RegExp's Match: its text, where it starts (from 0), its length and the
' texts of its groups (Empty for a group that took no part).

Private mValue As String
Private mFirstIndex As Long
Private mSubMatches As Object

Public Sub Init(value As String, firstIndex As Long, groups)
    mValue = value
    mFirstIndex = firstIndex
    Set mSubMatches = New XlCMatches
    mSubMatches.Init groups
End Sub

Public Property Get Value() As String
    Value = mValue
End Property

Public Property Get FirstIndex() As Long
    FirstIndex = mFirstIndex
End Property

Public Property Get Length() As Long
    Length = Len(mValue)
End Property

' SubMatches, or SubMatches(i): the group's text.
Public Function SubMatches(Optional index)
    If IsMissing(index) Then Set SubMatches = mSubMatches Else SubMatches = mSubMatches.Item(index)
End Function
