' Request: Let the units be whole numbers from 1 to 100 only, with a warning that says why.
' Category: validation
' Workbook: vba_invoices.xlsx
' Check: PartHas("xl/worksheets/sheet1.xml", "type=""whole""")
' Check: PartHas("xl/worksheets/sheet1.xml", "errorStyle=""warning""")
' Check: PartHas("xl/worksheets/sheet1.xml", "errorTitle=""Units""")
' Check: PartHas("xl/worksheets/sheet1.xml", "error=""Enter a whole number from 1 to 100""")
' Check: PartHas("xl/worksheets/sheet1.xml", "<formula1>1</formula1><formula2>100</formula2>")
' Check: PartHas("xl/worksheets/sheet1.xml", "sqref=""F2:F19""")
Sub Main()
    With Range("F2:F19").Validation
        .Delete
        .Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertWarning, Operator:=xlBetween, Formula1:="1", Formula2:="100"
        .ErrorTitle = "Units"
        .ErrorMessage = "Enter a whole number from 1 to 100"
        .ShowError = True
    End With
End Sub
