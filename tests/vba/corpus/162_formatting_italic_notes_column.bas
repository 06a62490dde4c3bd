' Request: Add a Note column E saying "check" for orders over 600 rolls, in italic grey.
' Category: formatting
' Workbook: vba_pricing.xlsx
' Check: V("Sheet1","E1") = "Note"
' Check: IsEmpty(V("Sheet1","E2"))
' Check: IsEmpty(V("Sheet1","E3"))
' Check: IsEmpty(V("Sheet1","E4"))
' Check: IsEmpty(V("Sheet1","E5"))
' Check: IsEmpty(V("Sheet1","E6"))
' Check: IsEmpty(V("Sheet1","E7"))
' Check: IsEmpty(V("Sheet1","E8"))
' Check: IsEmpty(V("Sheet1","E9"))
' Check: IsEmpty(V("Sheet1","E10"))
' Check: IsEmpty(V("Sheet1","E11"))
' Check: V("Sheet1","E12") = "check"
' Check: IsEmpty(V("Sheet1","E13"))
' Check: IsEmpty(V("Sheet1","E14"))
' Check: IsEmpty(V("Sheet1","E15"))
' Check: V("Sheet1","E16") = "check"
' Check: IsEmpty(V("Sheet1","E17"))
' Check: V("Sheet1","E18") = "check"
' Check: IsEmpty(V("Sheet1","E19"))
' Check: IsEmpty(V("Sheet1","E20"))
' Check: IsEmpty(V("Sheet1","E21"))
' Check: IsEmpty(V("Sheet1","E22"))
' Check: V("Sheet1","E23") = "check"
' Check: IsEmpty(V("Sheet1","E24"))
' Check: IsEmpty(V("Sheet1","E25"))
' Check: IsEmpty(V("Sheet1","E26"))
' Check: Italic("Sheet1","E12")
' Check: FontColor("Sheet1","E12") = 8421504
Sub Main()
    Dim i As Long
    Range("E1").Value = "Note"
    For i = 2 To 26
        If Cells(i, 2).Value > 600 Then
            With Cells(i, 5)
                .Value = "check"
                .Font.Italic = True
                .Font.Color = RGB(128, 128, 128)
            End With
        End If
    Next i
End Sub
