' Request: Colour the cost column blue at the lowest, white at the median and orange at the top.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","C2:C11") = 1
' Check: ScalePoints("Sheet1","C2:C11") = "0:0:12874308;2:50:16777215;1:0:3243501;"
' Check: Near(V("Sheet1","C2"), 81230.8227540488)
Sub Main()
    With Range("C2:C11").FormatConditions.AddColorScale(ColorScaleType:=3)
        .ColorScaleCriteria(1).FormatColor.ThemeColor = xlThemeColorAccent1
        With .ColorScaleCriteria(2)
            .Type = xlConditionValuePercentile
            .Value = 50
            .FormatColor.Color = vbWhite
        End With
        .ColorScaleCriteria(3).FormatColor.Color = RGB(237, 125, 49)
    End With
End Sub
