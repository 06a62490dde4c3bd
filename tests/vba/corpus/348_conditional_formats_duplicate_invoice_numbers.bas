' Request: Highlight invoice numbers that appear more than once.
' Category: conditional formats
' Workbook: vba_invoices.xlsx
' Check: PartHas("xl/worksheets/sheet1.xml", "type=""duplicateValues""")
' Check: PartHas("xl/worksheets/sheet1.xml", "sqref=""A2:A19""")
' Check: Not PartHas("xl/worksheets/sheet1.xml", "type=""uniqueValues""")
Sub Main()
    Dim uv As UniqueValues
    Range("A2:A19").FormatConditions.Delete
    Set uv = Range("A2:A19").FormatConditions.AddUniqueValues
    uv.DupeUnique = xlDuplicate
    uv.Interior.Color = RGB(255, 199, 206)
    uv.Font.Color = RGB(156, 0, 6)
End Sub
