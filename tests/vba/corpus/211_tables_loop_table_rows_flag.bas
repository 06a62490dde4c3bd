' Request: Make the shipping list a table and flag in a new column "Far" the customers whose Seattle cost is over 1400.
' Category: tables
' Workbook: vba_shipping.xlsx
' Check: V("Sheet1","F1") = "Far"
' Check: V("Sheet1","F2") = "Yes"
' Check: V("Sheet1","F3") = "Yes"
' Check: V("Sheet1","F4") = "Yes"
' Check: V("Sheet1","F5") = "Yes"
' Check: V("Sheet1","F6") = "Yes"
' Check: V("Sheet1","F7") = "No"
' Check: V("Sheet1","F8") = "No"
' Check: V("Sheet1","F9") = "No"
' Check: V("Sheet1","F10") = "No"
' Check: V("Sheet1","F11") = "No"
' Check: V("Sheet1","F12") = "No"
' Check: V("Sheet1","F13") = "No"
' Check: V("Sheet1","F14") = "No"
' Check: V("Sheet1","F15") = "No"
' Check: V("Sheet1","F16") = "No"
' Check: V("Sheet1","F17") = "No"
' Check: V("Sheet1","F18") = "No"
' Check: V("Sheet1","F19") = "No"
Sub Main()
    Dim lo As ListObject, r As ListRow, farCol As ListColumn
    Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, ActiveSheet.Range("A1:E19"), , xlYes)
    Set farCol = lo.ListColumns.Add
    farCol.Name = "Far"
    For Each r In lo.ListRows
        If r.Range.Cells(1, 2).Value > 1400 Then
            r.Range.Cells(1, 6).Value = "Yes"
        Else
            r.Range.Cells(1, 6).Value = "No"
        End If
    Next r
End Sub
