' Request: Show the March sales as solid red bars without the numbers, from 0 up to 90 percent.
' Category: conditional formats
' Workbook: vba_salesrep.xlsx
' Check: CondCount("Sheet1","D2:D11") = 1
' Check: CondKind("Sheet1","D2:D11") = com.sun.star.sheet.ConditionEntryType.DATABAR
' Check: BarInfo("Sheet1","D2:D11") = "255;False;False;4:0;5:90"
' Check: V("Sheet1","D2") = 722
Sub Main()
    Dim db As Databar
    Set db = Range("D2:D11").FormatConditions.AddDatabar
    db.BarColor.Color = RGB(255, 0, 0)
    db.BarFillType = xlDataBarFillSolid
    db.MinPoint.Modify newtype:=xlConditionValueNumber, newvalue:=0
    db.MaxPoint.Modify xlConditionValuePercent, 90
    db.ShowValue = False
End Sub
