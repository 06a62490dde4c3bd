' Request: Speed things up and write a summary sheet with each rep's best month name.
' Category: sheets
' Workbook: vba_salesrep.xlsx
' Check: HasSheet("Best")
' Check: V("Best","B2") = "Mar"
' Check: V("Best","B3") = "May"
' Check: V("Best","B4") = "May"
' Check: V("Best","B5") = "Jan"
' Check: V("Best","B6") = "Jan"
' Check: V("Best","B7") = "Jun"
' Check: V("Best","B8") = "Feb"
' Check: V("Best","B9") = "May"
' Check: V("Best","B10") = "Feb"
' Check: V("Best","B11") = "Apr"
Sub Main()
    Dim src As Worksheet, ws As Worksheet, r As Long, c As Long, best As Long
    Application.ScreenUpdating = False
    Application.Calculation = xlCalculationManual
    Set src = Worksheets("Sheet1")
    Set ws = Worksheets.Add(After:=src)
    ws.Name = "Best"
    ws.Range("A1:B1").Value = Array("Rep", "Best month")
    For r = 2 To 11
        best = 2
        For c = 3 To 7
            If src.Cells(r, c).Value > src.Cells(r, best).Value Then best = c
        Next c
        ws.Cells(r, 1).Value = src.Cells(r, 1).Value
        ws.Cells(r, 2).Value = src.Cells(1, best).Value
    Next r
    Application.Calculation = xlCalculationAutomatic
    Application.ScreenUpdating = True
End Sub
