' Request: Highlight sales above 500 in green.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: CondCount("Sheet1","G2:G19") = 1
' Check: CondOperator("Sheet1","G2:G19") = com.sun.star.sheet.ConditionFormatOperator.GREATER
' Check: CondEntry("Sheet1","G2:G19").Formula1 = "500"
' Check: CondFill("Sheet1","G2:G19") = RGB(198, 239, 206)
Sub Main()
    Dim fc As FormatCondition
    Set fc = Worksheets("Sheet1").Range("G2:G19").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, Formula1:="=500")
    fc.Interior.Color = RGB(198, 239, 206)
End Sub
