' Request: Create one sheet per sales rep with that rep's invoices.
' Category: sheets
' Workbook: vba_invoices.xlsx
' Check: SheetList() = "Sheet1,Joe,Moe,Chin"
' Check: ColSum("Joe","G2:G20") = 2733
' Check: ColSum("Moe","G2:G20") = 2793
' Check: ColSum("Chin","G2:G20") = 1545
' Check: V("Chin","A1") = "Invoice No."
Sub Main()
    Dim src As Worksheet, reps As Object, i As Long, rep As String, ws As Worksheet, r As Long
    Set src = Worksheets("Sheet1")
    Set reps = CreateObject("Scripting.Dictionary")
    For i = 2 To 19
        rep = src.Cells(i, 3).Value
        If Not reps.Exists(rep) Then
            Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
            ws.Name = rep
            src.Range("A1:G1").Copy ws.Range("A1")
            reps.Add rep, 2
        End If
        r = reps(rep)
        src.Range("A" & i & ":G" & i).Copy Worksheets(rep).Range("A" & r)
        reps(rep) = r + 1
    Next i
End Sub
