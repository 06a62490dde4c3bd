' Request: Highlight the three lowest January figures in orange with dark red text.
' Category: conditional formats
' Workbook: SalesRep.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
' Check: CondOperator("Sheet1","B2:B11") = com.sun.star.sheet.ConditionFormatOperator.BOTTOM_N_ELEMENTS
' Check: CondEntry("Sheet1","B2:B11").Formula1 = "3"
Sub Main()
    Dim fc As Object
    Set fc = Range("B2:B11").FormatConditions.AddTop10
    fc.TopBottom = xlTop10Bottom
    fc.Rank = 3
    fc.Percent = False
    fc.Interior.ColorIndex = 45
    fc.Font.Color = RGB(156, 0, 6)
End Sub
