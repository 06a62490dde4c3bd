Option VBASupport 1
Option ClassModule
' VBScript.RegExp for the engine, which has none: the pattern is searched by
' the engine's regular expressions (ICU's, whose syntax holds VBScript's), with
' the case and line flags written into the pattern as inline options. Global
' is a word of the engine's Basic, so macros' .Global reads and sets GlobalMatch.

Public Pattern As String
Public GlobalMatch As Boolean
Public IgnoreCase As Boolean
Public MultiLine As Boolean

Private mSearch As Object
Private mSearched As String
Private mSheets As Object

' The sheets' functions, whose REGEX replaces all matches in one call.
Private Function Sheets() As Object
    If mSheets Is Nothing Then Set mSheets = createUnoService("com.sun.star.sheet.FunctionAccess")
    Set Sheets = mSheets
End Function

' The pattern with the case and line flags as inline options.
Private Function Flagged() As String
    Flagged = IIf(IgnoreCase, "(?i)", "(?-i)") & IIf(MultiLine, "(?m)", "(?-m)") & Pattern
End Function

' The engine's search for the pattern as it stands, made again when it changed.
' The search finds nothing for a broken pattern, so the pattern is first tried
' by the sheets' REGEX, which refuses one: error 5017, as VBScript's.
Private Function Searcher() As Object
    Dim options As New com.sun.star.util.SearchOptions2, wanted As String
    wanted = Flagged()
    If mSearch Is Nothing Or wanted <> mSearched Then
        On Error GoTo Broken
        Sheets().callFunction("REGEX", Array("", wanted))
        On Error GoTo 0
        options.AlgorithmType2 = com.sun.star.util.SearchAlgorithms2.REGEXP
        options.searchString = wanted
        options.transliterateFlags = 0
        Set mSearch = createUnoService("com.sun.star.util.TextSearch2")
        mSearch.setOptions2(options)
        mSearched = wanted
    End If
    Set Searcher = mSearch
    Exit Function
Broken:
    Err.Raise 5017, , "Syntax error in regular expression: " & Pattern
End Function

' The matches in text: all of them, or the first where GlobalMatch is False.
' An empty match moves the search on by one character, as VBScript's does.
Private Function Found(ByVal text As String) As Object
    Dim engine As Object, result, at As Long, list(), count As Long, match As Object, i As Long, groups()
    Dim matches As Object
    Set engine = Searcher()
    at = 0
    Do While at <= Len(text)
        result = engine.searchForward(text, at, Len(text))
        If result.subRegExpressions = 0 Then Exit Do
        groups = Array()
        If result.subRegExpressions > 1 Then ReDim groups(0 To result.subRegExpressions - 2)
        For i = 1 To result.subRegExpressions - 1
            If result.startOffset(i) >= 0 Then groups(i - 1) = Mid(text, result.startOffset(i) + 1, result.endOffset(i) - result.startOffset(i))
        Next i
        Set match = New XlCMatch
        match.Init Mid(text, result.startOffset(0) + 1, result.endOffset(0) - result.startOffset(0)), result.startOffset(0), groups
        If count = 0 Then
            ReDim list(0 To 7)
        ElseIf count > UBound(list) Then
            ReDim Preserve list(0 To 2 * count - 1)
        End If
        Set list(count) = match
        count = count + 1
        If Not GlobalMatch Then Exit Do
        at = result.endOffset(0)
        If result.endOffset(0) = result.startOffset(0) Then at = at + 1
    Loop
    If count > 0 Then
        ReDim Preserve list(0 To count - 1)
    Else
        list = Array()
    End If
    Set matches = New XlCMatches
    matches.Init list
    Set Found = matches
End Function

Public Function Test(ByVal text As String) As Boolean
    Dim result
    result = Searcher().searchForward(text, 0, Len(text))
    Test = result.subRegExpressions > 0
End Function

Public Function Execute(ByVal text As String) As Object
    Set Execute = Found(text)
End Function

' Replace(text, replacement): $1 to $99 are the groups, $& the match, $` and
' $' the text before and after it, $$ a dollar. The sheets' REGEX replaces in
' one call (a call per match costs much on the engine), given the replacement
' in its own spelling; the texts before and after a match it has no word for.
Public Function Replace(ByVal text As String, ByVal replacement As String) As String
    Dim matches As Object, match As Object, out As String, done As Long, i As Long
    Call Searcher()
    If InStr(replacement, "$`") = 0 And InStr(replacement, "$'") = 0 Then
        Replace = Sheets().callFunction("REGEX", Array(text, Flagged(), IcuReplacement(replacement), IIf(GlobalMatch, "g", 1)))
        Exit Function
    End If
    Set matches = Found(text)
    For i = 0 To matches.Count - 1
        Set match = matches.Item(i)
        out = out & Mid(text, done + 1, match.FirstIndex - done) & Expanded(replacement, match, text)
        done = match.FirstIndex + match.Length
    Next i
    Replace = out & Mid(text, done + 1)
End Function

' VBScript's replacement in ICU's spelling: groups as they are, the match $0,
' dollars and backslashes escaped.
Private Function IcuReplacement(replacement As String) As String
    Dim i As Long, c As String, out As String
    i = 1
    Do While i <= Len(replacement)
        c = Mid(replacement, i, 1)
        If c = "\" Then
            out = out & "\\"
        ElseIf c = "$" Then
            c = Mid(replacement, i + 1, 1)
            If c Like "[0-9]" Then
                out = out & "$"
            ElseIf c = "&" Then
                out = out & "$0"
                i = i + 1
            ElseIf c = "$" Then
                out = out & "\$"
                i = i + 1
            Else
                out = out & "\$"
            End If
        Else
            out = out & c
        End If
        i = i + 1
    Loop
    IcuReplacement = out
End Function

Private Function Expanded(replacement As String, match As Object, text As String) As String
    Dim i As Long, c As String, n As Long, out As String, groups As Long
    groups = match.SubMatches.Count
    i = 1
    Do While i <= Len(replacement)
        c = Mid(replacement, i, 1)
        If c = "$" And i < Len(replacement) Then
            c = Mid(replacement, i + 1, 1)
            n = 0
            If c Like "[0-9]" Then
                n = CLng(c)
                If i + 2 <= Len(replacement) Then
                    If Mid(replacement, i + 2, 1) Like "[0-9]" And CLng(Mid(replacement, i + 1, 2)) <= groups Then n = CLng(Mid(replacement, i + 1, 2))
                End If
            End If
            If n >= 1 And n <= groups Then
                out = out & match.SubMatches(n - 1)
                i = i + 1 + Len(CStr(n))
            ElseIf c = "&" Then
                out = out & match.Value
                i = i + 2
            ElseIf c = "`" Then
                out = out & Left(text, match.FirstIndex)
                i = i + 2
            ElseIf c = "'" Then
                out = out & Mid(text, match.FirstIndex + match.Length + 1)
                i = i + 2
            ElseIf c = "$" Then
                out = out & "$"
                i = i + 2
            Else
                out = out & "$"
                i = i + 1
            End If
        Else
            out = out & c
            i = i + 1
        End If
    Loop
    Expanded = out
End Function
