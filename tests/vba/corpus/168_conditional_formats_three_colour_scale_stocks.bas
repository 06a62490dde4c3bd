' Request: Put a red-yellow-green colour scale on the December values.
' Category: conditional formats
' Workbook: vba_stocks.xlsx
' Check: CondCount("Sheet1","C2:C13") = 1
' Check: CondKind("Sheet1","C2:C13") = com.sun.star.sheet.ConditionEntryType.COLORSCALE
Sub Main()
    Dim cs As ColorScale
    Set cs = Range("C2:C13").FormatConditions.AddColorScale(ColorScaleType:=3)
    cs.ColorScaleCriteria(1).FormatColor.Color = RGB(248, 105, 107)
    cs.ColorScaleCriteria(2).FormatColor.Color = RGB(255, 235, 132)
    cs.ColorScaleCriteria(3).FormatColor.Color = RGB(99, 190, 123)
End Sub
