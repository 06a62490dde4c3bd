' Request: Highlight the weeks with above-average COGS.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","C2:C11") = 1
' Check: CondOperator("Sheet1","C2:C11") = com.sun.star.sheet.ConditionFormatOperator.ABOVE_AVERAGE
' Check: CondFill("Sheet1","C2:C11") = RGB(255, 199, 206)
Sub Main()
    With Range("C2:C11").FormatConditions.AddAboveAverage
        .AboveBelow = xlAboveAverage
        .Interior.Color = RGB(255, 199, 206)
    End With
End Sub
