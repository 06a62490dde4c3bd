' Request: Mark the top 3 sales in red.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: CondCount("Sheet1","G2:G19") = 1
' Check: CondOperator("Sheet1","G2:G19") = com.sun.star.sheet.ConditionFormatOperator.TOP_N_ELEMENTS
' Check: CondEntry("Sheet1","G2:G19").Formula1 = "3"
Sub Main()
    With Range("G2:G19").FormatConditions.AddTop10
        .TopBottom = xlTop10Top
        .Rank = 3
        .Font.Color = RGB(192, 0, 0)
    End With
End Sub
