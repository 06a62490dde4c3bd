' Request: Only allow prices between 0 and 500 in column E of the invoices.
' Category: validation
' Workbook: vba_invoices.xlsx
' Check: ValidationType("Sheet1","E2") = 2
' Check: ValidationType("Sheet1","E19") = 2
Sub Main()
    With Range("E2:E19").Validation
        .Delete
        .Add Type:=xlValidateDecimal, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:="0", Formula2:="500"
        .ErrorMessage = "Price must be between 0 and 500"
    End With
End Sub
