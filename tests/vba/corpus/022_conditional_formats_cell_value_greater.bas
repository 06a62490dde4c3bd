' Request: Highlight sales above 500 in green.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: CondCount("Sheet1","G2:G19") = 1
Sub Main()
    Dim fc As FormatCondition
    Set fc = Worksheets("Sheet1").Range("G2:G19").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, Formula1:="=500")
    fc.Interior.Color = RGB(198, 239, 206)
End Sub
