' Request: Clean up the names in A1:A4: trim spaces and use proper case.
' Category: text
' Workbook: new
' Check: V("Sheet1","A1") = "Ann Lee"
' Check: V("Sheet1","A2") = "Bob Stone"
' Check: V("Sheet1","A3") = "Cara Diaz"
' Check: V("Sheet1","A4") = "Dan O'Neil"
Sub Main()
    Dim c As Range
    Range("A1:A4").Value = Application.Transpose(Array("  ann lee", "BOB STONE  ", " cara   diaz", "dan o'neil"))
    For Each c In Range("A1:A4")
        c.Value = Application.WorksheetFunction.Proper(Application.WorksheetFunction.Trim(c.Value))
    Next c
End Sub
