Option VBASupport 1
Option ClassModule
' Databar for the engine: one data-bar entry of the sheet's conditional formats.

Private mEntry

Public Sub Init(entry)
    mEntry = entry
End Sub

Private Function Part(kind As Integer, index As Integer) As Object
    Dim c As Object, ends
    Set c = New XlCScaleCriterion
    If kind = 1 Then
        ends = mEntry.DataBarEntries
        c.Init ends(index), 1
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

Public Property Let StopIfTrue(value)
End Property

Public Sub SetFirstPriority()
End Sub

Public Sub Delete()
    Err.Raise 1004, , "Databar.Delete is not supported on this engine; use FormatConditions.Delete"
End Sub
