' Request: Split "City, State" text in column A into two columns with TextToColumns.
' Category: text
' Workbook: new
' Check: V("Sheet1","A1") = "Seattle"
' Check: V("Sheet1","B1") = "WA"
' Check: V("Sheet1","B3") = "MA"
Sub Main()
    Range("A1").Value = "Seattle,WA"
    Range("A2").Value = "Austin,TX"
    Range("A3").Value = "Boston,MA"
    Range("A1:A3").TextToColumns Destination:=Range("A1"), DataType:=xlDelimited, Comma:=True
End Sub
