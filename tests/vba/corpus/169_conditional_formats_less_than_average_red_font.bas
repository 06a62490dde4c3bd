' Request: Mark weeks whose sales are below the average sales in red text.
' Category: conditional formats
' Workbook: vba_weekly.xlsx
' Check: CondCount("Sheet1","B2:B11") = 1
Sub Main()
    Dim ac As AboveAverage
    Set ac = Range("B2:B11").FormatConditions.AddAboveAverage
    ac.AboveBelow = xlBelowAverage
    ac.Font.Color = RGB(192, 0, 0)
End Sub
