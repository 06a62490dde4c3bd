' Request: Sort the orders by date, oldest first, and by number of rolls within a day.
' Category: sorting
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","B2") = 360
' Check: V("Sheet1","B3") = 408
' Check: V("Sheet1","B4") = 432
' Check: V("Sheet1","B5") = 468
' Check: V("Sheet1","B6") = 504
' Check: V("Sheet1","B7") = 624
' Check: V("Sheet1","B8") = 12
' Check: V("Sheet1","B9") = 444
' Check: V("Sheet1","B10") = 456
' Check: V("Sheet1","B11") = 468
' Check: V("Sheet1","B12") = 504
' Check: V("Sheet1","B13") = 540
' Check: V("Sheet1","B14") = 768
' Check: V("Sheet1","B15") = 48
' Check: V("Sheet1","B16") = 372
' Check: V("Sheet1","B17") = 528
' Check: V("Sheet1","B18") = 540
' Check: V("Sheet1","B19") = 780
' Check: V("Sheet1","B20") = 84
' Check: V("Sheet1","B21") = 204
' Check: V("Sheet1","B22") = 204
' Check: V("Sheet1","B23") = 492
' Check: V("Sheet1","B24") = 492
' Check: V("Sheet1","B25") = 588
' Check: V("Sheet1","B26") = 660
Sub Main()
    Dim rng As Range
    Set rng = Worksheets("Sheet1").Range("A1").CurrentRegion
    rng.Sort Key1:=rng.Columns(1), Order1:=xlAscending, _
             Key2:=rng.Columns(2), Order2:=xlAscending, Header:=xlYes
End Sub
