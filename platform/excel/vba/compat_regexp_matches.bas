Option VBASupport 1
Option ClassModule
' A RegExp's MatchCollection, or a match's SubMatches: counted and taken by
' index from 0; Items gives them for For Each (the engine goes through no
' class of its Basic).

Private mItems()

Public Sub Init(items)
    mItems = items
End Sub

Public Property Get Count() As Long
    Count = UBound(mItems) - LBound(mItems) + 1
End Property

Public Function Item(index)
    If index < 0 Or index >= Count Then Err.Raise 5, , "Invalid procedure call or argument: Item(" & index & ")"
    If IsObject(mItems(index)) Then Set Item = mItems(index) Else Item = mItems(index)
End Function

Public Function Items()
    Items = mItems
End Function
