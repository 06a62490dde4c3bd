' Request: Make the weeks with sales above 100,000 bold on a light green fill.
' Category: conditional formats
' Workbook: WeeklySales.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
' Check: CondOperator("Sheet1","B2:B11") = com.sun.star.sheet.ConditionFormatOperator.GREATER
' Check: InStr(DxfText(), "<b") > 0
' Check: V("Sheet1","B2") = 92808
Sub Main()
    Dim fc As FormatCondition
    Set fc = Worksheets("Sheet1").Range("B2:B11").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, Formula1:="=100000")
    fc.Font.Bold = True
    fc.Interior.Color = RGB(198, 239, 206)
End Sub
