' Request: Add a three-colour scale to the weekly sales.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Expect failure: AddColorScale
' Check: CondCount("Sheet1","B2:B11") = 1
Sub Main()
    Range("B2:B11").FormatConditions.AddColorScale ColorScaleType:=3
End Sub
