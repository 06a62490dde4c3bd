' Request: Next to each of the first three reps add a link to their data file, and a link to the company site in A13.
' Category: hyperlinks
' Workbook: SalesRep.xlsx
' Check: V("Sheet1","H2") = "Ivelisse Peel.dat"
' Check: PartHas("xl/worksheets/_rels/sheet1.xml.rels", "Target=""Ivelisse%20Peel.dat""") Or PartHas("xl/worksheets/_rels/sheet1.xml.rels", "Target=""Ivelisse Peel.dat""")
' Check: PartHas("xl/worksheets/_rels/sheet1.xml.rels", "https://www.example.com/")
' Check: V("Sheet1","A13") = "Company site"
' Check: V("Sheet1","H5") = 4
Sub Main()
    Dim r As Long
    For r = 2 To 4
        ActiveSheet.Hyperlinks.Add Anchor:=Cells(r, 8), Address:=Cells(r, 1).Value & ".dat", TextToDisplay:=Cells(r, 1).Value & ".dat"
    Next r
    ActiveSheet.Hyperlinks.Add Anchor:=Range("A13"), Address:="https://www.example.com/", TextToDisplay:="Company site"
    Range("H5").Value = CStr(ActiveSheet.Hyperlinks.Count)
End Sub
