' Request: Underline and colour red every product whose name contains "Beaut".
' Category: conditional formats
' Workbook: SummerSales.xlsx
' Check: CondCount("Sheet1","F2:F30") = 1
' Check: CondOperator("Sheet1","F2:F30") = com.sun.star.sheet.ConditionFormatOperator.CONTAINS
' Check: PartHas("xl/worksheets/sheet1.xml", "containsText")
' Check: InStr(DxfText(), "<u") > 0
' Check: InStr(DxfText(), "FFFF0000") > 0
Sub Main()
    With Range("F2:F30").FormatConditions.Add(Type:=xlTextString, String:="Beaut", TextOperator:=xlContains)
        .Font.Underline = xlUnderlineStyleSingle
        .Font.Color = RGB(255, 0, 0)
    End With
End Sub
