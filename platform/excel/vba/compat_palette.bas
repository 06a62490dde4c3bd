Option VBASupport 1
Option ClassModule
' Excel's 56-colour palette (ColorIndex 1 to 56), as VBA colours, and the
' change between VBA's colours and the engine's.

Public Function Color(index) As Long
    Dim palette
    palette = Array(0, 16777215, 255, 65280, 16711680, 65535, 16711935, 16776960, _
        128, 32768, 8388608, 32896, 8388736, 8421376, 12632256, 8421504, _
        16751001, 6697881, 13434879, 16777164, 6684774, 8421631, 13395456, 16764108, _
        8388608, 16711935, 65535, 16776960, 8388736, 128, 8421376, 16711680, _
        16763904, 16777164, 13434828, 10092543, 16764057, 13408767, 16751052, 10079487, _
        16737843, 13421619, 52377, 52479, 39423, 26367, 10053222, 9868950, _
        6697728, 6723891, 13056, 13107, 13209, 6697881, 10040115, 3355443)
    If index < 1 Or index > 56 Then Err.Raise 9, , "ColorIndex " & index & " is not in Excel's palette"
    Color = palette(index - 1)
End Function

' VBA colours are red + 256 green + 65536 blue, the engine's RGB: red and blue
' change places, either way. Only the low 24 bits are a colour, as Excel reads
' the negative ones the macro recorder writes (-16383844 is 9C0006).
Public Function Swapped(color) As Long
    Dim c As Long
    c = CLng(color) And 16777215
    Swapped = (c And 255) * 65536 + (c \ 256 And 255) * 256 + (c \ 65536)
End Function

' The ColorIndex of the palette's colour nearest to a VBA colour, as Excel
' reads a colour outside its palette; the first of equals.
Public Function Nearest(color) As Long
    Dim i As Long, c As Long, d As Double, best As Double, r As Long, g As Long, b As Long
    r = color And 255: g = color \ 256 And 255: b = color \ 65536 And 255
    best = -1
    For i = 1 To 56
        c = Me.Color(i)
        d = ((c And 255) - r) ^ 2 + ((c \ 256 And 255) - g) ^ 2 + ((c \ 65536 And 255) - b) ^ 2
        If best < 0 Or d < best Then
            best = d
            Nearest = i
        End If
    Next i
End Function
