Option VBASupport 1
Option ClassModule
' PivotItem: an item of a pivot table's field, shown or hidden; its table
' keeps the filter through every later layout.

Private mTable As Object
Private mField As String
Private mItem As String

Public Sub Init(table As Object, fieldName As String, item As String)
    Set mTable = table
    mField = fieldName
    mItem = item
End Sub

' (The engine's Basic reads "Name" at a line's start as its Name statement.)
Public Property Get Name() As String
    Name = mItem
End Property

Public Property Get Visible() As Boolean
    Visible = mTable.ItemVisible(mField, mItem)
End Property

Public Property Let Visible(value As Boolean)
    mTable.SetItemVisible mField, mItem, value
End Property
