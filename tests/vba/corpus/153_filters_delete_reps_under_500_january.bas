' Request: Remove the reps who sold less than 500 in January.
' Category: filters
' Workbook: vba_salesrep.xlsx
' Check: V("Sheet1","A2") = "Ivelisse Peel"
' Check: V("Sheet1","A3") = "Majorie Flaherty"
' Check: V("Sheet1","A4") = "Stevie Fisk"
' Check: V("Sheet1","A5") = "Nova Bolduc"
' Check: V("Sheet1","A6") = "Kandice Hussey"
' Check: IsEmpty(V("Sheet1","A7"))
Sub Main()
    Dim i As Long
    For i = Cells(Rows.Count, 1).End(xlUp).Row To 2 Step -1
        If Cells(i, 2).Value < 500 Then
            Rows(i).Delete
        End If
    Next i
End Sub
