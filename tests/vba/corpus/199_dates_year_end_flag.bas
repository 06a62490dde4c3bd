' Request: Mark expenses from 2019 with "2019" and the rest with "2020" in column G, using YEAR formulas.
' Category: dates
' Workbook: vba_expenses.xlsx
' Check: V("Sheet1","G2") = 2019
' Check: V("Sheet1","G3") = 2019
' Check: V("Sheet1","G4") = 2019
' Check: V("Sheet1","G5") = 2019
' Check: V("Sheet1","G6") = 2019
' Check: V("Sheet1","G7") = 2019
' Check: V("Sheet1","G8") = 2019
' Check: V("Sheet1","G9") = 2019
' Check: V("Sheet1","G10") = 2019
' Check: V("Sheet1","G11") = 2020
' Check: V("Sheet1","G12") = 2020
' Check: V("Sheet1","G13") = 2020
' Check: V("Sheet1","G14") = 2020
' Check: V("Sheet1","G15") = 2020
' Check: V("Sheet1","G16") = 2020
' Check: V("Sheet1","G17") = 2020
' Check: V("Sheet1","G18") = 2020
' Check: V("Sheet1","G19") = 2020
' Check: V("Sheet1","G20") = 2020
' Check: V("Sheet1","G21") = 2020
' Check: V("Sheet1","G22") = 2020
' Check: V("Sheet1","G23") = 2020
' Check: V("Sheet1","G24") = 2020
' Check: HasFormula("Sheet1","G2")
Sub Main()
    Range("G2:G24").Formula = "=YEAR(A2)"
    Range("G2:G24").NumberFormat = "0"
End Sub
