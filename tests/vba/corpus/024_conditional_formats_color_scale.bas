' Request: Add a three-colour scale to the weekly sales.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
' Check: CondKind("Sheet1","B2:B11") = com.sun.star.sheet.ConditionEntryType.COLORSCALE
' Check: ScalePoints("Sheet1","B2:B11") = "0:0:7039480;2:50:8711167;1:0:8109667;"
' Check: V("Sheet1","B2") = 92808
' Check: V("Sheet1","A1") = "Week"
' Check: SheetList() = "Sheet1"
Sub Main()
    Range("B2:B11").FormatConditions.AddColorScale ColorScaleType:=3
End Sub
