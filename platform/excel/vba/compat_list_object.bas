Option VBASupport 1
Option ClassModule
' ListObject (a table) for the engine, which has none: one of the document's
' database ranges, with its header and totals row.

Private mName As String
Private mSheet As String

' The class's name, which TypeName does not give (it reads "Object").
Public Property Get XlCClass() As String
    XlCClass = "XlCListObject"
End Property

Public Sub Init(sheetName As String, name As String)
    mSheet = sheetName
    mName = name
End Sub

Private Function Database()
    Database = ThisComponent.DatabaseRanges.getByName(mName)
End Function

' The table's cells as the engine's range address (0-based, header and totals row included).
Public Function Area()
    Area = Database().getDataArea()
End Function

Public Property Get SheetName() As String
    SheetName = mSheet
End Property

Public Property Get Parent() As Object
    Set Parent = Worksheets(mSheet)
End Property

' Rows or cells of the sheet by 1-based positions.
Public Function Block(firstRow As Long, firstColumn As Long, lastRow As Long, lastColumn As Long) As Object
    Dim sheet
    Set sheet = Worksheets(mSheet)
    Set Block = sheet.Range(sheet.Cells(firstRow, firstColumn), sheet.Cells(lastRow, lastColumn))
End Function

Public Property Get Name() As String
    Name = mName
End Property

Public Property Let Name(value As String)
    Dim element As String
    ' The recorder names a new table by the name it has already ("Table1").
    If value = mName Then Exit Property
    If Not IsTableName(value) Then Err.Raise 1004, , "ListObject.Name: '" & value & "' is not a valid table name (Excel's names begin with a letter or an underscore, hold no spaces and are no cell's reference, such as ""T1"")"
    If ThisComponent.DatabaseRanges.hasByName(value) Then Err.Raise 1004, , "ListObject.Name: a table named '" & value & "' already exists"
    element = StyleElement()
    Database().setName(value)
    FollowRename mName, value
    SetStyleElement mName, ""
    MoveCalculatedColumns mName, value
    RenameInOrder mName, value
    mName = value
    SetStyleElement mName, element
End Property

' The engine's formulas naming a renamed table keep its old name, which names
' nothing then (#VALUE!); Excel's follow the table. Each formula cell naming it
' is given the new name (an array formula's cells are left as they are).
Private Sub FollowRename(oldName As String, newName As String)
    Dim sheets, i As Long, ranges, j As Long, area, formulas, r As Long, c As Long, text As String
    sheets = ThisComponent.Sheets
    For i = 0 To sheets.getCount() - 1
        ranges = sheets.getByIndex(i).queryContentCells(com.sun.star.sheet.CellFlags.FORMULA)
        For j = 0 To ranges.getCount() - 1
            area = ranges.getByIndex(j)
            formulas = area.getFormulaArray()
            For r = LBound(formulas) To UBound(formulas)
                For c = LBound(formulas(r)) To UBound(formulas(r))
                    text = RenamedIn(formulas(r)(c), oldName, newName)
                    If text <> formulas(r)(c) Then
                        If area.getCellByPosition(c, r).getArrayFormula() = "" Then area.getCellByPosition(c, r).setFormula(text)
                    End If
                Next c
            Next r
        Next j
    Next i
End Sub

' `formula` with each reference to the table `oldName` naming `newName`: the
' name in any case, not within a longer name, a function's name, text in
' quotes or a column's brackets.
Private Function RenamedIn(formula, oldName As String, newName As String) As String
    Dim out As String, i As Long, n As Long, ch As String, quoted As Boolean, depth As Long
    RenamedIn = formula
    If InStr(1, formula, oldName, 1) = 0 Then Exit Function
    n = Len(oldName)
    i = 1
    Do While i <= Len(formula)
        ch = Mid(formula, i, 1)
        If Not quoted And depth = 0 And StrComp(Mid(formula, i, n), oldName, 1) = 0 And Not IsNamePart(Right(out, 1)) And Not IsNamePart(Mid(formula, i + n, 1)) And Mid(formula, i + n, 1) <> "(" Then
            out = out & newName
            i = i + n
        Else
            If ch = """" And depth = 0 Then quoted = Not quoted
            If Not quoted And ch = "[" Then depth = depth + 1
            If Not quoted And ch = "]" And depth > 0 Then depth = depth - 1
            out = out & ch
            i = i + 1
        End If
    Loop
    RenamedIn = out
End Function

Private Function IsNamePart(ch As String) As Boolean
    If ch <> "" Then IsNamePart = ch Like "[A-Za-z0-9_.\]" Or AscW(ch) > 127
End Function

' The sheet's tables in Excel's order ("OrvTableOrder:<sheet>") keep the
' renamed one in its place.
Private Sub RenameInOrder(oldName As String, newName As String)
    Dim order As String
    order = Chr(10) & NoteOf("OrvTableOrder:" & mSheet) & Chr(10)
    If order = Chr(10) & Chr(10) Then Exit Sub
    order = Replace(order, Chr(10) & oldName & Chr(10), Chr(10) & newName & Chr(10))
    SetNote "OrvTableOrder:" & mSheet, Mid(order, 2, Len(order) - 2)
End Sub

' A loaded table's calculated columns are noted by its name for the save; an
' empty note (none calculated) differs from none (a table of no file).
Private Sub MoveCalculatedColumns(oldName As String, newName As String)
    Dim columns As String, kept As Boolean
    kept = HasNote("OrvCalculatedColumns:" & oldName)
    columns = NoteOf("OrvCalculatedColumns:" & oldName)
    SetNote "OrvCalculatedColumns:" & oldName, ""
    SetNote "OrvCalculatedColumns:" & newName, ""
    If kept Then AddNote "OrvCalculatedColumns:" & newName, columns
End Sub

' The program's notes in the document (document properties, kept out of
' saved files): whether there is one, its text ("" for none), set ("" takes
' it away) and added.
Private Function HasNote(key As String) As Boolean
    HasNote = ThisComponent.getDocumentProperties().getUserDefinedProperties().getPropertySetInfo().hasPropertyByName(key)
End Function

Private Function NoteOf(key As String) As String
    If HasNote(key) Then NoteOf = ThisComponent.getDocumentProperties().getUserDefinedProperties().getPropertyValue(key)
End Function

Private Sub SetNote(key As String, value As String)
    If HasNote(key) Then ThisComponent.getDocumentProperties().getUserDefinedProperties().removeProperty(key)
    If value <> "" Then AddNote key, value
End Sub

Private Sub AddNote(key As String, value As String)
    ' 128: a property that may be removed again
    ThisComponent.getDocumentProperties().getUserDefinedProperties().addProperty(key, 128, value)
End Sub

' A name Excel gives a table: a letter, "_" or "\" first, then letters, digits,
' "_" and "."; no cell's reference in either style ("T1", "R2C3", "R").
' A range's engine address (0-based).
Private Function XlCRangeAddress(target As Object)
    XlCRangeAddress = ThisComponent.Sheets.getByName(target.Worksheet.Name).getCellRangeByName(Replace(target.Address, "$", "")).getRangeAddress()
End Function

Private Function IsTableName(value As String) As Boolean
    Dim i As Long, ch As String, letters As Long, upper As String, rest As String
    If Len(value) = 0 Or Len(value) > 255 Then Exit Function
    For i = 1 To Len(value)
        ch = Mid(value, i, 1)
        If Not (ch Like "[A-Za-z_\]" Or AscW(ch) > 127 Or (i > 1 And ch Like "[0-9.]")) Then Exit Function
    Next i
    upper = UCase(value)
    Do While letters < Len(upper)
        If Not (Mid(upper, letters + 1, 1) Like "[A-Z]") Then Exit Do
        letters = letters + 1
    Loop
    rest = Mid(upper, letters + 1)
    ' A1: up to three letters to column XFD, then a row's number.
    If letters >= 1 And letters <= 3 And IsDigits(rest) Then
        If letters < 3 Or Left(upper, 3) <= "XFD" Then
            If CDbl(rest) <= 1048576 Then Exit Function
        End If
    End If
    ' R1C1: R, C, Rn, Cn, RC, RnCn.
    If upper = "R" Or upper = "C" Or upper = "RC" Then Exit Function
    If (Left(upper, 1) = "R" Or Left(upper, 1) = "C") And IsDigits(Mid(upper, 2)) Then Exit Function
    If Left(upper, 1) = "R" And InStr(upper, "C") > 1 Then
        If (InStr(upper, "C") = 2 Or IsDigits(Mid(upper, 2, InStr(upper, "C") - 2))) And _
           (InStr(upper, "C") = Len(upper) Or IsDigits(Mid(upper, InStr(upper, "C") + 1))) Then Exit Function
    End If
    IsTableName = True
End Function

Private Function IsDigits(text As String) As Boolean
    IsDigits = Len(text) > 0 And Not (text Like "*[!0-9]*")
End Function

' Unlist: the table becomes a plain range; its cells keep their values and formats.
Public Sub Unlist()
    Dim db
    db = Database()
    db.AutoFilter = False
    SetStyleElement mName, ""
    ThisComponent.DatabaseRanges.removeByName(mName)
End Sub

' Delete: the table goes, and its cells' contents and formats with it.
Public Sub Delete()
    Dim a, cells As Object
    a = Area()
    Set cells = Block(a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1)
    Unlist
    cells.Clear
End Sub

Public Property Get Range() As Object
    Dim a
    a = Area()
    Set Range = Block(a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1)
End Property

Public Property Get HeaderRowRange() As Object
    Dim a
    a = Area()
    Set HeaderRowRange = Block(a.StartRow + 1, a.StartColumn + 1, a.StartRow + 1, a.EndColumn + 1)
End Property

' The rows between the header and the totals row (1-based).
Public Function FirstBodyRow() As Long
    FirstBodyRow = Area().StartRow + 2
End Function

Public Function LastBodyRow() As Long
    LastBodyRow = Area().EndRow + 1
    If HasTotals() Then LastBodyRow = LastBodyRow - 1
End Function

Public Property Get DataBodyRange() As Object
    Dim a
    a = Area()
    Set DataBodyRange = Block(FirstBodyRow(), a.StartColumn + 1, LastBodyRow(), a.EndColumn + 1)
End Property

Public Property Get TotalsRowRange() As Object
    Dim a
    a = Area()
    If Not HasTotals() Then
        Set TotalsRowRange = Nothing
    Else
        Set TotalsRowRange = Block(a.EndRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1)
    End If
End Property

' The engine has no table styles: the style is kept as a document property
' named by the table, which every save writes into the file as Excel's tableStyleInfo.
Private Function StyleKey(table As String) As String
    StyleKey = "OrvTableStyle:" & table
End Function

Private Function StyleElement() As String
    StyleElement = NoteOf(StyleKey(mName))
End Function

Private Sub SetStyleElement(table As String, element As String)
    SetNote StyleKey(table), element
End Sub

Private Function StyleName(element As String) As String
    Dim at As Long
    StyleName = ""
    at = InStr(element, "name=""")
    If at > 0 Then StyleName = Mid(element, at + 6, InStr(at + 6, element, """") - at - 6)
End Function

Public Property Get TableStyle()
    TableStyle = StyleName(StyleElement())
End Property

Public Property Let TableStyle(value)
    Dim style As String, element As String, old As String
    style = CStr(value)
    If InStr(style, """") > 0 Or InStr(style, "<") > 0 Or InStr(style, ">") > 0 Or InStr(style, "&") > 0 Then
        Err.Raise 1004, , "ListObject.TableStyle: """ & style & """ is not a table style"
    End If
    If style = "" Then
        SetStyleElement mName, ""
        Exit Property
    End If
    element = StyleElement()
    old = StyleName(element)
    If element = "" Or old = "" Then
        element = "<tableStyleInfo name=""" & style & """ showFirstColumn=""0"" showLastColumn=""0"" showRowStripes=""1"" showColumnStripes=""0""/>"
    Else
        ' The table keeps its stripe and column options.
        element = Replace(element, "name=""" & old & """", "name=""" & style & """")
    End If
    SetStyleElement mName, element
End Property

' The style's options, kept in its element: showRowStripes, showColumnStripes,
' showFirstColumn, showLastColumn.
Private Function StyleOption(optionName As String) As Boolean
    StyleOption = InStr(StyleElement(), optionName & "=""1""") > 0
End Function

Private Sub SetStyleOption(optionName As String, value)
    Dim element As String, at As Long, flag As String
    element = StyleElement()
    If element = "" Then element = "<tableStyleInfo showFirstColumn=""0"" showLastColumn=""0"" showRowStripes=""0"" showColumnStripes=""0""/>"
    flag = "0"
    If CBool(value) Then flag = "1"
    at = InStr(element, optionName & "=""")
    If at = 0 Then
        element = Replace(element, "/>", " " & optionName & "=""" & flag & """/>")
    Else
        element = Left(element, at + Len(optionName) + 1) & flag & Mid(element, at + Len(optionName) + 3)
    End If
    SetStyleElement mName, element
End Sub

Public Property Get ShowTableStyleRowStripes() As Boolean
    ShowTableStyleRowStripes = StyleOption("showRowStripes")
End Property

Public Property Let ShowTableStyleRowStripes(value)
    SetStyleOption "showRowStripes", value
End Property

Public Property Get ShowTableStyleColumnStripes() As Boolean
    ShowTableStyleColumnStripes = StyleOption("showColumnStripes")
End Property

Public Property Let ShowTableStyleColumnStripes(value)
    SetStyleOption "showColumnStripes", value
End Property

Public Property Get ShowTableStyleFirstColumn() As Boolean
    ShowTableStyleFirstColumn = StyleOption("showFirstColumn")
End Property

Public Property Let ShowTableStyleFirstColumn(value)
    SetStyleOption "showFirstColumn", value
End Property

Public Property Get ShowTableStyleLastColumn() As Boolean
    ShowTableStyleLastColumn = StyleOption("showLastColumn")
End Property

Public Property Let ShowTableStyleLastColumn(value)
    SetStyleOption "showLastColumn", value
End Property

Public Property Get ShowAutoFilter() As Boolean
    ShowAutoFilter = Database().AutoFilter
End Property

Public Property Let ShowAutoFilter(value As Boolean)
    Database().AutoFilter = CBool(value)
End Property

' ShowHeaders: the tables here have their header row; hidden, it fails
' naming the member.
Public Property Get ShowHeaders() As Boolean
    ShowHeaders = True
End Property

Public Property Let ShowHeaders(value As Boolean)
    If Not value Then Err.Raise 1004, , "ListObject.ShowHeaders = False is not supported on this engine: its tables keep their header row"
End Property

Public Property Get ShowTotals() As Boolean
    ShowTotals = HasTotals()
End Property

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function HasTotals() As Boolean
    HasTotals = Database().TotalsRow
End Function

' The totals row as Excel adds it: "Total" under the first column and the last
' column's sum (its count when it holds text); taking it away clears the row.
Public Property Let ShowTotals(value As Boolean)
    Dim db, a, c As Long, sheet
    db = Database()
    If CBool(value) = db.TotalsRow Then Exit Property
    a = db.getDataArea()
    Set sheet = Worksheets(mSheet)
    If Not value Then
        Block(a.EndRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1).ClearContents
        a.EndRow = a.EndRow - 1
        db.setDataArea(a)
        db.TotalsRow = False
        Exit Property
    End If
    a.EndRow = a.EndRow + 1
    db.setDataArea(a)
    db.TotalsRow = True
    sheet.Cells(a.EndRow + 1, a.StartColumn + 1).Value = "Total"
    If a.EndColumn = a.StartColumn Then Exit Property
    c = a.EndColumn + 1
    If IsNumeric(sheet.Cells(a.EndRow, c).Value) And Not IsEmpty(sheet.Cells(a.EndRow, c).Value) Then
        SetTotal c - a.StartColumn, 1
    Else
        SetTotal c - a.StartColumn, 3
    End If
End Property

' SUBTOTAL's function number for each XlTotalsCalculation: 1 sum, 2 average,
' 3 count, 4 count numbers, 5 min, 6 max, 7 standard deviation, 8 variance.
Private Function SubtotalCodes()
    SubtotalCodes = Array(0, 109, 101, 103, 102, 105, 104, 107, 110)
End Function

' The totals cell of column `index` (1-based in the table) for an
' XlTotalsCalculation; 0 (none) clears it.
Public Sub SetTotal(index As Long, calculation)
    Dim a, cell, kind As Long, header As String
    If Not HasTotals() Then Err.Raise 1004, , "ListColumn.TotalsCalculation: the table shows no totals row (set ShowTotals first)"
    kind = CLng(calculation)
    If kind < 0 Or kind > 8 Then Err.Raise 1004, , "ListColumn.TotalsCalculation " & calculation & " is not supported on this engine"
    a = Area()
    Set cell = Worksheets(mSheet).Cells(a.EndRow + 1, a.StartColumn + index)
    If kind = 0 Then
        cell.ClearContents
    Else
        ' By the column's name, as Excel writes it, so that the total follows
        ' the rows the table gains; by its cells where the engine reads no such
        ' name (one that Excel would escape).
        header = XlC_CellContent(Worksheets(mSheet).Cells(a.StartRow + 1, a.StartColumn + index))
        If header <> "" And Not (header Like "*[[#'""]*" Or header Like "*]*") Then
            cell.Formula = "=SUBTOTAL(" & SubtotalCodes()(kind) & "," & mName & "[" & header & "])"
            If Not IsError(cell.Value) Then Exit Sub
        End If
        cell.Formula = "=SUBTOTAL(" & SubtotalCodes()(kind) & "," & Block(FirstBodyRow(), a.StartColumn + index, LastBodyRow(), a.StartColumn + index).Address(False, False) & ")"
    End If
End Sub

' The calculation in the totals cell of column `index`.
Public Function TotalOf(index As Long) As Long
    Dim a, f As String, code As Long, codes, kind As Long
    ' Set first: on the engine an object keeps its procedures' last results.
    TotalOf = 0
    If Not HasTotals() Then Exit Function
    a = Area()
    f = Worksheets(mSheet).Cells(a.EndRow + 1, a.StartColumn + index).Formula
    If UCase(Left(f, 10)) <> "=SUBTOTAL(" Then Exit Function
    code = Val(Mid(f, 11))
    codes = SubtotalCodes()
    For kind = 1 To 8
        If codes(kind) = code Then TotalOf = kind
    Next kind
End Function

Public Function ListColumns(Optional index) As Object
    If IsMissing(index) Then Set ListColumns = Parts(True) Else Set ListColumns = Part(True, index)
End Function

Public Function ListRows(Optional index) As Object
    If IsMissing(index) Then Set ListRows = Parts(False) Else Set ListRows = Part(False, index)
End Function

Private Function Parts(columns As Boolean) As Object
    Dim found As Object
    Set found = New XlCListParts
    found.Init Me, columns
    Set Parts = found
End Function

' A column by position or header text, a row by position. Checked here, not
' in the collections: an error raised two class calls deep leaves the engine's
' Basic so that the next run crashes it.
Public Function Part(columns As Boolean, index) As Object
    Dim found As Object, n As Long, c As Long, a, what As String, count As Long
    a = Area()
    If columns Then
        what = "ListColumns("
        count = a.EndColumn - a.StartColumn + 1
    Else
        what = "ListRows("
        count = LastBodyRow() - FirstBodyRow() + 1
    End If
    If VarType(index) = 8 Then
        If Not columns Then Err.Raise 13, , what & index & "): rows are numbered"
        For c = 1 To count
            If StrComp(XlC_CellContent(Worksheets(mSheet).Cells(a.StartRow + 1, a.StartColumn + c)), index, 1) = 0 Then n = c
        Next c
        If n = 0 Then Err.Raise 9, , what & """" & index & """): the table has no such column"
    Else
        n = CLng(index)
        If n < 1 Or n > count Then Err.Raise 9, , what & index & ") does not exist"
    End If
    Set found = New XlCListPart
    found.Init Me, columns, n
    Set Part = found
End Function

' Inserts an empty column at `index` (1-based, Count + 1 appends), shifting only
' the table's cells, with a header "ColumnN" not yet in use.
Public Sub InsertColumn(index As Long)
    Dim db, a, at As New com.sun.star.table.CellRangeAddress, n As Long, header As String
    db = Database()
    a = db.getDataArea()
    If index < 1 Or index > a.EndColumn - a.StartColumn + 2 Then Err.Raise 9, , "ListColumns.Add: position " & index & " is outside the table"
    at.Sheet = a.Sheet
    at.StartColumn = a.StartColumn + index - 1
    at.EndColumn = at.StartColumn
    at.StartRow = a.StartRow
    at.EndRow = a.EndRow
    ThisComponent.Sheets.getByIndex(a.Sheet).insertCells(at, com.sun.star.sheet.CellInsertMode.RIGHT)
    a.EndColumn = a.EndColumn + 1
    db.setDataArea(a)
    Do
        n = n + 1
        header = "Column" & n
    Loop While HasHeader(header)
    Worksheets(mSheet).Cells(a.StartRow + 1, at.StartColumn + 1).Value = header
End Sub

Public Function HasHeader(text As String) As Boolean
    Dim a, c As Long, sheet
    ' Set first: on the engine an object keeps its procedures' last results.
    HasHeader = False
    a = Area()
    Set sheet = Worksheets(mSheet)
    For c = a.StartColumn + 1 To a.EndColumn + 1
        If StrComp(XlC_CellContent(sheet.Cells(a.StartRow + 1, c)), text, 1) = 0 Then
            HasHeader = True
            Exit Function
        End If
    Next c
End Function

' Inserts an empty data row at `index` (1-based in the body, Count + 1 appends),
' shifting only the table's cells; the totals follow the longer body, and the
' calculated columns' formulas fill the new row as Excel fills them.
Public Sub InsertRow(index As Long)
    Dim db, a, at As New com.sun.star.table.CellRangeAddress, c As Long, totals() As Long, width As Long
    Dim formulas() As String
    db = Database()
    a = db.getDataArea()
    If index < 1 Or index > LastBodyRow() - FirstBodyRow() + 2 Then Err.Raise 9, , "ListRows.Add: position " & index & " is outside the table"
    width = a.EndColumn - a.StartColumn + 1
    ReDim totals(1 To width)
    ReDim formulas(1 To width)
    For c = 1 To width
        totals(c) = TotalOf(c)
        formulas(c) = CalculatedFormula(a.StartColumn + c)
    Next c
    at.Sheet = a.Sheet
    at.StartColumn = a.StartColumn
    at.EndColumn = a.EndColumn
    at.StartRow = FirstBodyRow() + index - 2
    at.EndRow = at.StartRow
    ThisComponent.Sheets.getByIndex(a.Sheet).insertCells(at, com.sun.star.sheet.CellInsertMode.DOWN)
    a.EndRow = a.EndRow + 1
    db.setDataArea(a)
    For c = 1 To width
        If totals(c) <> 0 Then SetTotal c, totals(c)
        If formulas(c) <> "" Then Worksheets(mSheet).Cells(at.StartRow + 1, a.StartColumn + c).FormulaR1C1 = formulas(c)
    Next c
End Sub

' Resize: the table takes the range's cells, its header staying in its row
' (Excel refuses to move it). Cells left out are kept as they are.
Public Sub Resize(target As Object)
    Dim db, a, place
    db = Database()
    a = db.getDataArea()
    place = XlCRangeAddress(target)
    If target.Worksheet.Name <> mSheet Or place.StartRow <> a.StartRow Then Err.Raise 1004, , "ListObject.Resize: the table's header must stay in row " & (a.StartRow + 1) & " of its sheet"
    If place.EndRow <= place.StartRow And Not db.TotalsRow Then Err.Raise 1004, , "ListObject.Resize: a table keeps a header and at least one row"
    db.setDataArea(place)
End Sub

' Deletes the data row or column at `index`, shifting only the table's cells
' (ListRow.Delete, ListColumn.Delete); the totals follow the shorter body. The
' last data row is emptied, as Excel keeps one.
Public Sub DeletePart(column As Boolean, index As Long)
    Dim db, a, at As New com.sun.star.table.CellRangeAddress, c As Long, totals() As Long, width As Long
    db = Database()
    a = db.getDataArea()
    width = a.EndColumn - a.StartColumn + 1
    at.Sheet = a.Sheet
    If column Then
        If width = 1 Then Err.Raise 1004, , "ListColumn.Delete: a table keeps at least one column"
        at.StartColumn = a.StartColumn + index - 1
        at.EndColumn = at.StartColumn
        at.StartRow = a.StartRow
        at.EndRow = a.EndRow
        ThisComponent.Sheets.getByIndex(a.Sheet).removeRange(at, com.sun.star.sheet.CellDeleteMode.LEFT)
        a.EndColumn = a.EndColumn - 1
        db.setDataArea(a)
        Exit Sub
    End If
    If LastBodyRow() = FirstBodyRow() Then
        Block(FirstBodyRow(), a.StartColumn + 1, FirstBodyRow(), a.EndColumn + 1).ClearContents
        Exit Sub
    End If
    ReDim totals(1 To width)
    For c = 1 To width
        totals(c) = TotalOf(c)
    Next c
    at.StartColumn = a.StartColumn
    at.EndColumn = a.EndColumn
    at.StartRow = FirstBodyRow() + index - 2
    at.EndRow = at.StartRow
    ThisComponent.Sheets.getByIndex(a.Sheet).removeRange(at, com.sun.star.sheet.CellDeleteMode.UP)
    a.EndRow = a.EndRow - 1
    db.setDataArea(a)
    For c = 1 To width
        If totals(c) <> 0 Then SetTotal c, totals(c)
    Next c
End Sub

' The formula of a calculated column, which its first and last body rows
' share; "" for a column of values.
Private Function CalculatedFormula(column As Long) As String
    Dim top, bottom, noted As String
    If LastBodyRow() < FirstBodyRow() Then Exit Function
    ' A table of the file fills only the columns its file calculated.
    If HasNote("OrvCalculatedColumns:" & mName) Then
        noted = Chr(10) & NoteOf("OrvCalculatedColumns:" & mName) & Chr(10)
        If InStr(noted, Chr(10) & XlC_CellContent(Worksheets(mSheet).Cells(Database().getDataArea().StartRow + 1, column)) & Chr(10)) = 0 Then Exit Function
    End If
    Set top = Worksheets(mSheet).Cells(FirstBodyRow(), column)
    Set bottom = Worksheets(mSheet).Cells(LastBodyRow(), column)
    If top.HasFormula And bottom.HasFormula Then
        If top.FormulaR1C1 = bottom.FormulaR1C1 Then CalculatedFormula = top.FormulaR1C1
    End If
End Function
