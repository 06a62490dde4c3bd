' Request: Write the headers Region, Q1, Q2, Q3, Q4 across row 1 of a new sheet "Plan".
' Category: arrays
' Workbook: vba_weekly.xlsx
' Check: V("Plan","A1") = "Region"
' Check: V("Plan","E1") = "Q4"
' Check: IsEmpty(V("Plan","F1"))
Sub Main()
    Dim headers() As String, ws As Worksheet
    headers = Split("Region,Q1,Q2,Q3,Q4", ",")
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Plan"
    ws.Range("A1").Resize(1, UBound(headers) + 1).Value = headers
End Sub
