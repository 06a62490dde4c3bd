' Request: Add a Status column with a Yes/No drop-down list.
' Category: validation
' Workbook: vba_invoices.xlsx
' Check: ListItems("Sheet1","H2") = """Yes"";""No"""
' Check: ListItems("Sheet1","H19") = """Yes"";""No"""
Sub Main()
    Range("H1").Value = "Paid"
    With Range("H2:H19").Validation
        .Delete
        .Add Type:=xlValidateList, AlertStyle:=xlValidAlertStop, Formula1:="Yes,No"
        .IgnoreBlank = True
        .InCellDropdown = True
    End With
End Sub
