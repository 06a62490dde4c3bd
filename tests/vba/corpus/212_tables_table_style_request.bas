' Request: Format the rep list as a table with a medium blue style.
' Category: tables
' Workbook: vba_salesrep.xlsx
' Check: ThisComponent.DatabaseRanges.getCount() >= 1
Sub Main()
    Dim lo As ListObject
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range("A1").CurrentRegion, , xlYes)
    lo.Name = "Reps"
    lo.TableStyle = "TableStyleMedium9"
End Sub
