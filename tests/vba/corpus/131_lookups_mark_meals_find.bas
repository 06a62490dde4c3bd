' Request: Put "meal" in column G next to every meal expense.
' Category: lookups
' Workbook: vba_expenses.xlsx
' Check: CountOf("Sheet1","G1:G24","meal") = CountOf("Sheet1","C1:C24","Meals")
' Check: V("Sheet1","G3") = "meal"
' Check: IsEmpty(V("Sheet1","G2"))
Sub Main()
    Dim hit As Range, firstHit As String
    With Worksheets("Sheet1").Range("C:C")
        Set hit = .Find(What:="Meals", LookIn:=xlValues, LookAt:=xlWhole, MatchCase:=False)
        If Not hit Is Nothing Then
            firstHit = hit.Address
            Do
                hit.Offset(0, 4).Value = "meal"
                Set hit = .FindNext(hit)
            Loop While hit.Address <> firstHit
        End If
    End With
End Sub
