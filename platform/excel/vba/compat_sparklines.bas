Option VBASupport 1
Option ClassModule
' Range.SparklineGroups and its groups for the engine, whose API has no
' sparklines (the engine draws and saves them, but makes, reads and changes
' none). A group keeps what Excel's has (kind, cells, data, line, points,
' colours, axes) and is put on its cells again whenever the macro changes it
' (XlC_PutSparklines). The collection holds the groups the macro made whose
' cells meet its range.
'
' One class serves every object of the model, as its part: "groups" (the
' collection), "" (a group), "points" (SparkPoints), "point0" to "point5"
' (Markers, Highpoint, Lowpoint, Firstpoint, Lastpoint, Negative), "axes",
' "horizontal", "vertical", "axis" and "color0" to "color7" (the FormatColor
' of the series, negative points, axis, markers, first, last, high and low
' points). A part other than a group or the collection holds its group.

Private mPart As String
Private mGroup As Object
Private mTarget As Object

Private mLocation As Object
Private mCells
Private mData
Private mSource As String
Private mPlotBy As Long
Private mId As String
Private mKind As Long
Private mWeight As Double
Private mBlanks As Long
Private mHidden As Boolean
Private mAxisShown As Boolean
Private mRightToLeft As Boolean
' Per end of the vertical axis (min, max); per point kind; per colour.
Private mScaleType
Private mScaleValue
Private mShown
Private mTheme
Private mBase
Private mTint
Private mDeleted As Boolean

' ---- the collection -----------------------------------------------------------

Public Sub InitGroups(target)
    mPart = "groups"
    Set mTarget = target
End Sub

' SparklineGroups.Add(Type, SourceData), as the rewritten code passes them.
Public Function Add(kind, sourceData) As Object
    Dim group As New XlCSparklineGroup
    Need "groups", "Add"
    group.InitGroup mTarget, kind, sourceData
    XlC_SparklinesMade().Add group
    Set Add = group
End Function

Public Property Get Count() As Long
    Need "groups", "Count"
    Count = UBound(Met()) + 1
End Property

' SparklineGroups(i), as the rewritten code calls it.
Public Function Item(index) As Object
    Dim groups
    Need "groups", "Item"
    groups = Met()
    If index < 1 Or index > UBound(groups) + 1 Then Err.Raise 9, , "SparklineGroups(" & index & ") does not exist: there are " & (UBound(groups) + 1)
    Set Item = groups(index - 1)
End Function

' For Each over the collection, as the rewritten code iterates it.
Public Function Items()
    Need "groups", "For Each"
    Items = Met()
End Function

' SparklineGroups.Clear: the range's sparklines go, each group keeps its others.
Public Sub Clear()
    Dim group
    Need "groups", "Clear"
    For Each group In Met()
        group.DropCells mTarget
    Next group
    XlC_ClearSparklines mTarget
End Sub

' SparklineGroups.ClearGroups: every group with a sparkline in the range goes.
Public Sub ClearGroups()
    Dim group
    Need "groups", "ClearGroups"
    For Each group In Met()
        group.Delete
    Next group
    XlC_ClearSparklines mTarget
End Sub

' The groups made whose cells meet the range, in the order made.
Private Function Met()
    Dim group, found(), n As Long
    found = Array()
    For Each group In XlC_SparklinesMade()
        If group.Meets(mTarget) Then
            ReDim Preserve found(n)
            Set found(n) = group
            n = n + 1
        End If
    Next group
    Met = found
End Function

' ---- a group --------------------------------------------------------------------

Public Sub InitGroup(location, kind, sourceData)
    Dim i As Long
    ' Seeded once a run: seeded again from the clock, groups made within one
    ' tick would share their id.
    If XlC_SparklinesMade().Count = 0 Then Randomize
    For i = 1 To 32
        mId = mId & Hex(Int(Rnd * 16))
        If i = 8 Or i = 12 Or i = 16 Or i = 20 Then mId = mId & "-"
    Next i
    mId = "{" & mId & "}"
    If kind < 1 Or kind > 3 Then Err.Raise 1004, , "SparklineGroups.Add: Type " & kind & " does not exist; use xlSparkLine, xlSparkColumn or xlSparkColumnStacked100"
    mKind = kind
    mWeight = 0.75
    mBlanks = 1
    mScaleType = Array(2, 2)
    mScaleValue = Array(0#, 0#)
    mShown = Array(False, False, False, False, False, False)
    ' Excel's new group: the series and markers the first accent darker by
    ' half, negative points the second accent, the axis black, first and last
    ' points the first accent lighter, high and low points the first accent.
    mTheme = Array(5, 6, 0, 5, 5, 5, 5, 5)
    mTint = Array(-0.499984740745262, 0#, 0#, -0.499984740745262, 0.39997558519241921, 0.39997558519241921, 0#, 0#)
    mBase = Array(0, 0, 0, 0, 0, 0, 0, 0)
    For i = 0 To 7
        If mTheme(i) > 0 Then mBase(i) = XlC_ThemeColorValue(mTheme(i))
    Next i
    Place location, sourceData, 0
    Put
End Sub

Public Property Get SparkType() As Long
    Need "", "Type"
    SparkType = mKind
End Property

Public Property Let SparkType(value As Long)
    Need "", "Type"
    If value < 1 Or value > 3 Then Err.Raise 1004, , "SparklineGroup.Type " & value & " does not exist; use xlSparkLine, xlSparkColumn or xlSparkColumnStacked100"
    mKind = value
    Changed
End Property

Public Property Get SourceData() As String
    Need "", "SourceData"
    SourceData = mSource
End Property

Public Property Let SourceData(value As String)
    Need "", "SourceData"
    Modify mLocation, value
End Property

Public Property Get Location() As Object
    Need "", "Location"
    Set Location = mLocation
End Property

Public Property Set Location(value As Object)
    Need "", "Location"
    Modify value, mSource
End Property

Public Sub Modify(location, sourceData)
    Dim old As Object
    Need "", "Modify"
    Live "Modify"
    ' A location or data refused leaves the group where it was.
    Set old = mLocation
    Place location, sourceData, 0
    XlC_ClearSparklines old
    Put
End Sub

' xlRows (1) or xlColumns (2): whether each sparkline plots a row or a column of the data.
Public Property Get PlotBy() As Long
    Need "", "PlotBy"
    PlotBy = mPlotBy
End Property

Public Property Let PlotBy(value As Long)
    Need "", "PlotBy"
    If value <> 1 And value <> 2 Then Err.Raise 1004, , "SparklineGroup.PlotBy " & value & " does not exist; use xlRows or xlColumns"
    Live "PlotBy"
    Place mLocation, mSource, value
    Changed
End Property

Public Property Get LineWeight() As Double
    Need "", "LineWeight"
    LineWeight = mWeight
End Property

Public Property Let LineWeight(value As Double)
    Need "", "LineWeight"
    If value < 0 Or value > 1584 Then Err.Raise 1004, , "SparklineGroup.LineWeight " & value & " is out of range (0 to 1584 points)"
    mWeight = value
    Changed
End Property

' xlNotPlotted (1), xlZero (2) or xlInterpolated (3).
Public Property Get DisplayBlanksAs() As Long
    Need "", "DisplayBlanksAs"
    DisplayBlanksAs = mBlanks
End Property

Public Property Let DisplayBlanksAs(value As Long)
    Need "", "DisplayBlanksAs"
    If value < 1 Or value > 3 Then Err.Raise 1004, , "SparklineGroup.DisplayBlanksAs " & value & " does not exist; use xlNotPlotted, xlZero or xlInterpolated"
    mBlanks = value
    Changed
End Property

Public Property Get DisplayHidden() As Boolean
    Need "", "DisplayHidden"
    DisplayHidden = mHidden
End Property

Public Property Let DisplayHidden(value As Boolean)
    Need "", "DisplayHidden"
    mHidden = value
    Changed
End Property

Public Property Get SeriesColor() As Object
    Need "", "SeriesColor"
    Set SeriesColor = Part("color0")
End Property

Public Property Get Points() As Object
    Need "", "Points"
    Set Points = Part("points")
End Property

Public Property Get Axes() As Object
    Need "", "Axes"
    Set Axes = Part("axes")
End Property

Public Sub Delete()
    Dim made As Collection, i As Long
    Need "", "Delete"
    If mDeleted Then Exit Sub
    XlC_ClearSparklines mLocation
    mDeleted = True
    Set made = XlC_SparklinesMade()
    For i = made.Count To 1 Step -1
        If made(i) Is Me Then made.Remove i
    Next i
End Sub

' Whether one of the group's sparklines stands in `target`.
Public Function Meets(target) As Boolean
    Dim cell
    ' Set first: on the engine an object keeps its procedures' last results.
    Meets = False
    If mDeleted Or StrComp(target.Worksheet.Name, mLocation.Worksheet.Name, 1) <> 0 Then Exit Function
    For Each cell In mCells
        If Not Application.Intersect(target, mLocation.Worksheet.Range(cell)) Is Nothing Then Meets = True
    Next cell
End Function

' Takes the group's sparklines in `target` out of it (their cells are cleared apart).
Public Sub DropCells(target)
    Dim kept(), keptData(), i As Long, n As Long
    kept = Array()
    keptData = Array()
    For i = 0 To UBound(mCells)
        If Application.Intersect(target, mLocation.Worksheet.Range(mCells(i))) Is Nothing Then
            ReDim Preserve kept(n)
            ReDim Preserve keptData(n)
            kept(n) = mCells(i)
            keptData(n) = mData(i)
            n = n + 1
        End If
    Next i
    If n = 0 Then
        Delete
    Else
        mCells = kept
        mData = keptData
    End If
End Sub

' The location's cells and each one's data: a location of one row or one
' column takes a row of the data per cell, or a column, whichever has as many
' (rows first down a column, columns first along a row); one cell takes
' data of one row or column. `plotBy` 1 or 2 asks for rows or columns.
Private Sub Place(location, sourceData, plotBy As Long)
    Dim sheetName As String, address As String, bang As Long, closing As Long, data, n As Long, i As Long
    Dim byRows As Boolean, cells(), parts()
    If location.Areas.Count > 1 Or (location.Rows.Count > 1 And location.Columns.Count > 1) Then Err.Raise 1004, , "SparklineGroup: the location " & location.Address(False, False) & " is not one row or one column of cells"
    address = sourceData
    bang = InStrRev(address, "!")
    If bang > 0 Then
        sheetName = Left(address, bang - 1)
        ' (The engine's Mid reads nothing in this class; Left and Right serve.)
        If Left(sheetName, 1) = "'" Then sheetName = Replace(Left(Right(sheetName, Len(sheetName) - 1), Len(sheetName) - 2), "''", "'")
        ' An external address (Address(External:=True)) names the workbook first.
        closing = InStr(sheetName, "]")
        If Left(sheetName, 1) = "[" And closing > 0 Then
            If StrComp(Left(Right(sheetName, Len(sheetName) - 1), closing - 2), ActiveWorkbook.Name, 1) <> 0 Then Err.Raise 1004, , "SparklineGroups: data in another workbook (" & sourceData & ") is not supported"
            sheetName = Right(sheetName, Len(sheetName) - closing)
        End If
        address = Right(address, Len(address) - bang)
        If StrComp(sheetName, location.Worksheet.Name, 1) <> 0 Then Err.Raise 1004, , "SparklineGroups: data on another sheet than its sparklines (" & sourceData & ") is not supported on this engine"
    End If
    Set data = location.Worksheet.Range(address)
    If data.Areas.Count > 1 Then Err.Raise 1004, , "SparklineGroups: the data " & sourceData & " is not one block of cells"
    n = location.Cells.Count
    If n = 1 Then
        If data.Rows.Count > 1 And data.Columns.Count > 1 Then Err.Raise 1004, , "SparklineGroups: one cell's data " & sourceData & " is not one row or one column"
        byRows = data.Rows.Count = 1
    ElseIf plotBy <> 0 Then
        byRows = plotBy = 1
    ElseIf location.Columns.Count = 1 Then
        byRows = data.Rows.Count = n
    Else
        byRows = data.Columns.Count <> n
    End If
    If n > 1 And ((byRows And data.Rows.Count <> n) Or (Not byRows And data.Columns.Count <> n)) Then Err.Raise 1004, , "SparklineGroups: the data " & sourceData & " has no " & IIf(plotBy = 2, "column", IIf(plotBy = 1, "row", "row or column")) & " for each of the location's " & n & " cells"
    ReDim cells(n - 1)
    ReDim parts(n - 1)
    For i = 1 To n
        cells(i - 1) = location.Cells(i).Address(False, False)
        If n = 1 Then
            parts(0) = data.Address(False, False)
        ElseIf byRows Then
            parts(i - 1) = data.Rows(i).Address(False, False)
        Else
            parts(i - 1) = data.Columns(i).Address(False, False)
        End If
    Next i
    Set mLocation = location
    mCells = cells
    mData = parts
    mSource = sourceData
    mPlotBy = IIf(byRows, 1, 2)
End Sub

Private Sub Live(member As String)
    If mDeleted Then Err.Raise 1004, , "SparklineGroup." & member & ": the group was deleted"
End Sub

' The location's block takes the group's sparklines (its cells without one keep none).
Private Sub Put()
    XlC_PutSparklines mLocation, mCells, mData, Attributes()
End Sub

' The group as it is now, on its cells.
Private Sub Changed()
    Live "settings"
    XlC_ClearSparklines mLocation
    Put
End Sub

' The group's attributes as the engine's flat format spells them.
Private Function Attributes() As String
    Dim a As String, i As Long, flags, colors, scales
    flags = Array("markers", "high", "low", "first", "last", "negative")
    colors = Array("series", "negative", "axis", "markers", "first", "last", "high", "low")
    scales = Array("group", "individual", "custom")
    a = "calcext:id=""" & mId & """ calcext:type=""" & Choose(mKind, "line", "column", "stacked") & """"
    a = a & " calcext:line-width=""" & Number(mWeight) & "pt"""
    a = a & " calcext:display-empty-cells-as=""" & Choose(mBlanks, "gap", "zero", "span") & """"
    For i = 0 To 5
        If mShown(i) Then a = a & " calcext:" & flags(i) & "=""true"""
    Next i
    If mAxisShown Then a = a & " calcext:display-x-axis=""true"""
    If mHidden Then a = a & " calcext:display-hidden=""true"""
    If mRightToLeft Then a = a & " calcext:right-to-left=""true"""
    a = a & " calcext:min-axis-type=""" & scales(mScaleType(0) - 1) & """ calcext:max-axis-type=""" & scales(mScaleType(1) - 1) & """"
    If mScaleType(0) = 3 Then a = a & " calcext:manual-min=""" & Number(mScaleValue(0)) & """"
    If mScaleType(1) = 3 Then a = a & " calcext:manual-max=""" & Number(mScaleValue(1)) & """"
    For i = 0 To 7
        a = a & " calcext:color-" & colors(i) & "=""#" & Hex2(ColorOf(i) And 255) & Hex2(ColorOf(i) \ 256 And 255) & Hex2(ColorOf(i) \ 65536 And 255) & """"
    Next i
    Attributes = a
End Function

'' A number as the flat format reads it: Str writes " .75" and "-.5".
Private Function Number(value As Double) As String
    Number = Trim(Str(value))
    If Left(Number, 1) = "." Then Number = "0" & Number
    If Left(Number, 2) = "-." Then Number = "-0" & Right(Number, Len(Number) - 1)
End Function

Private Function Hex2(value As Long) As String
    Hex2 = Right("0" & Hex(value), 2)
End Function

' ---- the group's parts: points, axes, colours -----------------------------------

Private Function Part(which As String) As Object
    Dim other As New XlCSparklineGroup
    If mPart = "" Then
        other.InitPart Me, which
    Else
        other.InitPart mGroup, which
    End If
    Set Part = other
End Function

Public Sub InitPart(group As Object, which As String)
    Set mGroup = group
    mPart = which
End Sub

Private Sub Need(part As String, member As String)
    If mPart = part Or (part = "point" And Left(mPart, 5) = "point" And mPart <> "points") Then Exit Sub
    Err.Raise 438, , "This sparkline object has no member " & member
End Sub

Public Property Get Markers() As Object
    Need "points", "Markers"
    Set Markers = Part("point0")
End Property

Public Property Get Highpoint() As Object
    Need "points", "Highpoint"
    Set Highpoint = Part("point1")
End Property

Public Property Get Lowpoint() As Object
    Need "points", "Lowpoint"
    Set Lowpoint = Part("point2")
End Property

Public Property Get Firstpoint() As Object
    Need "points", "Firstpoint"
    Set Firstpoint = Part("point3")
End Property

Public Property Get Lastpoint() As Object
    Need "points", "Lastpoint"
    Set Lastpoint = Part("point4")
End Property

Public Property Get Negative() As Object
    Need "points", "Negative"
    Set Negative = Part("point5")
End Property

Public Property Get Horizontal() As Object
    Need "axes", "Horizontal"
    Set Horizontal = Part("horizontal")
End Property

Public Property Get Vertical() As Object
    Need "axes", "Vertical"
    Set Vertical = Part("vertical")
End Property

Public Property Get Axis() As Object
    Need "horizontal", "Axis"
    Set Axis = Part("axis")
End Property

Public Property Get RightToLeft() As Boolean
    Need "horizontal", "RightToLeft"
    RightToLeft = mGroup.Setting("rtl")
End Property

Public Property Let RightToLeft(value As Boolean)
    Need "horizontal", "RightToLeft"
    mGroup.ChangeSetting "rtl", value
End Property

Public Property Get IsDateAxis() As Boolean
    Need "horizontal", "IsDateAxis"
End Property

Public Property Let IsDateAxis(value As Boolean)
    Need "horizontal", "IsDateAxis"
    If value Then Err.Raise 1004, , "SparkHorizontalAxis.IsDateAxis is not supported on this engine"
End Property

Public Property Get MinScaleType() As Long
    Need "vertical", "MinScaleType"
    MinScaleType = mGroup.Setting("scale0")
End Property

Public Property Let MinScaleType(value As Long)
    Need "vertical", "MinScaleType"
    mGroup.ChangeSetting "scale0", value
End Property

Public Property Get MaxScaleType() As Long
    Need "vertical", "MaxScaleType"
    MaxScaleType = mGroup.Setting("scale1")
End Property

Public Property Let MaxScaleType(value As Long)
    Need "vertical", "MaxScaleType"
    mGroup.ChangeSetting "scale1", value
End Property

Public Property Get CustomMinScaleValue() As Double
    Need "vertical", "CustomMinScaleValue"
    CustomMinScaleValue = mGroup.Setting("value0")
End Property

Public Property Let CustomMinScaleValue(value As Double)
    Need "vertical", "CustomMinScaleValue"
    mGroup.ChangeSetting "value0", value
End Property

Public Property Get CustomMaxScaleValue() As Double
    Need "vertical", "CustomMaxScaleValue"
    CustomMaxScaleValue = mGroup.Setting("value1")
End Property

Public Property Let CustomMaxScaleValue(value As Double)
    Need "vertical", "CustomMaxScaleValue"
    mGroup.ChangeSetting "value1", value
End Property

' Visible of a point kind (SparkColor) or of the horizontal axis.
Public Property Get Visible() As Boolean
    If mPart = "axis" Then
        Visible = mGroup.Setting("axis")
    Else
        Need "point", "Visible"
        Visible = mGroup.Setting("shown" & Right(mPart, 1))
    End If
End Property

Public Property Let Visible(value As Boolean)
    If mPart = "axis" Then
        mGroup.ChangeSetting "axis", value
    Else
        Need "point", "Visible"
        mGroup.ChangeSetting "shown" & Right(mPart, 1), value
    End If
End Property

' Color: of a point kind or the axis, its FormatColor; of a FormatColor, the colour.
Public Property Get Color()
    Dim kinds
    kinds = Array(3, 6, 7, 4, 5, 1)
    If mPart = "axis" Then
        Set Color = Part("color2")
    ElseIf Left(mPart, 5) = "color" Then
        Color = mGroup.ColorOf(CLng(Right(mPart, 1)))
    Else
        Need "point", "Color"
        Set Color = Part("color" & kinds(CLng(Right(mPart, 1))))
    End If
End Property

Public Property Let Color(value)
    If Left(mPart, 5) <> "color" Then Err.Raise 438, , "SparkColor.Color is a FormatColor: set its Color"
    mGroup.SetColor CLng(Right(mPart, 1)), 0, CLng(value), 0
End Property

Public Property Get ThemeColor() As Long
    If Left(mPart, 5) <> "color" Then Err.Raise 438, , "This sparkline object has no member ThemeColor"
    ThemeColor = mGroup.Setting("theme" & Right(mPart, 1))
End Property

Public Property Let ThemeColor(value As Long)
    If Left(mPart, 5) <> "color" Then Err.Raise 438, , "This sparkline object has no member ThemeColor"
    mGroup.SetColor CLng(Right(mPart, 1)), value, XlC_ThemeColorValue(value), 0
End Property

Public Property Get TintAndShade() As Double
    If Left(mPart, 5) <> "color" Then Err.Raise 438, , "This sparkline object has no member TintAndShade"
    TintAndShade = mGroup.Setting("tint" & Right(mPart, 1))
End Property

Public Property Let TintAndShade(value As Double)
    Dim i As Long
    If Left(mPart, 5) <> "color" Then Err.Raise 438, , "This sparkline object has no member TintAndShade"
    If value < -1 Or value > 1 Then Err.Raise 1004, , "FormatColor.TintAndShade " & value & " is out of range (-1 to 1)"
    i = CLng(Right(mPart, 1))
    mGroup.SetColor i, mGroup.Setting("theme" & i), mGroup.Setting("base" & i), value
End Property

' ---- the group's settings, as its parts read and set them ------------------------

Public Function ColorOf(i As Long) As Long
    ColorOf = XlC_CellTinted(mBase(i), mTint(i))
End Function

Public Sub SetColor(i As Long, theme As Long, baseColor As Long, tint As Double)
    mTheme(i) = theme
    mBase(i) = baseColor
    mTint(i) = tint
    Changed
End Sub

Public Function Setting(key As String)
    Select Case Left(key, Len(key) - 1)
        Case "shown"
            Setting = mShown(CLng(Right(key, 1)))
        Case "scale"
            Setting = mScaleType(CLng(Right(key, 1)))
        Case "value"
            Setting = mScaleValue(CLng(Right(key, 1)))
        Case "theme"
            Setting = mTheme(CLng(Right(key, 1)))
        Case "base"
            Setting = mBase(CLng(Right(key, 1)))
        Case "tint"
            Setting = mTint(CLng(Right(key, 1)))
        Case Else
            If key = "axis" Then Setting = mAxisShown Else Setting = mRightToLeft
    End Select
End Function

Public Sub ChangeSetting(key As String, value)
    Select Case Left(key, Len(key) - 1)
        Case "shown"
            mShown(CLng(Right(key, 1))) = value
        Case "scale"
            If value < 1 Or value > 3 Then Err.Raise 1004, , "SparkVerticalAxis scale type " & value & " does not exist; use xlSparkScaleGroup, xlSparkScaleSingle or xlSparkScaleCustom"
            mScaleType(CLng(Right(key, 1))) = value
        Case "value"
            mScaleValue(CLng(Right(key, 1))) = value
        Case Else
            If key = "axis" Then mAxisShown = value Else mRightToLeft = value
    End Select
    Changed
End Sub

