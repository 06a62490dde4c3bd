' Request: Shade the whole invoice row yellow when units exceed 20.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: CondCount("Sheet1","A2:G19") = 1
' Check: CondOperator("Sheet1","A2:G19") = com.sun.star.sheet.ConditionFormatOperator.EXPRESSION
' Check: CondFill("Sheet1","A2:G19") = RGB(255, 255, 0)
Sub Main()
    With Worksheets("Sheet1").Range("A2:G19").FormatConditions.Add(Type:=xlExpression, Formula1:="=$F2>20")
        .Interior.Color = vbYellow
    End With
End Sub
