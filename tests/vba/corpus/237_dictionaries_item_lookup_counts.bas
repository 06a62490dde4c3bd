' Request: Write in G1 how many customers are cheaper to serve from Oakland than from Seattle.
' Category: dictionaries
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","G1") = 18
Sub Main()
    Dim d As Object, r As Long
    Set d = CreateObject("Scripting.Dictionary")
    For r = 2 To 19
        If Cells(r, 5).Value < Cells(r, 2).Value Then d(Cells(r, 1).Value) = True
    Next r
    Range("G1").Value = d.Count
End Sub
