' Request: Move the COGS column to column E.
' Category: copy/paste
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","E1") = "COGS"
' Check: IsEmpty(V("Sheet1","C1"))
' Check: IsEmpty(V("Sheet1","C5"))
' Check: Near(V("Sheet1","E2"), 81230.8227540488)
Sub Main()
    Range("C1:C11").Cut Destination:=Range("E1")
End Sub
