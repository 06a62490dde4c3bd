// A series' own cells, as assistants set them on charts built series by series
// (SeriesCollection.NewSeries, then Values, XValues and Name), each held to
// Excel's result in the saved, reopened file (see member_probe.h); MEMBERS.md
// lists the same members.
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Week, Sales and COGS in A1:C6 (weeks 1..5 as numbers), and a chart object.
#define WEEKS                                                                                                \
    "Dim co As ChartObject, ch As Chart, v, x\n"                                                             \
    "Range(\"A1:C1\").Value = Array(\"Week\", \"Sales\", \"COGS\")\n"                                        \
    "Range(\"A2:C2\").Value = Array(1, 10, 4): Range(\"A3:C3\").Value = Array(2, 14, 6)\n"                   \
    "Range(\"A4:C4\").Value = Array(3, 9, 5): Range(\"A5:C5\").Value = Array(4, 17, 8)\n"                    \
    "Range(\"A6:C6\").Value = Array(5, 20, 9)\n"                                                             \
    "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\n"

const MemberCase kCases[] = {
    // Error bars on a series (438 before): by a percentage both ways with the arguments named, as
    // assistants write them, saved as Excel's errBars in its grey line; a fixed amount above only in a
    // With block over the series, read back, and taken away; the standard error below; on the X
    // values of a scatter chart.
    {"Series_ErrorBarsOfEachKind",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "Probe = ch.SeriesCollection(1).HasErrorBars\n"
           "ch.SeriesCollection(1).ErrorBar Direction:=xlY, Include:=xlBoth, Type:=xlPercent, Amount:=5\n"
           "With ch.SeriesCollection(2)\n    .ErrorBar xlY, xlPlusValues, xlFixedValue, 2\n"
           "    Probe = Probe & \" \" & .HasErrorBars\n    .HasErrorBars = False\n"
           "    Probe = Probe & \" \" & .HasErrorBars\n"
           "    .ErrorBar Direction:=xlY, Include:=xlErrorBarIncludeMinusValues, Type:=xlErrorBarTypeStError\n"
           "End With",
     "False True False",
     "InStr(ChartXml(), \"<c:errBars><c:errDir val=\"\"y\"\"/><c:errBarType val=\"\"both\"\"/><c:errValType "
     "val=\"\"percentage\"\"/><c:noEndCap val=\"\"0\"\"/><c:val val=\"\"5\"\"/><c:spPr><a:ln w=\"\"9360\"\">"
     "<a:solidFill><a:srgbClr val=\"\"595959\"\"/>\") > 0 And InStr(ChartXml(), \"<c:errBarType val=\"\"minus\"\"/>"
     "<c:errValType val=\"\"stdErr\"\"/>\") > 0 And InStr(ChartXml(), \"cust\") = 0"},
    {"Series_ErrorBarsOnTheXValuesOfAScatter",
     WEEKS "ch.ChartType = xlXYScatter\nch.SetSourceData Range(\"A1:B6\")\n"
           "ch.SeriesCollection(1).ErrorBar xlX, xlBoth, xlErrorBarTypeFixedValue, 0.5\nProbe = 1",
     "1", "InStr(ChartXml(), \"<c:errDir val=\"\"x\"\"/><c:errBarType val=\"\"both\"\"/><c:errValType "
          "val=\"\"fixedVal\"\"/><c:noEndCap val=\"\"0\"\"/><c:val val=\"\"0.5\"\"/>\") > 0"},
    // The error bars' line in a colour and weight of its own, their caps read, and the bars deleted;
    // bars without caps fail naming the member.
    {"Series_ErrorBarsFormattedAndDeleted",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).ErrorBar xlY, xlBoth, xlPercent, 5\nch.SeriesCollection(2).ErrorBar xlY, xlBoth, xlPercent, 5\n"
           "With ch.SeriesCollection(1).ErrorBars\n    .EndStyle = xlCap\n    .Format.Line.ForeColor.RGB = RGB(192, 0, 0)\n"
           "    .Format.Line.Weight = 1.5\nEnd With\nch.SeriesCollection(2).ErrorBars.Delete\n"
           "Probe = ch.SeriesCollection(1).ErrorBars.Border.Color & \" \" & ch.SeriesCollection(1).ErrorBars.EndStyle & \" \" & "
           "ch.SeriesCollection(2).HasErrorBars",
     "192 1 False",
     "InStr(ChartXml(), \"<c:val val=\"\"5\"\"/><c:spPr><a:ln w=\"\"19080\"\"><a:solidFill><a:srgbClr val=\"\"c00000\"\"/>\") > 0 "
     "And UBound(Split(ChartXml(), \"<c:errBars>\")) = 1"},
    {"Series_ErrorBarsWithoutCapsFail",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(1).ErrorBar xlY, xlBoth, xlPercent, 5\n"
           "ch.SeriesCollection(1).ErrorBars.EndStyle = xlNoCap\nProbe = 1",
     "fails: ErrorBars.EndStyle 2 is not supported on this engine", ""},
    // The cells' own amounts (xlCustom), and X error bars of a chart without X values, fail naming the member.
    {"Series_ErrorBarsOfTheCellsFail",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).ErrorBar xlY, xlBoth, xlCustom, \"={1,2,3,4,5}\"\nProbe = 1",
     "fails: Series.ErrorBar of Type -4114 is not supported", ""},
    // Series.Formula (read), of a series reached through the chart and held in a variable: Excel's
    // SERIES formula of its cells, on another sheet, and of a name of its own text (the read was
    // rewritten as a cell's formula and failed with 91, naming nothing).
    {"Series_FormulaRead",
     "Range(\"A1:B1\").Value = Array(\"Wk\", \"Sales\")\nRange(\"A2:A3\").Value = Application.Transpose(Array(\"W1\", \"W2\"))\n"
     "Range(\"B2:B3\").Value = Application.Transpose(Array(3, 4))\n"
     "Dim co As ChartObject, s As Series, ws As Worksheet, xy As ChartObject\n"
     "Set co = ActiveSheet.ChartObjects.Add(10, 10, 300, 200)\nco.Chart.SetSourceData Source:=Range(\"A1:B3\")\n"
     "Set s = co.Chart.SeriesCollection(1)\n"
     "Set ws = Worksheets.Add(After:=Sheets(1)): ws.Name = \"My Data\"\n"
     "ws.Range(\"A1:B1\").Value = Array(\"X\", \"Y\"): ws.Range(\"A2:B3\").Value = 5\n"
     "Set xy = Sheets(1).ChartObjects.Add(10, 220, 300, 200)\nxy.Chart.ChartType = xlXYScatter\n"
     "xy.Chart.SetSourceData Source:=ws.Range(\"A1:B3\")\nxy.Chart.SeriesCollection.NewSeries\n"
     "xy.Chart.SeriesCollection(2).Name = \"Own\"\nxy.Chart.SeriesCollection(2).Values = ws.Range(\"B2:B3\")\n"
     "Probe = co.Chart.SeriesCollection(1).Formula & \"|\" & s.Formula & \"|\" & xy.Chart.SeriesCollection(1).Formula & "
     "\"|\" & xy.Chart.SeriesCollection(2).Formula",
     "=SERIES(Sheet1!$B$1,Sheet1!$A$2:$A$3,Sheet1!$B$2:$B$3,1)|=SERIES(Sheet1!$B$1,Sheet1!$A$2:$A$3,Sheet1!$B$2:$B$3,1)|"
     "=SERIES('My Data'!$B$1,'My Data'!$A$2:$A$3,'My Data'!$B$2:$B$3,1)|=SERIES(\"Own\",,'My Data'!$B$2:$B$3,2)",
     ""},
    // A trend line by its index, as generated code reaches it after Add (the engine's
    // Trendlines(1) was the collection: "use Trendlines.Add"); out of range fails.
    {"Series_TrendlinesByIndex",
     WEEKS "ch.ChartType = xlXYScatter\nch.SetSourceData Range(\"A1:B6\")\n"
           "ch.SeriesCollection(1).Trendlines.Add Type:=xlLinear\n"
           "ch.SeriesCollection(1).Trendlines(1).DisplayEquation = True\n"
           "With ch.SeriesCollection(1).Trendlines(1)\n    .DisplayRSquared = True\nEnd With\n"
           "Probe = ch.SeriesCollection(1).Trendlines.Count & \" \" & "
           "ch.SeriesCollection(1).Trendlines(1).DisplayRSquared",
     "1 True",
     "InStr(ChartXml(), \"<c:dispEq val=\"\"1\"\"/>\") > 0 And InStr(ChartXml(), \"<c:dispRSqr "
     "val=\"\"1\"\"/>\") > 0"},
    {"Series_TrendlineBeyondTheLastFails",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.SeriesCollection(1).Trendlines(1).DisplayEquation = True",
     "fails: Trendlines(1) does not exist", ""},
    // A line chart built series by series from cells.
    {"Series_NewSeriesOfALineFromRanges",
     WEEKS "ch.ChartType = xlLine\nWith ch.SeriesCollection.NewSeries\n    .Values = Range(\"B2:B6\")\n"
           "    .XValues = Range(\"A2:A6\")\n    .Name = \"=Sheet1!$B$1\"\nEnd With\n"
           "With ch.SeriesCollection.NewSeries\n    .Name = \"=Sheet1!$C$1\"\n    .Values = "
           "\"=Sheet1!$C$2:$C$6\"\nEnd With\n"
           "v = ch.SeriesCollection(2).Values\nx = ch.SeriesCollection(2).XValues\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
           "ch.SeriesCollection(2).Name & "
           "\" \" & UBound(v) & \" \" & v(4) & \" \" & x(5)",
     "2 Sales COGS 5 8 5",
     "InStr(ChartXml(), \"<c:lineChart>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0"},
    // A point coloured through its Format in a macro that formats a number as text too: the engine's
    // Basic failed to compile a member Format after a call's parentheses once the procedure had called
    // Format ("the VBA code does not compile").
    {"Series_PointFormattedInAMacroCallingFormat",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nRange(\"E1\").Value = \"Total \" & Format(70, \"#,##0.00\")\n"
           "co.Chart.SeriesCollection(1).Points(2).Format.Fill.ForeColor.RGB = RGB(192, 0, 0)\n"
           "Probe = Range(\"E1\").Value & \" \" & Hex(co.Chart.SeriesCollection(1).Points(2).Format.Fill.ForeColor.RGB)",
     "Total 70.00 C0", "InStr(ChartXml(), \"c00000\") > 0"},
    // Columns built series by series, and one point coloured: without the engine's black outline
    // (a new series' columns and points were drawn and saved outlined in black).
    {"Series_NewSeriesOfColumnsWithoutOutline",
     WEEKS "ch.ChartType = xlColumnClustered\nWith ch.SeriesCollection.NewSeries\n    .Values = Range(\"B2:B6\")\n"
           "    .XValues = Range(\"A2:A6\")\nEnd With\n"
           "ch.SeriesCollection(1).Points(2).Format.Fill.ForeColor.RGB = RGB(192, 0, 0)\n"
           "Probe = ch.SeriesCollection.Count",
     "1",
     "InStr(ChartXml(), \"<c:barChart>\") > 0 And InStr(ChartXml(), \"c00000\") > 0 And "
     "InStr(ChartXml(), \"<a:srgbClr val=\"\"000000\"\"/>\") = 0"},
    // A scatter chart's series each take their own x values.
    {"Series_NewSeriesOfAScatterFromRanges",
     WEEKS
     "ch.ChartType = xlXYScatterSmooth\nWith ch.SeriesCollection.NewSeries\n    .XValues = Range(\"A2:A6\")\n"
     "    .Values = Range(\"C2:C6\")\n    .Name = \"=Sheet1!$C$1\"\nEnd With\n"
     "v = ch.SeriesCollection(1).Values\nx = ch.SeriesCollection(1).XValues\n"
     "Probe = ch.SeriesCollection(1).Name & \" \" & x(5) & \" \" & v(5)",
     "COGS 5 9",
     "InStr(ChartXml(), \"<c:scatterChart>\") > 0 And "
     "InStr(ChartXml(), \"<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:smooth val=\"\"1\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<a:ln w=\"\"28800\"\">\") > 0"},
    // Markers in a colour of their own: a series without a line takes it as its colour; markers on a
    // line of another colour keep the line's and are saved with their own fill and border (they failed
    // naming the member, as hollow markers did).
    {"Series_MarkerColours",
     WEEKS "ch.ChartType = xlXYScatter\nWith ch.SeriesCollection.NewSeries\n    .XValues = Range(\"A2:A6\")\n"
           "    .Values = Range(\"B2:B6\")\n    .MarkerBackgroundColor = RGB(237, 125, 49)\n"
           "    .MarkerForegroundColor = RGB(237, 125, 49)\n    .MarkerForegroundColorIndex = xlAutomatic\n"
           "End With\nProbe = ch.SeriesCollection(1).MarkerBackgroundColor\n"
           "Set ch = ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\n"
           "ch.ChartType = xlLineMarkers\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).Border.Color = RGB(255, 0, 0)\n"
           "ch.SeriesCollection(1).MarkerBackgroundColor = RGB(0, 0, 255)\n"
           "ch.SeriesCollection(1).MarkerForegroundColor = RGB(0, 128, 0)\n"
           "With ch.SeriesCollection(2)\n    .MarkerBackgroundColorIndex = xlNone\nEnd With\n"
           "Probe = Probe & \" \" & ch.SeriesCollection(1).MarkerBackgroundColor & \" \" & "
           "ch.SeriesCollection(1).MarkerForegroundColor & \" \" & ch.SeriesCollection(1).Border.Color & \" \" & "
           "ch.SeriesCollection(2).MarkerBackgroundColorIndex & \" \" & ch.SeriesCollection(2).MarkerForegroundColorIndex",
     "3243501 16711680 32768 255 -4142 -4105",
     "InStr(ChartXmlAt(2), \"<c:spPr><a:solidFill><a:srgbClr val=\"\"0000FF\"\"/></a:solidFill><a:ln w=\"\"9525\"\">"
     "<a:solidFill><a:srgbClr val=\"\"008000\"\"/></a:solidFill></a:ln></c:spPr></c:marker>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:spPr><a:noFill/></c:spPr></c:marker>\") > 0 And InStr(ChartXmlAt(2), \"ff0000\") > 0"},
    // A series' own marker colours stay its own when a series before it is deleted.
    {"Series_MarkerColoursStayWithTheirSeries",
     WEEKS "ch.ChartType = xlLineMarkers\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(2).MarkerBackgroundColor = RGB(255, 0, 0)\nch.SeriesCollection(1).Delete\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
           "ch.SeriesCollection(1).MarkerBackgroundColor",
     "1 COGS 255", "InStr(ChartXml(), \"<c:spPr><a:solidFill><a:srgbClr val=\"\"FF0000\"\"/>\") > 0"},
    // One column with its header: the header names the one series.
    {"Chart_SetSourceDataOfOneColumnWithItsHeader",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:B6\")\nv = ch.SeriesCollection(1).Values\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & UBound(v) & "
           "\" \" & v(1)",
     "1 Sales 5 10",
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0"},
    // An existing series taken to other cells.
    {"Series_ValuesOfAnExistingSeries",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:B6\")\nch.SeriesCollection(1).Values = "
           "Range(\"C2:C6\")\n"
           "ch.SeriesCollection(1).Name = \"=Sheet1!$C$1\"\nv = ch.SeriesCollection(1).Values\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & v(1)",
     "1 COGS 4",
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"$B$2:$B$6\") = 0"},
    // A line chart's x values are the categories all its series share.
    {"Series_XValuesOfAnExistingSeries",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(1).XValues = "
           "\"=Sheet1!$A$2:$A$6\"\n"
           "x = ch.SeriesCollection(2).XValues\nProbe = UBound(x) & \" \" & x(5)",
     "5 5", "InStr(ChartXml(), \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0"},
    // One value of the list read at once (the engine took the index for the
    // member's argument: 91), as code finding a chart's highest point writes it.
    {"Series_ValuesAndXValuesByIndex",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).XValues = Range(\"A2:A6\")\nDim i As Long, top As Long\n"
           "For i = 1 To 5\n    If ch.SeriesCollection(1).Values(i) > ch.SeriesCollection(1).Values(top + 1) Then "
           "top = i - 1\nNext i\n"
           "Probe = ch.SeriesCollection(2).Values(top + 1) & \" \" & ch.SeriesCollection(1).XValues(2)",
     "9 2", ""},
    // SeriesCollection.Add: a series per column, as the arguments say or as Excel guesses.
    {"SeriesCollection_AddWithLabelsAndCategories",
     WEEKS "ch.ChartType = xlLine\n"
           "ch.SeriesCollection.Add Source:=Range(\"A1:C6\"), Rowcol:=xlColumns, SeriesLabels:=True, "
           "CategoryLabels:=True\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
           "ch.SeriesCollection(2).Name",
     "2 Sales COGS",
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0"},
    {"SeriesCollection_AddGuessesNamesAndAppends",
     WEEKS "ch.ChartType = xlLine\nch.SeriesCollection.Add Range(\"B1:B6\")\n"
           "Dim s As Series\nSet s = ch.SeriesCollection.Add(Range(\"C1:C6\"))\n"
           "Probe = ch.SeriesCollection.Count & \" \" & s.Name & \" \" & ch.SeriesCollection(1).Name",
     "2 COGS Sales",
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0"},
    {"SeriesCollection_AddToAScatterByRows",
     "Dim co As ChartObject, ch As Chart\n"
     "Range(\"A1:D1\").Value = Array(\"x\", 1, 2, 3): Range(\"A2:D2\").Value = Array(\"y\", 5, 7, 6)\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\nch.ChartType = "
     "xlXYScatter\n"
     "ch.SeriesCollection.Add Source:=Range(\"A1:D2\"), Rowcol:=xlRows, SeriesLabels:=True, "
     "CategoryLabels:=True\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name",
     "1 y",
     "InStr(ChartXml(), \"<c:xVal><c:numRef><c:f>Sheet1!$B$1:$D$1</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:yVal><c:numRef><c:f>Sheet1!$B$2:$D$2</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:strRef><c:f>Sheet1!$A$2</c:f>\") > 0"},
    // Constants have no cells to take; a name of its own text is not taken either.
    // Sales and COGS on their own value axes, as for two measures of different sizes.
    {"Series_AxisGroupSecondary",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"A1:C6\")\n"
           "ch.SeriesCollection(2).AxisGroup = xlSecondary\n"
           "Probe = ch.SeriesCollection(1).AxisGroup & \" \" & ch.SeriesCollection(2).AxisGroup",
     "1 2",
     "UBound(Split(ChartXml(), \"<c:valAx>\")) = 2 And UBound(Split(ChartXml(), \"<c:lineChart>\")) = 2 And "
     "InStr(ChartXml(), \"<c:crosses val=\"\"max\"\"/>\") > 0"},
    // A scatter's second series on its own axis and with labels: its own, not the first's (the
    // engine's older chart interface counts a scatter's x values as a row, and the first series took
    // them); a point's label of the first series stays its own.
    {"Series_AxisGroupAndLabelsOfAScattersSecondSeries",
     WEEKS "ch.ChartType = xlXYScatter\nch.SetSourceData Range(\"A1:C6\")\n"
           "ch.SeriesCollection(2).AxisGroup = xlSecondary\nch.SeriesCollection(2).HasDataLabels = True\n"
           "ch.SeriesCollection(1).Points(2).HasDataLabel = True\n"
           "For Each x In ch.SeriesCollection\n"
           "    v = v & x.Name & \" \" & x.AxisGroup & \" \" & x.HasDataLabels & \" \" & x.Points(2).HasDataLabel & \"; \"\n"
           "Next x\nProbe = v",
     "Sales 1 False True; COGS 2 True True; ",
     "UBound(Split(ChartXml(), \"<c:scatterChart>\")) = 2 And "
     "InStr(Mid(ChartXml(), InStrRev(ChartXml(), \"<c:scatterChart>\")), \"Sheet1!$C$2:$C$6\") > 0 And "
     "InStr(Mid(ChartXml(), InStrRev(ChartXml(), \"<c:scatterChart>\")), \"Sheet1!$B$2:$B$6\") = 0"},
    // Columns and a line on its own axis: the last series drawn as a line.
    {"Series_ChartTypeOfTheLastSeriesMakesALine",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(2).ChartType = xlLine\nch.SeriesCollection(2).AxisGroup = xlSecondary\n"
           "Dim s As Series\nSet s = ch.SeriesCollection(2)\ns.ChartType = xlLineMarkers\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name & \" \" & "
           "s.ChartType & \" \" & ch.SeriesCollection(1).ChartType & \" \" & "
           "ch.SeriesCollection(2).AxisGroup & \" \" & ch.ChartType",
     "2 COGS 65 51 2 51",
     "InStr(ChartXml(), \"<c:barChart>\") > 0 And "
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:lineChart>\")), \"Sheet1!$C$2:$C$6\") > 0 And "
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:lineChart>\")), \"Sheet1!$B$2:$B$6\") = 0"},
    // The macro recorder's chart of columns and a line, through FullSeriesCollection.
    {"FullSeriesCollection_AsTheRecorderWritesIt",
     WEEKS
     "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Select\n"
     "ActiveChart.SetSourceData Source:=Range(\"Sheet1!$B$1:$C$6\")\n"
     "ActiveChart.FullSeriesCollection(2).ChartType = xlLine\n"
     "ActiveChart.FullSeriesCollection(2).AxisGroup = 2\n"
     "ActiveChart.FullSeriesCollection(1).Name = \"=Sheet1!$C$1\"\n"
     "Probe = ActiveChart.FullSeriesCollection.Count & \" \" & ActiveChart.FullSeriesCollection(1).Name",
     "2 COGS", "InStr(ChartXmlAt(2), \"<c:lineChart>\") > 0 And InStr(ChartXmlAt(2), \"<c:barChart>\") > 0"},
    {"Series_ChartTypeOfAFirstSeriesFails",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).ChartType = xlLine",
     "fails: Series.ChartType of series 1 of 2", ""},
    {"Series_ConstantValuesFail",
     WEEKS "ch.ChartType = xlLine\nch.SeriesCollection.NewSeries.Values = Array(1, 2, 3)",
     "fails: Series.Values (set) with constants", ""},
    // A series named by a text of its own, as assistants name the series they
    // add (the engine's charts took names only from cells), saved as Excel
    // writes it and read again from the reopened file.
    {"Series_NamedByItsOwnText",
     WEEKS
     "ch.ChartType = xlLine\nWith ch.SeriesCollection.NewSeries\n    .Values = Range(\"B2:B6\")\n"
     "    .Name = \"Target & plan\"\nEnd With\nch.SeriesCollection.NewSeries.Values = Range(\"C2:C6\")\n"
     "ch.SeriesCollection(2).Name = \"Cost\"\n"
     "Probe = ch.SeriesCollection(1).Name & \"|\" & ch.SeriesCollection(2).Name",
     "Target & plan|Cost",
     "InStr(ChartXml(), \"<c:tx><c:v>Target &amp; plan</c:v></c:tx>\") > 0 And "
     "InStr(ChartXml(), \"<c:tx><c:v>Cost</c:v></c:tx>\") > 0 And SeriesNames(\"Sheet1\") = \"Target & "
     "plan,Cost\""},
    // The macro recorder writes a name typed in as the formula of its text.
    {"Series_NamedByTheFormulaOfAText",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.FullSeriesCollection(1).Name = \"=\"\"Revenue \"\"\"\"A\"\"\"\"\"\"\"\n"
           "Probe = ch.SeriesCollection(1).Name & \"|\" & ch.SeriesCollection(2).Name",
     "Revenue \"A\"|COGS", "InStr(ChartXml(), \"<c:tx><c:v>Revenue &quot;A&quot;</c:v></c:tx>\") > 0"},
    // The macro recorder's fills: a series hidden (the Gantt chart's first), a series and a point
    // in the theme's colours made lighter or darker (438 before at ObjectThemeColor).
    {"Series_TheRecordersThemeFills",
     WEEKS "ch.ChartType = xlBarStacked\nch.SetSourceData Range(\"B1:C6\")\nco.Select\n"
           "ActiveChart.FullSeriesCollection(1).Select\nWith Selection.Format.Fill\n    .Visible = msoFalse\nEnd With\n"
           "ActiveChart.FullSeriesCollection(2).Select\nWith Selection.Format.Fill\n    .Visible = msoTrue\n"
           "    .ForeColor.ObjectThemeColor = msoThemeColorAccent6\n    .ForeColor.TintAndShade = 0\n"
           "    .ForeColor.Brightness = -0.25\n    .Transparency = 0\n    .Solid\nEnd With\n"
           "ActiveChart.FullSeriesCollection(2).Points(2).Select\nWith Selection.Format.Fill\n"
           "    .ForeColor.ObjectThemeColor = msoThemeColorAccent2\n    .ForeColor.Brightness = 0.4\nEnd With\n"
           "Probe = ch.SeriesCollection(1).Format.Fill.Visible & \" \" & Hex(ch.SeriesCollection(2).Format.Fill.ForeColor.RGB) & "
           "\" \" & Hex(ch.SeriesCollection(2).Points(2).Format.Fill.ForeColor.RGB)",
     "False 358254 83B1F4",
     "InStr(ChartXml(), \"548235\") > 0 And InStr(LCase(ChartXml()), \"f4b183\") > 0"},
    {"Series_ConstantXValuesFail",
     WEEKS "ch.ChartType = xlXYScatter\nWith ch.SeriesCollection.NewSeries\n    .Values = Range(\"B2:B6\")\n"
           "    .XValues = \"={1,2,3,4,5}\"\nEnd With",
     "fails: Series.XValues (set) with constants", ""},
    // Adding or deleting a sheet before a chart's kept its series but dropped their names given as text: the
    // series read the name of a cell ("k") and was saved so.
    {"Series_TextNameStaysWhenSheetsAreAddedAndDeleted",
     "Worksheets.Add Before:=Worksheets(1)\nWorksheets(2).Activate\n"
     "Range(\"A1:B5\").Value = Application.Transpose(Array(Array(\"k\", \"a\", \"b\", \"c\", \"d\"), "
     "Array(\"v\", 1, 2, 3, 4)))\n"
     "Dim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(200, 10, 300, 200)\n"
     "co.Chart.SetSourceData Range(\"A1:B5\")\nco.Chart.ChartType = xlLine\n"
     "co.Chart.SeriesCollection(1).Name = \"South\"\n"
     "Application.DisplayAlerts = False\nDim ws As Worksheet: Set ws = Worksheets(1)\nws.Delete\n"
     "Worksheets.Add.Name = \"Scratch\"\nWorksheets(\"Scratch\").Delete\n"
     "Probe = Worksheets.Count & \" \" & ActiveSheet.ChartObjects(1).Chart.SeriesCollection(1).Name",
     "1 South", "InStr(ChartXml(), \"<c:tx><c:v>South</c:v></c:tx>\") > 0"},
    // An insert moving A1 (a title row put above the data, a column before it) turned the names
    // into references to a cell: "North" read "Week"; one elsewhere never did.
    {"Series_TextNameStaysWhenCellsAreInsertedAtA1",
     "Range(\"A1:C1\").Value = Array(\"Week\", \"Sales\", \"COGS\")\n"
     "Range(\"A2:C2\").Value = Array(1, 10, 4): Range(\"A3:C3\").Value = Array(2, 14, 6)\n"
     "Dim ch As Chart\nSet ch = ActiveSheet.ChartObjects.Add(200, 20, 360, 220).Chart\n"
     "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C3\")\n"
     "ch.SeriesCollection(1).Name = \"North\": ch.SeriesCollection(2).Name = \"South\"\n"
     "Rows(1).Insert\nRange(\"A1\").Value = \"Weekly sales\"\nProbe = ch.SeriesCollection(1).Name\n"
     "With Columns(\"A\")\n    .Insert\nEnd With\nRange(\"A1\").Insert Shift:=xlDown\n"
     "Probe = Probe & \" \" & ch.SeriesCollection(1).Name & \" \" & ch.SeriesCollection(2).Name",
     "North North South",
     "InStr(ChartXml(), \"<c:tx><c:v>North</c:v></c:tx>\") > 0 And InStr(ChartXml(), "
     "\"<c:tx><c:v>South</c:v></c:tx>\") > 0"},
};

ORV_MEMBER_SUITE(MembersSeries, kCases);

} // namespace
