' Request: Write a header row with Array() into a new sheet.
' Category: arrays
' Workbook: new
' Check: V("Sheet1","A1") = "ID"
' Check: V("Sheet1","D1") = "Date"
' Check: Bold("Sheet1","C1")
Sub Main()
    Range("A1:D1").Value = Array("ID", "Name", "Amount", "Date")
    Range("A1:D1").Font.Bold = True
End Sub
