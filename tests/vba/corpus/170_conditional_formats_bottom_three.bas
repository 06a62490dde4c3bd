' Request: Highlight the three cheapest Birmingham costs.
' Category: conditional formats
' Workbook: vba_shipping.xlsx
' Check: CondCount("Sheet1","D2:D19") = 1
Sub Main()
    With Range("D2:D19").FormatConditions.AddTop10
        .TopBottom = xlTop10Bottom
        .Rank = 3
        .Interior.Color = RGB(255, 199, 206)
    End With
End Sub
