' Request: Highlight units between 10 and 20 in light green using conditional formatting.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: CondCount("Sheet1","F2:F19") = 1
' Check: CondOperator("Sheet1","F2:F19") = com.sun.star.sheet.ConditionFormatOperator.BETWEEN
Sub Main()
    Dim fc As FormatCondition
    Range("F2:F19").FormatConditions.Delete
    Set fc = Range("F2:F19").FormatConditions.Add(Type:=xlCellValue, Operator:=xlBetween, Formula1:="10", Formula2:="20")
    fc.Interior.Color = RGB(198, 239, 206)
End Sub
