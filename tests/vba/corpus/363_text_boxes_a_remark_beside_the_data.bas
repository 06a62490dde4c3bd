' Request: Add a text box beside the data saying that sales peaked in week 7.
' Category: text
' Workbook: vba_weekly.xlsx
' Check: Sh("Sheet1").getDrawPage().getCount() = 1
' Check: PartHas("xl/drawings/drawing1.xml", "Sales peaked in Week 7")
' Check: PartHas("xl/drawings/drawing1.xml", "txBox=""1""")
Sub Main()
    Dim s As Shape
    Set s = ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 300, 20, 150, 40)
    s.TextFrame.Characters.Text = "Sales peaked in Week 7"
    s.Name = "Remark"
End Sub
