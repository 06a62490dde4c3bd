' Request: Show arrows on the year-end values: up for the top third, down for the bottom third.
' Category: conditional formats
' Workbook: vba_stocks.xlsx
' Check: CondCount("Sheet1","C2:C13") = 1
' Check: CondKind("Sheet1","C2:C13") = com.sun.star.sheet.ConditionEntryType.ICONSET
' Check: CondEntry("Sheet1","C2:C13").Icons = com.sun.star.sheet.IconSetType.ICONSET_3ARROWS
Sub Main()
    Dim ics As IconSetCondition
    With Range("C2:C13")
        .FormatConditions.Delete
        Set ics = .FormatConditions.AddIconSetCondition
    End With
    ics.IconSet = ActiveWorkbook.IconSets(xl3Arrows)
    ics.IconCriteria(2).Type = xlConditionValuePercent
    ics.IconCriteria(2).Value = 33
    ics.IconCriteria(3).Type = xlConditionValuePercent
    ics.IconCriteria(3).Value = 67
End Sub
