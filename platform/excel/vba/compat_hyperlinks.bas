Option VBASupport 1
Option ClassModule
' Worksheet.Hyperlinks, Range.Hyperlinks and their items over the engine's
' links: a cell's URL text field. The engine's own collection read no item,
' iterated none, deleted none and counted none of the file links a macro
' added. A collection knows its cells' ranges (Init); an item, its cell
' (InitLink). The items come in the order of the sheet's rows, as Excel's.

Private mAreas
Private mCell

Public Sub Init(areas)
    mAreas = areas
End Sub

Public Sub InitLink(cell)
    mCell = cell
End Sub

' ---- the collection ---------------------------------------------------------

Public Property Get Count() As Long
    Count = UBound(LinkCells()) + 1
End Property

' Hyperlinks(i), as the rewritten code calls it.
Public Function Item(index) As Object
    Dim cells, one As Object
    cells = LinkCells()
    If index < 1 Or index > UBound(cells) + 1 Then Err.Raise 9, , "Hyperlinks(" & index & ") does not exist: there are " & (UBound(cells) + 1)
    Set one = New XlCHyperlinks
    one.InitLink cells(index - 1)
    Set Item = one
End Function

' For Each over the collection, as the rewritten code iterates it.
Public Function Items()
    Dim cells, result(), i As Long, one As Object
    cells = LinkCells()
    If UBound(cells) < 0 Then
        Items = Array()
        Exit Function
    End If
    ReDim result(UBound(cells))
    For i = 0 To UBound(cells)
        Set one = New XlCHyperlinks
        one.InitLink cells(i)
        Set result(i) = one
    Next i
    Items = result
End Function

' Removes the links of the collection or of the item; the cells keep their text.
Public Sub Delete()
    Dim cell
    If IsEmpty(mCell) Then
        For Each cell In LinkCells()
            SetTip cell, ""
            cell.setString(cell.getString())
        Next cell
    Else
        SetTip mCell, ""
        mCell.setString(mCell.getString())
    End If
End Sub

' The cells of the areas that hold a link, by row and then column.
Private Function LinkCells()
    Dim found(), n As Long, area, all, cell, i As Long, j As Long, held
    If Not IsEmpty(mCell) Then Err.Raise 438, , "This member belongs to the Hyperlinks collection"
    found = Array()
    For Each area In mAreas
        all = area.queryContentCells(com.sun.star.sheet.CellFlags.STRING).getCells().createEnumeration()
        Do While all.hasMoreElements()
            cell = all.nextElement()
            If cell.getTextFields().getCount() > 0 Then
                ReDim Preserve found(n)
                found(n) = cell
                n = n + 1
            End If
        Loop
    Next area
    For i = 1 To n - 1
        held = found(i)
        j = i - 1
        Do While j >= 0
            If Not Before(held, found(j)) Then Exit Do
            found(j + 1) = found(j)
            j = j - 1
        Loop
        found(j + 1) = held
    Next i
    LinkCells = found
End Function

Private Function Before(a, b) As Boolean
    Dim x, y
    x = a.getCellAddress()
    y = b.getCellAddress()
    Before = x.Row < y.Row Or (x.Row = y.Row And x.Column < y.Column)
End Function

' ---- one link ----------------------------------------------------------------

Private Function Link()
    If IsEmpty(mCell) Then Err.Raise 438, , "This member belongs to a Hyperlink; use Hyperlinks(i)"
    Link = mCell.getTextFields().createEnumeration().nextElement()
End Function

' The address without its place: a web address as it is, a file's path as the
' macro gave it (relative to the workbook's folder, or absolute); empty for a
' place in the workbook.
Public Property Get Address() As String
    Dim url As String, path As String, folder As String
    url = Link().URL
    If InStr(url, "#") > 0 Then url = Left(url, InStr(url, "#") - 1)
    If LCase(Left(url, 5)) <> "file:" Then
        Address = url
        Exit Property
    End If
    path = ConvertFromURL(url)
    folder = ThisComponent.getURL()
    If folder <> "" Then
        folder = ConvertFromURL(Left(folder, InStrRev(folder, "/")))
        If Left(path, Len(folder)) = folder Then
            Address = Replace(Mid(path, Len(folder) + 1), "/", "\")
            Exit Property
        End If
    End If
    If Left(path, 1) = "/" And Mid(path, 3, 1) = ":" Then path = Replace(Mid(path, 2), "/", "\")
    Address = path
End Property

' The place after "#": in the workbook as Excel writes it ("Sheet2!A1",
' "'Q1 Sales'!B2"; the engine's "Sheet2.A1").
Public Property Get SubAddress() As String
    Dim url As String, place As String, dot As Long, sheet As String
    ' Set first: on the engine an object keeps its procedures' last results.
    SubAddress = ""
    url = Link().URL
    If InStr(url, "#") = 0 Then Exit Property
    place = Mid(url, InStr(url, "#") + 1)
    dot = InStrRev(place, ".")
    If Left(url, 1) = "#" And InStr(place, "!") = 0 And dot > 0 Then
        sheet = Left(place, dot - 1)
        If sheet Like "*[!A-Za-z0-9_]*" Then sheet = "'" & Replace(sheet, "'", "''") & "'"
        place = sheet & "!" & Mid(place, dot + 1)
    End If
    SubAddress = place
End Property

Public Property Get TextToDisplay() As String
    TextToDisplay = Link().Representation
End Property

Public Property Let TextToDisplay(value)
    Dim field
    field = Link()
    field.Representation = CStr(value)
End Property

' The screen tip, noted for the saved file (the engine's links have none).
Public Property Get ScreenTip() As String
    Dim props, key As String, noted As String, split As Long
    ' Set first: on the engine an object keeps its procedures' last results.
    ScreenTip = ""
    If IsEmpty(mCell) Then Err.Raise 438, , "ScreenTip belongs to a Hyperlink; use Hyperlinks(i).ScreenTip"
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = TipKey(mCell)
    If Not props.getPropertySetInfo().hasPropertyByName(key) Then Exit Property
    ' The tip of this link, not of one that stood in the cell before it.
    noted = props.getPropertyValue(key)
    split = InStr(noted, Chr(10))
    If split > 0 And Left(noted, split - 1) = mCell.getString() Then ScreenTip = Mid(noted, split + 1)
End Property

Public Property Let ScreenTip(value)
    If IsEmpty(mCell) Then Err.Raise 438, , "ScreenTip belongs to a Hyperlink; use Hyperlinks(i).ScreenTip"
    SetTip mCell, CStr(value)
End Property

Private Function TipKey(cell) As String
    Dim where, sheet As String
    where = cell.getCellAddress()
    sheet = ThisComponent.Sheets.getByIndex(where.Sheet).getName()
    TipKey = "OrvLinkTip:" & sheet & "!" & Replace(Worksheets(sheet).Cells(where.Row + 1, where.Column + 1).Address, "$", "")
End Function

' The tip of the link in `cell`, after the text the link shows (a save writes
' the tip only where the cell still shows that text); "" takes it away.
Private Sub SetTip(cell, tip As String)
    Dim props, key As String
    Set props = ThisComponent.getDocumentProperties().getUserDefinedProperties()
    key = TipKey(cell)
    If props.getPropertySetInfo().hasPropertyByName(key) Then props.removeProperty(key)
    ' 128: a property that may be removed again
    If tip <> "" Then props.addProperty(key, 128, cell.getString() & Chr(10) & tip)
End Sub

' The cell of the link.
Public Property Get Range() As Object
    Dim where
    If IsEmpty(mCell) Then Err.Raise 438, , "Range belongs to a Hyperlink; use Hyperlinks(i).Range"
    where = mCell.getCellAddress()
    Set Range = Worksheets(ThisComponent.Sheets.getByIndex(where.Sheet).getName()).Cells(where.Row + 1, where.Column + 1)
End Property
