' Request: Put the week names across row 14 starting at B14, with the sales under them.
' Category: copy/paste
' Workbook: vba_weekly.xlsx
' Check: V("Sheet1","B14") = "Week 1"
' Check: V("Sheet1","C14") = "Week 2"
' Check: V("Sheet1","D14") = "Week 3"
' Check: V("Sheet1","E14") = "Week 4"
' Check: V("Sheet1","F14") = "Week 5"
' Check: V("Sheet1","G14") = "Week 6"
' Check: V("Sheet1","H14") = "Week 7"
' Check: V("Sheet1","I14") = "Week 8"
' Check: V("Sheet1","J14") = "Week 9"
' Check: V("Sheet1","K14") = "Week 10"
' Check: V("Sheet1","B15") = 92808
' Check: V("Sheet1","C15") = 103740
' Check: V("Sheet1","D15") = 92828
' Check: V("Sheet1","E15") = 56032
' Check: V("Sheet1","F15") = 83685
' Check: V("Sheet1","G15") = 89271
' Check: V("Sheet1","H15") = 120530
' Check: V("Sheet1","I15") = 81764
' Check: V("Sheet1","J15") = 101728
' Check: V("Sheet1","K15") = 79359
Sub Main()
    Range("B14:K14").Value = Application.Transpose(Range("A2:A11").Value)
    Range("B15:K15").Value = Application.Transpose(Range("B2:B11").Value)
End Sub
