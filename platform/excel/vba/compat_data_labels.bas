Option VBASupport 1
Option ClassModule
' Series.DataLabels for the engine, whose series have none: the caption flags,
' placement, number format and font of one data row of the chart document;
' Point.DataLabel: the same of one point, and its own text.

Private mDocument As Object
Private mIndex As Long
' Point(i).DataLabel: the point's index from 0 (-1 for the series' labels)
' and the point itself.
Private mPoint As Long
Private mChartPoint As Object

Public Sub Init(document As Object, index As Long)
    Set mDocument = document
    mIndex = index
    mPoint = -1
End Sub

Public Sub InitPoint(document As Object, index As Long, point As Long, chartPoint As Object)
    Set mDocument = document
    mIndex = index
    mPoint = point
    Set mChartPoint = chartPoint
End Sub

Private Function Row()
    If mPoint >= 0 Then
        Row = XlC_DataRowProperties(mDocument, mIndex, mPoint)
    Else
        Row = XlC_DataRowProperties(mDocument, mIndex)
    End If
End Function

' Properties of the class are not read from inside it: on the engine that can
' bring the Basic runtime down.
Private Function HasFlag(flag As Long) As Boolean
    HasFlag = (Row().DataCaption And flag) <> 0
End Function

Private Sub SetFlag(flag As Long, value As Boolean)
    Dim r, caption As Long
    r = Row()
    caption = r.DataCaption
    If value And caption = com.sun.star.chart.ChartDataCaption.NONE Then XlC_LabelsAsNew mDocument, r
    If value Then caption = caption Or flag Else caption = caption And Not flag
    r.DataCaption = caption
End Sub

Public Property Get ShowValue() As Boolean
    ShowValue = HasFlag(com.sun.star.chart.ChartDataCaption.VALUE)
End Property

Public Property Let ShowValue(value As Boolean)
    SetFlag com.sun.star.chart.ChartDataCaption.VALUE, value
End Property

Public Property Get ShowPercentage() As Boolean
    ShowPercentage = HasFlag(com.sun.star.chart.ChartDataCaption.PERCENT)
End Property

Public Property Let ShowPercentage(value As Boolean)
    SetFlag com.sun.star.chart.ChartDataCaption.PERCENT, value
End Property

Public Property Get ShowCategoryName() As Boolean
    ShowCategoryName = HasFlag(com.sun.star.chart.ChartDataCaption.TEXT)
End Property

Public Property Let ShowCategoryName(value As Boolean)
    SetFlag com.sun.star.chart.ChartDataCaption.TEXT, value
End Property

' The text between a label's parts.
Public Property Get Separator()
    Separator = Row().LabelSeparator
End Property

Public Property Let Separator(value)
    Row().LabelSeparator = CStr(value)
End Property

' The labels' characters: the data row's or the point's, and a point's own
' text's.
Private Function Texts()
    Dim fields, all(), i As Long
    If mPoint >= 0 Then fields = mChartPoint.CustomLabelFields
    If Not IsArray(fields) Then
        Texts = Array(Row())
        Exit Function
    End If
    ReDim all(UBound(fields) + 1)
    all(0) = Row()
    For i = 0 To UBound(fields)
        all(i + 1) = fields(i)
    Next i
    Texts = all
End Function

' Font.Size, Bold, Italic, Color, Name of the labels.
Public Property Get Font() As Object
    Dim letters As New XlCChartFrame
    letters.Init Row(), "DataLabels", Texts(), mDocument, ""
    letters.SetPart "font"
    Set Font = letters
End Property

' The label turned on placed as Excel places a new one.
Public Sub PlaceAsNew()
    XlC_LabelsAsNew mDocument, Row()
End Sub

' XlDataLabelPosition to the engine's placement and back.
Public Property Get Position() As Long
    Select Case Row().LabelPlacement
        Case com.sun.star.chart.DataLabelPlacement.CENTER: Position = -4108
        Case com.sun.star.chart.DataLabelPlacement.INSIDE: Position = 3
        Case com.sun.star.chart.DataLabelPlacement.NEAR_ORIGIN: Position = 4
        Case com.sun.star.chart.DataLabelPlacement.OUTSIDE: Position = 2
        Case com.sun.star.chart.DataLabelPlacement.TOP: Position = 0
        Case com.sun.star.chart.DataLabelPlacement.BOTTOM: Position = 1
        Case com.sun.star.chart.DataLabelPlacement.LEFT: Position = -4131
        Case com.sun.star.chart.DataLabelPlacement.RIGHT: Position = -4152
        Case Else: Position = 5
    End Select
End Property

Public Property Let Position(value As Long)
    Dim placement As Long
    Select Case value
        Case -4108: placement = com.sun.star.chart.DataLabelPlacement.CENTER
        Case 3: placement = com.sun.star.chart.DataLabelPlacement.INSIDE
        Case 4: placement = com.sun.star.chart.DataLabelPlacement.NEAR_ORIGIN
        Case 2: placement = com.sun.star.chart.DataLabelPlacement.OUTSIDE
        Case 0: placement = com.sun.star.chart.DataLabelPlacement.TOP
        Case 1: placement = com.sun.star.chart.DataLabelPlacement.BOTTOM
        Case -4131: placement = com.sun.star.chart.DataLabelPlacement.LEFT
        Case -4152: placement = com.sun.star.chart.DataLabelPlacement.RIGHT
        Case 5: placement = com.sun.star.chart.DataLabelPlacement.AVOID_OVERLAP
        Case Else: Err.Raise 1004, , "DataLabels.Position " & value & " is not supported on this engine"
    End Select
    Row().LabelPlacement = placement
End Property

Public Property Get NumberFormat() As String
    Dim r
    r = Row()
    If r.LinkNumberFormatToSource Then
        NumberFormat = "General"
    Else
        NumberFormat = mDocument.getNumberFormats().getByKey(r.NumberFormat).FormatString
    End If
End Property

' The format of the values shown, and of the percentages when it is one.
Public Property Let NumberFormat(value As String)
    Dim r, key As Long
    key = XlC_FormatKey(mDocument.getNumberFormats(), value)
    r = Row()
    r.LinkNumberFormatToSource = False
    r.NumberFormat = key
    If InStr(value, "%") > 0 Then r.PercentageNumberFormat = key
End Property

' Point.DataLabel.Text (and Caption): the label's own text in place of what it
' showed; the label is shown.
Public Property Let Text(value As String)
    Dim field, fields(0) As Object, label
    If mPoint < 0 Then Err.Raise 438, , "DataLabels.Text is not supported on this engine; set the text of each point's DataLabel"
    field = CreateUnoService("com.sun.star.chart2.DataPointCustomLabelField")
    field.setFieldType(com.sun.star.chart2.DataPointCustomLabelFieldType.TEXT)
    field.setString(value)
    ' In the label's font (the engine's text was in 13 points).
    field.CharHeight = mChartPoint.CharHeight
    field.CharColor = mChartPoint.CharColor
    field.CharWeight = mChartPoint.CharWeight
    field.CharPosture = mChartPoint.CharPosture
    field.CharFontName = mChartPoint.CharFontName
    fields(0) = field
    mChartPoint.CustomLabelFields = fields
    label = mChartPoint.Label
    If Not (label.ShowNumber Or label.ShowNumberInPercent Or label.ShowCategoryName) Then
        label.ShowNumber = True
        mChartPoint.Label = label
    End If
End Property

Public Property Get Text() As String
    Dim fields, i As Long, last As Long
    last = -1
    If mPoint >= 0 Then fields = mChartPoint.CustomLabelFields
    If IsArray(fields) Then last = UBound(fields)
    If last < 0 Then Err.Raise 1004, , "DataLabel.Text (read) of a label that shows its value is not supported on this engine"
    For i = 0 To last
        Text = Text & fields(i).getString()
    Next i
End Property

Public Property Let Caption(value As String)
    Text = value
End Property

Public Property Get Caption() As String
    Caption = Text
End Property
