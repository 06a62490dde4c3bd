' Request: Put the list Apples, 12, Pears, 7 down column A of a new sheet, starting at A1.
' Category: arrays
' Workbook: new
' Check: V("Sheet1","A1") = "Apples"
' Check: V("Sheet1","A2") = 12
' Check: V("Sheet1","A3") = "Pears"
' Check: V("Sheet1","A4") = 7
Sub Main()
    Dim items As Variant
    items = Array("Apples", 12, "Pears", 7)
    ActiveSheet.Range("A1").Resize(UBound(items) + 1, 1).Value = Application.Transpose(items)
End Sub
