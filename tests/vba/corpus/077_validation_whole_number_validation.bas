' Request: Only allow whole numbers from 1 to 100 in the Units column.
' Category: validation
' Workbook: vba_invoices.xlsx
' Check: ValidationType("Sheet1","F2") = 1
Sub Main()
    With Range("F2:F19").Validation
        .Delete
        .Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:="1", Formula2:="100"
        .ErrorMessage = "Units must be between 1 and 100"
    End With
End Sub
