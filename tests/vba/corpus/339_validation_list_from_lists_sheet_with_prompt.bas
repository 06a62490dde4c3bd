' Request: Give the expense accounts a dropdown from a list kept on a new Lists sheet, with a hint.
' Category: validation
' Workbook: vba_expenses.xlsx
' Check: HasSheet("Lists")
' Check: V("Sheet1","C2") = "Gas"
' Check: PartHas("xl/worksheets/sheet1.xml", "sqref=""C2:C24""")
' Check: PartHas("xl/worksheets/sheet1.xml", "<formula1>Lists!$A$1:$A$5</formula1>")
' Check: PartHas("xl/worksheets/sheet1.xml", "promptTitle=""Account""")
' Check: PartHas("xl/worksheets/sheet1.xml", "prompt=""Pick an expense account""")
' Check: PartHas("xl/worksheets/sheet1.xml", "showInputMessage=""1""") Or PartHas("xl/worksheets/sheet1.xml", "showInputMessage=""true""")
Sub Main()
    Dim ws As Worksheet
    Set ws = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    ws.Name = "Lists"
    ws.Range("A1:A5").Value = Application.Transpose(Array("Gas", "Meals", "Car Repairs", "Office", "Travel"))
    With Worksheets("Sheet1").Range("C2:C24").Validation
        .Delete
        .Add Type:=xlValidateList, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:="=Lists!$A$1:$A$5"
        .IgnoreBlank = True
        .InCellDropdown = True
        .InputTitle = "Account"
        .InputMessage = "Pick an expense account"
        .ShowInput = True
        .ShowError = True
    End With
    Worksheets("Sheet1").Activate
End Sub
