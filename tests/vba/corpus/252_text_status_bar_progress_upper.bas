' Request: Convert all customer names to upper case and show progress in the status bar.
' Category: text
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","A2") = "CHANDLER"
' Check: V("Sheet1","A3") = "GLENDALE"
' Check: V("Sheet1","A4") = "MESA"
' Check: V("Sheet1","A5") = "SCOTTSDALE"
' Check: V("Sheet1","A6") = "LITTLE ROCK"
' Check: V("Sheet1","A7") = "ANTIOCH"
' Check: V("Sheet1","A8") = "BERKELEY"
' Check: V("Sheet1","A9") = "CHULA VISTA"
' Check: V("Sheet1","A10") = "CONCORD"
' Check: V("Sheet1","A11") = "DALY CITY"
' Check: V("Sheet1","A12") = "FAIRFIELD"
' Check: V("Sheet1","A13") = "HAYWARD"
' Check: V("Sheet1","A14") = "HUNTINGTON BEACH"
' Check: V("Sheet1","A15") = "LONG BEACH"
' Check: V("Sheet1","A16") = "MODESTO"
' Check: V("Sheet1","A17") = "SANTA CLARA"
' Check: V("Sheet1","A18") = "SUNNYVALE"
' Check: V("Sheet1","A19") = "THOUSAND OAKS"
Sub Main()
    Dim r As Long
    For r = 2 To 19
        Application.StatusBar = "Processing row " & r
        Cells(r, 1).Value = UCase(Cells(r, 1).Value)
    Next r
    Application.StatusBar = False
End Sub
