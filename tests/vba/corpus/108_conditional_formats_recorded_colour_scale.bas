' Request: Colour the weekly sales green at the lowest, yellow at the median and red at the top.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
' Check: ScalePoints("Sheet1","B2:B11") = "0:0:8109667;2:50:8711167;1:0:7039480;"
' Check: V("Sheet1","B2") = 92808
Sub Main()
    Dim r As Range
    Set r = Worksheets("Sheet1").Range("B2:B11")
    r.FormatConditions.AddColorScale ColorScaleType:=3
    r.FormatConditions(r.FormatConditions.Count).SetFirstPriority
    r.FormatConditions(1).ColorScaleCriteria(1).Type = xlConditionValueLowestValue
    With r.FormatConditions(1).ColorScaleCriteria(1).FormatColor
        .Color = 8109667
        .TintAndShade = 0
    End With
    r.FormatConditions(1).ColorScaleCriteria(2).Type = xlConditionValuePercentile
    r.FormatConditions(1).ColorScaleCriteria(2).Value = 50
    With r.FormatConditions(1).ColorScaleCriteria(2).FormatColor
        .Color = 8711167
        .TintAndShade = 0
    End With
    r.FormatConditions(1).ColorScaleCriteria(3).Type = xlConditionValueHighestValue
    With r.FormatConditions(1).ColorScaleCriteria(3).FormatColor
        .Color = 7039480
        .TintAndShade = 0
    End With
End Sub
