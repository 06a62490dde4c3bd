' Request: On a new Plan sheet list the months down column A and number them in column B.
' Category: copy
' Workbook: vba_weekly.xlsx
' Check: V("Plan","A1") = "Jan" And V("Plan","A12") = "Dec"
' Check: V("Plan","B1") = 1 And V("Plan","B12") = 12
' Check: IsEmpty(V("Plan","A13"))
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Plan"
    ws.Range("A1").Value = "Jan"
    ws.Range("A1").AutoFill Destination:=ws.Range("A1:A12"), Type:=xlFillDefault
    ws.Range("B1").Value = 1
    ws.Range("B2").Value = 2
    ws.Range("B1:B2").AutoFill Destination:=ws.Range("B1:B12")
End Sub
