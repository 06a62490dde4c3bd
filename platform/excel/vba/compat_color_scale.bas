Option VBASupport 1
Option ClassModule
' ColorScale for the engine: one colour-scale entry of the sheet's
' conditional formats; ColorScaleCriteria(i) counts from 1.

Private mEntry

Public Sub Init(entry)
    mEntry = entry
End Sub

Public Function ColorScaleCriteria(index) As Object
    Dim ends, c As Object
    ends = mEntry.ColorScaleEntries
    If index < 1 Or index > UBound(ends) + 1 Then Err.Raise 9, , "ColorScaleCriteria(" & index & ") does not exist"
    Set c = New XlCScaleCriterion
    c.Init ends(index - 1), 0
    Set ColorScaleCriteria = c
End Function

Public Property Let StopIfTrue(value)
End Property

Public Sub SetFirstPriority()
End Sub

Public Sub Delete()
    Err.Raise 1004, , "ColorScale.Delete is not supported on this engine; use FormatConditions.Delete"
End Sub
