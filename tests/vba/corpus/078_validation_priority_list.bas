' Request: Add a Priority drop-down with High, Medium, Low next to each expense.
' Category: validation
' Workbook: vba_expenses.xlsx
' Check: ListItems("Sheet1","G2") = """High"";""Medium"";""Low"""
Sub Main()
    Range("G1").Value = "Priority"
    Range("G2:G24").Validation.Add Type:=xlValidateList, Formula1:="High,Medium,Low"
End Sub
