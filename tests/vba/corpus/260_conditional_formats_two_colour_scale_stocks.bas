' Request: Shade the year-end values from white to green.
' Category: conditional formats
' Workbook: vba_stocks.xlsx
' Check: CondCount("Sheet1","C2:C13") = 1
' Check: CondKind("Sheet1","C2:C13") = com.sun.star.sheet.ConditionEntryType.COLORSCALE
' Check: ScalePoints("Sheet1","C2:C13") = "0:0:16777215;1:0:8109667;"
Sub Main()
    Dim cs As ColorScale
    Set cs = Range("C2:C13").FormatConditions.AddColorScale(ColorScaleType:=2)
    cs.ColorScaleCriteria(1).FormatColor.Color = RGB(255, 255, 255)
    cs.ColorScaleCriteria(2).FormatColor.Color = RGB(99, 190, 123)
End Sub
