' Request: Add the month name and year of each expense date in columns G and H.
' Category: dates
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","G2") = "December"
' Check: V("Sheet1","H2") = 2019
' Check: V("Sheet1","G24") = "January"
' Check: V("Sheet1","H24") = 2020
Sub Main()
    Dim i As Long
    Range("G1").Value = "Month"
    Range("H1").Value = "Year"
    For i = 2 To 24
        Cells(i, 7).Value = Format(Cells(i, 1).Value, "mmmm")
        Cells(i, 8).Value = Year(Cells(i, 1).Value)
    Next i
End Sub
