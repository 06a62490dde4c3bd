' Request: Colour the whole expense row orange when the account is Car Repairs.
' Category: conditional formats
' Workbook: vba_expenses.xlsx
' Check: CondCount("Sheet1","A2:F24") = 1
' Check: CondOperator("Sheet1","A2:F24") = com.sun.star.sheet.ConditionFormatOperator.EXPRESSION
Sub Main()
    With Range("A2:F24").FormatConditions.Add(Type:=xlExpression, Formula1:="=$C2=""Car Repairs""")
        .Interior.Color = RGB(255, 192, 0)
    End With
End Sub
