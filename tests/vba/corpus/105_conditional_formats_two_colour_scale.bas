' Request: Add a margin column and colour it from white at the lowest margin to green at 30,000 and above.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","D2:D11") = 1
' Check: CondKind("Sheet1","D2:D11") = com.sun.star.sheet.ConditionEntryType.COLORSCALE
' Check: ScalePoints("Sheet1","D2:D11") = "0:0:16777215;3:30000:5287936;"
' Check: FX("Sheet1","D2") = "=B2-C2"
' Check: FX("Sheet1","D11") = "=B11-C11"
' Check: Near(V("Sheet1","D2"), V("Sheet1","B2") - V("Sheet1","C2"))
' Check: NumFmt("Sheet1","D2") = "#,##0"
' Check: Bold("Sheet1","D1")
' Check: SheetList() = "Sheet1"
Sub Main()
    Dim cs As ColorScale
    With Worksheets("Sheet1")
        .Range("D1").Value = "Margin"
        .Range("D1").Font.Bold = True
        .Range("D2:D11").Formula = "=B2-C2"
        .Range("D2:D11").NumberFormat = "#,##0"
        Set cs = .Range("D2:D11").FormatConditions.AddColorScale(ColorScaleType:=2)
    End With
    cs.ColorScaleCriteria(1).Type = xlConditionValueLowestValue
    cs.ColorScaleCriteria(1).FormatColor.Color = RGB(255, 255, 255)
    With cs.ColorScaleCriteria(2)
        .Type = xlConditionValueNumber
        .Value = 30000
        .FormatColor.Color = RGB(0, 176, 80)
    End With
End Sub
