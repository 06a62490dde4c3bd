' Request: Copy the month headers down column J starting in J2 as a list.
' Category: copy/paste
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","J2") = "Jan"
' Check: V("Sheet1","J3") = "Feb"
' Check: V("Sheet1","J4") = "Mar"
' Check: V("Sheet1","J5") = "Apr"
' Check: V("Sheet1","J6") = "May"
' Check: V("Sheet1","J7") = "Jun"
' Check: IsEmpty(V("Sheet1","K2"))
Sub Main()
    Range("B1:G1").Copy
    Range("J2").PasteSpecial Paste:=xlPasteValues, Transpose:=True
    Application.CutCopyMode = False
End Sub
