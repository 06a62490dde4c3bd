' Request: Add a drop-down in J2 to pick one of the sales reps from column A.
' Category: validation
' Workbook: vba_salesrep.xlsx
' Check: ValidationType("Sheet1","J2") = 6
' Check: ListItems("Sheet1","J2") Like "*A*2:*A*11"
Sub Main()
    With Range("J2").Validation
        .Delete
        .Add Type:=xlValidateList, AlertStyle:=xlValidAlertStop, Formula1:="=$A$2:$A$11"
        .InCellDropdown = True
    End With
    Range("J1").Value = "Pick a rep"
End Sub
