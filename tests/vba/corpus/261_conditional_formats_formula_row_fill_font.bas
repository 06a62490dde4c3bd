' Request: Shade whole rows of web site sales over $70 in yellow with blue italic text.
' Category: conditional formats
' Workbook: SummerSales.xlsx
' Check: CondCount("Sheet1","A2:G30") = 1
' Check: CondOperator("Sheet1","A2:G30") = com.sun.star.sheet.ConditionFormatOperator.EXPRESSION
' Check: InStr(DxfText(), "<i") > 0
' Check: InStr(DxfText(), "FFFFFF00") > 0
' Check: InStr(DxfText(), "FF0000FF") > 0
Sub Main()
    Dim fc As FormatCondition
    Range("A2:G30").FormatConditions.Delete
    Set fc = Range("A2:G30").FormatConditions.Add(Type:=xlExpression, Formula1:="=AND($E2=""Web Site Sales"",$G2>70)")
    With fc
        .Interior.ColorIndex = 6
        .Font.Italic = True
        .Font.ColorIndex = 5
    End With
End Sub
