' Per-call costs on the engine: each P_ function times one operation 4,000
' times on the sheet the dictionary run filled (A: region text, B: number,
' D1:E7 the totals by region) and returns the milliseconds. Run through
' Application.Run, so the rewriter's substitutions apply as in a real macro:
' "Engine" reads and writes use the default member (no error check of ours),
' the others go through .Value.
Function P_EmptyLoop()
    Dim t As Long, i As Long
    t = GetSystemTicks()
    For i = 2 To 4001
    Next i
    P_EmptyLoop = GetSystemTicks() - t
End Function
Function P_EngineRead()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Cells(i, 2)
    Next i
    P_EngineRead = GetSystemTicks() - t
End Function
Function P_EngineWrite()
    Dim t As Long, i As Long
    t = GetSystemTicks()
    For i = 2 To 4001
        Cells(i, 3) = i
    Next i
    P_EngineWrite = GetSystemTicks() - t
End Function
Function P_ReadNumber()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Cells(i, 2).Value
    Next i
    P_ReadNumber = GetSystemTicks() - t
End Function
Function P_ReadText()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Cells(i, 1).Value
    Next i
    P_ReadText = GetSystemTicks() - t
End Function
Function P_ReadQualified()
    Dim t As Long, i As Long, x, ws As Object
    Set ws = ActiveSheet
    t = GetSystemTicks()
    For i = 2 To 4001
        x = ws.Cells(i, 2).Value
    Next i
    P_ReadQualified = GetSystemTicks() - t
End Function
Function P_ReadRange()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Range("B" & i).Value
    Next i
    P_ReadRange = GetSystemTicks() - t
End Function
Function P_WriteNumber()
    Dim t As Long, i As Long
    t = GetSystemTicks()
    For i = 2 To 4001
        Cells(i, 3).Value = i
    Next i
    P_WriteNumber = GetSystemTicks() - t
End Function
Function P_WriteText()
    Dim t As Long, i As Long
    t = GetSystemTicks()
    For i = 2 To 4001
        Cells(i, 3).Value = "High"
    Next i
    P_WriteText = GetSystemTicks() - t
End Function
Function P_LastRow()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Cells(Rows.Count, 1).End(xlUp).Row
    Next i
    P_LastRow = GetSystemTicks() - t
End Function
Function P_Lookup()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = Application.VLookup(Cells(i, 1).Value, Range("D1:E7"), 2, False)
    Next i
    P_Lookup = GetSystemTicks() - t
End Function
Function P_RowSum()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = WorksheetFunction.Sum(Range(Cells(i, 2), Cells(i, 3)))
    Next i
    P_RowSum = GetSystemTicks() - t
End Function
Function P_MaxOfValues()
    Dim t As Long, i As Long, x
    t = GetSystemTicks()
    For i = 2 To 4001
        x = WorksheetFunction.Max(x, Cells(i, 2).Value)
    Next i
    P_MaxOfValues = GetSystemTicks() - t
End Function
Function P_DictItem()
    Dim t As Long, i As Long, x, d
    Set d = CreateObject("Scripting.Dictionary")
    d("North") = 1
    t = GetSystemTicks()
    For i = 2 To 4001
        x = d("North")
    Next i
    P_DictItem = GetSystemTicks() - t
End Function
Function P_DictExists()
    Dim t As Long, i As Long, x, d
    Set d = CreateObject("Scripting.Dictionary")
    d("North") = 1
    t = GetSystemTicks()
    For i = 2 To 4001
        x = d.Exists("North")
    Next i
    P_DictExists = GetSystemTicks() - t
End Function
Function P_DictAddTo()
    Dim t As Long, i As Long, d, k As String
    Set d = CreateObject("Scripting.Dictionary")
    k = "North"
    t = GetSystemTicks()
    For i = 2 To 4001
        d(k) = d(k) + i
    Next i
    P_DictAddTo = GetSystemTicks() - t
End Function
Function P_DictNewKeys()
    Dim t As Long, i As Long, d
    Set d = CreateObject("Scripting.Dictionary")
    t = GetSystemTicks()
    For i = 2 To 4001
        d(i) = i
    Next i
    P_DictNewKeys = GetSystemTicks() - t
End Function
