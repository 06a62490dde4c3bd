// Chart members assistants use for charts built series by series (line and
// scatter charts, markers, smoothing, line formats, trend lines, axis titles),
// each held to Excel's result in the saved, reopened file (see member_probe.h);
// MEMBERS.md lists the same members.
#include "member_probe.h"

#include "platform/excel/ooxml/package.h"
#include "support/engine_environment.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Week, Sales and COGS in A1:C6 (weeks 1..5 as numbers), and a chart object.
#define WEEKS_DATA                                                                                           \
    "Range(\"A1:C1\").Value = Array(\"Week\", \"Sales\", \"COGS\")\n"                                        \
    "Range(\"A2:C2\").Value = Array(1, 10, 4): Range(\"A3:C3\").Value = Array(2, 14, 6)\n"                   \
    "Range(\"A4:C4\").Value = Array(3, 9, 5): Range(\"A5:C5\").Value = Array(4, 17, 8)\n"                    \
    "Range(\"A6:C6\").Value = Array(5, 20, 9)\n"
#define WEEKS                                                                                                \
    "Dim co As ChartObject, ch As Chart\n" WEEKS_DATA                                                        \
    "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\n"

// Items in A2:A4 under a header row of Item, Qty, Price, Cost (numbers in B:D).
#define ITEMS                                                                                                \
    "Dim co As ChartObject, ch As Chart, v, x\n"                                                             \
    "Range(\"A1:D1\").Value = Array(\"Item\", \"Qty\", \"Price\", \"Cost\")\n"                               \
    "Range(\"A2:D2\").Value = Array(\"x\", 1, 5, 2): Range(\"A3:D3\").Value = Array(\"y\", 2, 6, 3)\n"       \
    "Range(\"A4:D4\").Value = Array(\"z\", 3, 7, 4)\n"                                                       \
    "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\n"

#define CHART_XML "ChartXml()"

const MemberCase kCases[] = {
    // The charts among a sheet's shapes, as macros that format every chart find them: Shape.HasChart
    // and Shape.Chart (the engine's shapes had neither: 423).
    {"Shape_HasChartAndItsChart",
     WEEKS "co.Chart.SetSourceData Range(\"A1:B6\")\nActiveSheet.Shapes.AddShape msoShapeRectangle, 10, 250, 50, 50\n"
     "Dim shp As Shape, n As Long\nFor Each shp In ActiveSheet.Shapes\n    If shp.HasChart Then\n"
     "        shp.Chart.HasTitle = True: shp.Chart.ChartTitle.Text = \"Weekly sales\": n = n + 1\n"
     "    End If\nNext shp\nOn Error Resume Next\n"
     "Probe = n & \" \" & ActiveSheet.Shapes(1).Chart.ChartTitle.Text & \" \" & ActiveSheet.Shapes(2).HasChart\n"
     "Set ch = ActiveSheet.Shapes(2).Chart\nProbe = Probe & \" \" & Err.Number",
     "1 Weekly sales False 1004", "InStr(" CHART_XML ", \">Weekly sales<\") > 0"},
    // The cells under a shape's corners, as macros that clear the shapes over a block find them
    // (the engine's shapes had neither TopLeftCell nor BottomRightCell: 423).
    {"Shape_TopLeftAndBottomRightCells",
     "ActiveSheet.Shapes.AddShape(msoShapeRectangle, Range(\"B2\").Left, Range(\"B2\").Top, 50, 20).Name = \"Box\"\n"
     "ActiveSheet.Shapes.AddShape msoShapeRectangle, Range(\"H20\").Left + 2, Range(\"H20\").Top + 2, 10, 10\n"
     "Probe = ActiveSheet.Shapes(\"Box\").TopLeftCell.Address & \" \" & ActiveSheet.Shapes(2).BottomRightCell.Address\n"
     "Dim shp As Shape\nFor Each shp In ActiveSheet.Shapes\n"
     "    If Not Intersect(shp.TopLeftCell, Range(\"A1:D10\")) Is Nothing Then shp.Delete\nNext shp\n"
     "Probe = Probe & \" \" & ActiveSheet.Shapes.Count & \" \" & ActiveSheet.Shapes(1).TopLeftCell.Address",
     "$B$2 $H$20 1 $H$20", ""},
    // Shapes.AddChart2 lays a chart out by Excel's newer rules once its data is set: a title, and
    // the legend at the bottom for several series (a pie's slices too), none for one series, whose
    // name is the title (the engine's had no title and no legend, or a legend at the right when the
    // macro showed it); NewLayout:=False keeps the plain chart.
    {"Chart_AddChart2OfSeveralSeriesTitledWithTheLegendBelow",
     "Range(\"A1:C1\").Value = Array(\"Month\", \"North\", \"South\")\n"
     "Range(\"A2:C2\").Value = Array(\"Jan\", 10, 20): Range(\"A3:C3\").Value = Array(\"Feb\", 30, 40)\n"
     "Dim ch As Chart\nSet ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered, 200, 10, 300, 200).Chart\n"
     "ch.SetSourceData Source:=Range(\"A1:C3\")\n"
     "Probe = ch.HasLegend & \" \" & ch.Legend.Position & \" \" & ch.ChartTitle.Text",
     "True -4107 Chart Title",
     "InStr(" CHART_XML ", \"<c:legendPos val=\"\"b\"\"/>\") > 0 And InStr(" CHART_XML ", \">Chart Title<\") > 0"},
    {"Chart_AddChart2OfOneSeriesTitledByItWithoutLegend",
     "Range(\"A1:B1\").Value = Array(\"Month\", \"North\")\n"
     "Range(\"A2:B2\").Value = Array(\"Jan\", 10): Range(\"A3:B3\").Value = Array(\"Feb\", 30)\n"
     "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Select\n"
     "ActiveChart.SetSourceData Source:=Range(\"Sheet1!$A$1:$B$3\")\n"
     "Probe = ActiveChart.HasLegend & \" \" & ActiveChart.ChartTitle.Text",
     "False North", "InStr(" CHART_XML ", \"<c:legend>\") = 0 And InStr(" CHART_XML ", \">North<\") > 0"},
    {"Chart_AddChart2OfAPieWithItsLegendBelow",
     "Range(\"A1:B1\").Value = Array(\"Month\", \"North\")\n"
     "Range(\"A2:B2\").Value = Array(\"Jan\", 10): Range(\"A3:B3\").Value = Array(\"Feb\", 30)\n"
     "Dim ch As Chart\nSet ch = ActiveSheet.Shapes.AddChart2(251, xlPie).Chart\n"
     "ch.SetSourceData Source:=Range(\"A1:B3\")\n"
     "Probe = ch.HasLegend & \" \" & ch.Legend.Position & \" \" & ch.ChartTitle.Text",
     "True -4107 North", ""},
    // A title's text set through its characters, as older macros set it (423: the engine's titles
    // have no Characters).
    {"Chart_TitlesSetThroughTheirCharacters",
     "Range(\"A1:B1\").Value = Array(\"Month\", \"North\")\n"
     "Range(\"A2:B2\").Value = Array(\"Jan\", 10): Range(\"A3:B3\").Value = Array(\"Feb\", 30)\n"
     "With ActiveSheet.ChartObjects.Add(200, 10, 300, 200).Chart\n    .SetSourceData Range(\"A1:B3\")\n"
     "    .HasTitle = True\n    .ChartTitle.Characters.Text = \"Sales\"\n"
     "    .Axes(xlCategory, xlPrimary).HasTitle = True\n"
     "    .Axes(xlCategory, xlPrimary).AxisTitle.Characters.Text = \"Month\"\nEnd With\n"
     "Probe = ActiveSheet.ChartObjects(1).Chart.ChartTitle.Text & \" \" & "
     "ActiveSheet.ChartObjects(1).Chart.Axes(xlCategory).AxisTitle.Text",
     "Sales Month", "InStr(" CHART_XML ", \">Sales<\") > 0 And InStr(" CHART_XML ", \">Month<\") > 0"},
    // A macro that gives its new chart no data: Excel's chart plots the selected cells, or the
    // region around the one selected cell (the engine's stayed empty); an empty cell plots
    // nothing. Charts.Add plots the cells of the sheet it leaves.
    {"Chart_NewChartPlotsTheSelection",
     "Range(\"A1:C1\").Value = Array(\"Month\", \"North\", \"South\")\n"
     "Range(\"A2:C2\").Value = Array(\"Jan\", 10, 20): Range(\"A3:C3\").Value = Array(\"Feb\", 30, 40)\n"
     "Range(\"B2\").Select\nDim ch As Chart\nSet ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name & \" \" & ch.Legend.Position\n"
     "Range(\"E9\").Select\nActiveSheet.Shapes.AddChart.Select\nProbe = Probe & \" \" & ActiveChart.SeriesCollection.Count\n"
     "Range(\"A1:B3\").Select\nSet ch = Charts.Add\n"
     "Probe = Probe & \" \" & ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & ActiveSheet.Name",
     "2 South -4107 0 1 North Chart1",
     "InStr(ChartXmlAt(1) & ChartXmlAt(2), \"Sheet1!$C$2:$C$3\") > 0 And "
     "InStr(ChartXmlAt(1) & ChartXmlAt(2), \"Sheet1!$A$2:$A$3\") > 0"},
    {"Chart_NewChartPlotsTheUsedPartOfSelectedColumns",
     "Range(\"A1:B1\").Value = Array(\"Month\", \"North\")\n"
     "Range(\"A2:B2\").Value = Array(\"Jan\", 10): Range(\"A3:B3\").Value = Array(\"Feb\", 30)\n"
     "Columns(\"A:B\").Select\n"
     "With ActiveSheet.Shapes.AddChart2(Style:=227, XlChartType:=xlLine).Chart\n    .HasTitle = True\n"
     "    .ChartTitle.Text = \"Trend\"\n"
     "    Probe = .SeriesCollection.Count & \" \" & .SeriesCollection(1).Name & \" \" & .ChartTitle.Text & \" \" & "
     ".ChartType\nEnd With",
     "1 North Trend 4", "InStr(" CHART_XML ", \"Sheet1!$B$2:$B$3\") > 0"},
    {"Chart_AddChart2WithoutTheNewLayout",
     "Range(\"A1:C1\").Value = Array(\"Month\", \"North\", \"South\")\n"
     "Range(\"A2:C2\").Value = Array(\"Jan\", 10, 20): Range(\"A3:C3\").Value = Array(\"Feb\", 30, 40)\n"
     "Dim ch As Chart\nSet ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered, NewLayout:=False).Chart\n"
     "ch.SetSourceData Source:=Range(\"A1:C3\")\nProbe = ch.HasLegend & \" \" & ch.HasTitle",
     "False False", ""},
    // The recorder's way: a chart element selected, then formatted through
    // Selection (the engine's elements cannot be selected: 423); selecting a
    // cell gives Selection back to the cells.
    // Shapes.AddChart as macros written for Excel 2007 add a chart (423 on the engine): selected and
    // made ActiveChart, or given its type and place; its legend on the right.
    {"Shapes_AddChartOfExcel2007",
     WEEKS "ActiveSheet.Shapes.AddChart.Select\nActiveChart.SetSourceData Source:=Range(\"A1:C6\")\n"
           "ActiveChart.ChartType = xlColumnClustered\n"
           "Probe = ActiveSheet.ChartObjects.Count & \" \" & ActiveChart.ChartType & \" \" & ActiveChart.Legend.Position",
     "2 51 -4152", "ChartCount(\"Sheet1\") = 2"},
    {"Shapes_AddChartOfExcel2007_TypeAndPlace",
     WEEKS "Dim sh As Shape\nSet sh = ActiveSheet.Shapes.AddChart(xlLine, 100, 20, 300, 200)\n"
           "sh.Chart.SetSourceData Source:=Range(\"B1:C6\")\n"
           "Probe = sh.Chart.ChartType & \" \" & sh.Chart.SeriesCollection.Count & \" \" & sh.Left & \" \" & sh.Width",
     "4 2 100 300", "InStr(ChartXmlAt(1) & ChartXmlAt(2), \"<c:lineChart>\") > 0"},
    // A line chart's points stand between the category axis' tick marks, as Excel draws them (the
    // engine's stood on the marks, the first on the value axis: crossBetween "midCat"); an area
    // chart's stay on them, and AxisBetweenCategories moves them (the engine's axes lacked it).
    {"Axes_LinePointsBetweenTickMarks",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ChartType = xlLine\n"
           "ActiveSheet.Shapes.AddChart2(227, xlLine).Chart.SetSourceData Range(\"B1:C6\")\n"
           "With ActiveSheet.ChartObjects.Add(10, 200, 300, 200).Chart\n    .ChartType = xlArea\n"
           "    .SetSourceData Range(\"B1:C6\")\nEnd With\n"
           "With ActiveSheet.ChartObjects.Add(10, 400, 300, 200).Chart\n    .ChartType = xlLineMarkers\n"
           "    .SetSourceData Range(\"B1:C6\")\n    .Axes(xlCategory).AxisBetweenCategories = False\nEnd With\n"
           "On Error Resume Next\nch.Axes(xlValue).AxisBetweenCategories = False\nProbe = Err.Number",
     "1004",
     "InStr(ChartXmlAt(1), \"<c:crossBetween val=\"\"between\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:crossBetween val=\"\"between\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(3), \"<c:crossBetween val=\"\"midCat\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(4), \"<c:crossBetween val=\"\"midCat\"\"/>\") > 0"},
    {"Selection_OfAChartElement",
     "Range(\"A1:B1\").Value = Array(\"m\", \"v\"): Range(\"A2:B2\").Value = Array(\"a\", 1000)\n"
     "Range(\"A3:B3\").Value = Array(\"b\", 2500)\n"
     "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Select\n"
     "ActiveChart.SetSourceData Source:=Range(\"Sheet1!$A$1:$B$3\")\n"
     "ActiveChart.ChartTitle.Select\nActiveChart.ChartTitle.Text = \"Sales\"\n"
     "ActiveChart.Axes(xlValue).Select\nSelection.TickLabels.NumberFormat = \"#,##0\"\n"
     "ActiveChart.FullSeriesCollection(1).Select\nWith Selection.Format.Fill\n    .Visible = msoTrue\n"
     "    .ForeColor.RGB = RGB(255, 0, 0)\nEnd With\n"
     "Probe = ActiveChart.ChartTitle.Text\nRange(\"D1\").Select\nSelection.Value = \"done\"\n"
     "Probe = Probe & \" \" & Range(\"D1\").Value",
     "Sales done",
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML
     ", \"<c:valAx>\")), \"formatCode=\"\"#,##0\"\" sourceLinked=\"\"0\"\"\") > 0 "
     "And InStr(" CHART_XML ", \"<a:srgbClr val=\"\"ff0000\"\"\") > 0 And V(\"Sheet1\", \"D1\") = \"done\""},
    // New charts in the theme's accents, as Excel colours them; a series the
    // macro coloured keeps its colour.
    {"Chart_SeriesInTheThemesAccents",
     WEEKS
     "ch.SetSourceData Range(\"B1:C6\")\n"
     "ch.SeriesCollection(2).Format.Fill.ForeColor.RGB = RGB(10, 20, 30)\nch.ChartType = xlColumnClustered\n"
     "Dim pie As Chart\nSet pie = ActiveSheet.ChartObjects.Add(200, 260, 300, 200).Chart\n"
     "pie.SetSourceData Range(\"B1:B4\")\npie.ChartType = xlPie\n"
     "ch.SeriesCollection.NewSeries.Values = Range(\"A2:A6\")\nProbe = True",
     "True",
     "InStr(LCase(ChartXmlAt(1)), \"4472c4\") > 0 And InStr(LCase(ChartXmlAt(1)), \"0a141e\") > 0 And "
     "InStr(LCase(ChartXmlAt(1)), \"a5a5a5\") > 0 And "
     "InStr(LCase(ChartXmlAt(1)), \"004586\") = 0 And InStr(LCase(ChartXmlAt(2)), \"ed7d31\") > 0 And "
     "InStr(LCase(ChartXmlAt(2)), \"a5a5a5\") > 0 And InStr(LCase(ChartXmlAt(2)), \"ff420e\") = 0"},
    // The chart's area, plot area, gridlines, axis line and legend formatted,
    // as assistants tidy a new chart.
    {"Chart_ElementsFormatted",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nWith co.Chart\n"
           "    .ChartArea.Format.Fill.ForeColor.RGB = RGB(242, 242, 242)\n    .ChartArea.Border.LineStyle = "
           "xlNone\n"
           "    .PlotArea.Interior.Color = RGB(255, 255, 204)\n"
           "    .Axes(xlValue).MajorGridlines.Format.Line.ForeColor.RGB = RGB(191, 191, 191)\n"
           "    .Axes(xlValue).Format.Line.Visible = msoFalse\n    .Legend.Font.Size = 8\n"
           "    .ChartArea.Font.Name = \"Arial\"\nEnd With\n"
           "With ch.Axes(xlCategory)\n    .Border.Color = RGB(128, 128, 128)\nEnd With\n"
           "ch.Axes(xlValue).MajorGridlines.Border.Weight = xlMedium\n"
           "Probe = ch.PlotArea.Interior.Color & \" \" & ch.Legend.Font.Size & \" \" & "
           "ch.ChartArea.Border.LineStyle & "
           "\" \" & ch.Axes(xlValue).MajorGridlines.Border.Weight",
     "13434879 8 -4142 -4138",
     "InStr(ChartXml(), \"<a:srgbClr val=\"\"f2f2f2\"\"/>\") > 0 And InStr(ChartXml(), \"ffffcc\") > 0 And "
     "InStr(ChartXml(), \"bfbfbf\") > 0 And InStr(ChartXml(), \"808080\") > 0 And "
     "InStr(ChartXml(), \"sz=\"\"800\"\"\") > 0 And InStr(ChartXml(), \"typeface=\"\"Arial\"\"\") > 0"},
    // Dashed gridlines and a dotted plot-area border, as assistants lighten a chart's grid (a dash
    // was refused on every part of a chart but its series); a dash the engine lacks names itself.
    {"Chart_GridlinesAndBordersDashed",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\n"
           "ch.Axes(xlValue).MajorGridlines.Format.Line.DashStyle = msoLineDash\n"
           "ch.PlotArea.Border.LineStyle = xlDot\n"
           "Probe = ch.Axes(xlValue).MajorGridlines.Format.Line.DashStyle & \" \" & ch.PlotArea.Border.LineStyle\n"
           "On Error Resume Next\nch.Axes(xlValue).MajorGridlines.Format.Line.DashStyle = msoLineDashStyleMixed\n"
           "Probe = Probe & \" \" & Err.Description",
     "4 -4115 Gridlines.Format.Line.DashStyle -2 is not supported on this engine",
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:majorGridlines>\")), \"<a:custDash><a:ds d=\"\"400000\"\" sp=\"\"300000\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<a:prstDash val=\"\"sysDot\"\"/>\") > 0"},
    // A new chart looks as Excel's: light grey gridlines, border and category axis line, no value
    // axis line, no tick marks, dark grey text (title 14 points, axis titles 10, the rest 9). The
    // engine's had B3B3B3 lines with tick marks out and black text at 13, 9 and 10 points. What the
    // macro sets itself then stands.
    // Automatic markers are Excel's circles of 5 points (the engine's were a shape of each series' own,
    // square, diamond, arrows, at 7 points); a marker the macro chose stays.
    {"Series_AutomaticMarkersAreCircles",
     WEEKS "ch.ChartType = xlXYScatter\nch.SetSourceData Range(\"A1:C6\")\n"
           "ch.SeriesCollection(2).MarkerStyle = xlMarkerStyleTriangle\n"
           "Probe = ch.SeriesCollection(1).MarkerStyle & \" \" & ch.SeriesCollection(1).MarkerSize & \" \" & "
           "ch.SeriesCollection(2).MarkerStyle",
     "8 5 3",
     "InStr(ChartXml(), \"<c:symbol val=\"\"circle\"\"/><c:size val=\"\"5\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<c:symbol val=\"\"triangle\"\"/>\") > 0 And InStr(ChartXml(), \"square\") = 0"},
    {"Series_AutomaticMarkersAreCircles_OfLinesAndNewSeries",
     WEEKS "ch.ChartType = xlLineMarkers\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.SeriesCollection.NewSeries.Values = Range(\"C2:C6\")\n"
           "Probe = ch.SeriesCollection(1).MarkerStyle & \" \" & ch.SeriesCollection(2).MarkerStyle",
     "8 8",
     "InStr(ChartXml(), \"diamond\") = 0 And InStr(ChartXml(), \"square\") = 0 And "
     "InStr(ChartXml(), \"<c:symbol val=\"\"circle\"\"/><c:size val=\"\"5\"\"/>\") > 0"},
    // A marker chosen for a line that had none is of Excel's 5 points (the engine's 7, saved as 8),
    // a size the macro set stays. The first series of a chart of columns and a line made a line too
    // fails naming the chart's type (it stayed a column, reported as done, and the line lost its
    // markers).
    {"Series_MarkerChosenForALineWithoutMarkers",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(2).ChartType = xlLine\n"
           "Probe = ch.SeriesCollection(2).MarkerStyle & \" \" & ch.SeriesCollection(2).MarkerSize\n"
           "ch.SeriesCollection(2).MarkerStyle = xlMarkerStyleCircle\n"
           "Set ch = ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\nch.ChartType = xlLine\n"
           "ch.SetSourceData Range(\"B1:B6\")\n"
           "ch.SeriesCollection(1).MarkerSize = 9\nch.SeriesCollection(1).MarkerStyle = xlMarkerStyleSquare\n"
           "Probe = Probe & \" \" & ActiveSheet.ChartObjects(1).Chart.SeriesCollection(2).MarkerSize & \" \" & "
           "ch.SeriesCollection(1).MarkerSize",
     "-4142 5 5 9",
     "InStr(ChartXmlAt(1), \"<c:symbol val=\"\"circle\"\"/><c:size val=\"\"5\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:symbol val=\"\"square\"\"/><c:size val=\"\"9\"\"/>\") > 0"},
    {"Series_EverySeriesAsLinesFails",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(2).ChartType = xlLineMarkers\n"
           "On Error Resume Next\nch.SeriesCollection(1).ChartType = xlLine\n"
           "Probe = Left(Err.Description, 30) & \" \" & ch.SeriesCollection(1).ChartType & \" \" & "
           "ch.SeriesCollection(2).ChartType",
     "Series.ChartType: every series 51 65", ""},
    // Bars stand as far apart as Excel's (the engine's were 100 % apart for every type): clustered
    // columns 219 % overlapping by 27 %, clustered bars 182 %, stacked 150 %; a gap the macro sets stays.
    {"Chart_BarsAsFarApartAsExcels",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nProbe = ch.ChartType",
     "51", "InStr(ChartXml(), \"<c:gapWidth val=\"\"219\"\"/><c:overlap val=\"\"-27\"\"/>\") > 0"},
    {"Chart_BarsAsFarApartAsExcels_Stacked",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.ChartType = xlBarStacked\nProbe = ch.ChartType",
     "58", "InStr(ChartXml(), \"<c:gapWidth val=\"\"150\"\"/><c:overlap val=\"\"100\"\"/>\") > 0"},
    {"Chart_BarsAsFarApartAsExcels_SetByTheMacro",
     WEEKS "ch.ChartType = xlBarClustered\nch.ChartGroups(1).GapWidth = 60\nch.SetSourceData Range(\"A1:C6\")\n"
           "Probe = ch.ChartType",
     "57", "InStr(ChartXml(), \"<c:gapWidth val=\"\"60\"\"/>\") > 0"},
    // Data labels shown are Excel's: dark grey at 9 points (the engine's were black at 10).
    {"Series_DataLabelsInExcelsLook",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(1).HasDataLabels = True\n"
           "Probe = ch.SeriesCollection(1).HasDataLabels",
     "True",
     "InStr(ChartXml(), \"<c:showVal val=\"\"1\"\"/>\") > 0 And InStr(ChartXml(), \"sz=\"\"1000\"\"\") = 0 And "
     "InStr(ChartXml(), \"<a:defRPr b=\"\"0\"\" sz=\"\"900\"\" spc=\"\"-1\"\" strike=\"\"noStrike\"\"><a:solidFill>"
     "<a:srgbClr val=\"\"404040\"\"/>\") > 0"},
    // A flat pie's slices are parted by white lines of 1.5 points, as Excel's (the engine's had none); a
    // 3-D pie's are not.
    {"Chart_PieSlicesPartedByWhite",
     ITEMS "ch.ChartType = xlPie\nch.SetSourceData Range(\"A1:B4\")\nProbe = ch.ChartType",
     "5",
     "InStr(ChartXml(), \"<c:dPt><c:idx val=\"\"0\"\"/><c:spPr><a:solidFill><a:srgbClr val=\"\"4472c4\"\"/>"
     "</a:solidFill><a:ln w=\"\"19080\"\"><a:solidFill><a:srgbClr val=\"\"ffffff\"\"/>\") > 0"},
    {"Chart_PieSlicesPartedByWhite_NotIn3D",
     ITEMS "ch.SetSourceData Range(\"A1:B4\")\nch.ChartType = xl3DPie\nProbe = ch.ChartType",
     "-4102", "InStr(ChartXml(), \"ffffff\"\"/></a:solidFill><a:round/></a:ln></c:spPr></c:dPt>\") = 0"},
    // A title given its text without HasTitle first shows as Excel's new title too, also in a With block.
    {"Chart_TitleTextShowsExcelsTitle",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nWith ch\n    .ChartTitle.Text = \"Weekly\"\nEnd With\n"
           "Probe = ch.HasTitle & \" \" & ch.ChartTitle.Text & \" \" & ch.ChartTitle.Font.Size",
     "True Weekly 14", "InStr(ChartXml(), \"sz=\"\"1400\"\"\") > 0"},
    // Chart.ApplyDataLabels labels every series (423 on the engine's charts); its Type, and a series' own,
    // choose what the labels show.
    {"Chart_ApplyDataLabels",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ApplyDataLabels\n"
           "Probe = ch.SeriesCollection(1).HasDataLabels & \" \" & ch.SeriesCollection(2).HasDataLabels",
     "True True", "InStr(ChartXml(), \"<c:showVal val=\"\"1\"\"/>\") > 0"},
    {"Chart_ApplyDataLabels_OfAPieByType",
     ITEMS "ch.SetSourceData Range(\"A1:B4\")\nch.ChartType = xlPie\n"
           "ActiveSheet.ChartObjects(1).Activate\nActiveChart.ApplyDataLabels Type:=xlDataLabelsShowPercent\n"
           "ch.SeriesCollection(1).ApplyDataLabels xlDataLabelsShowLabelAndPercent\n"
           "Probe = ch.SeriesCollection(1).HasDataLabels",
     "True",
     "InStr(ChartXml(), \"<c:showPercent val=\"\"1\"\"/>\") > 0 And InStr(ChartXml(), \"<c:showCatName val=\"\"1\"\"/>\") > 0"},
    // Series.Border, the older form of Format.Line (the engine's series had none: 423): a line's colour,
    // weight in Excel's border weights and dashes; the outline of bars, apart from their fill.
    {"Series_BorderOfLinesAndBars",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ChartType = xlLine\n"
           "ch.SeriesCollection(1).Border.Color = RGB(255, 0, 0)\nch.SeriesCollection(1).Border.Weight = xlThick\n"
           "ch.SeriesCollection(2).Border.LineStyle = xlDash\n"
           "Probe = ch.SeriesCollection(1).Border.Color & \" \" & ch.SeriesCollection(1).Border.Weight & \" \" & "
           "ch.SeriesCollection(1).Format.Line.Weight & \" \" & ch.SeriesCollection(2).Border.LineStyle",
     "255 4 2.25 -4115",
     "InStr(ChartXml(), \"<a:ln w=\"\"28440\"\"><a:solidFill><a:srgbClr val=\"\"ff0000\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<a:custDash>\") > 0"},
    {"Series_BorderOfLinesAndBars_OutlinesOfBars",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).Border.Color = RGB(0, 0, 0)\nch.SeriesCollection(1).Border.Weight = xlThin\n"
           "ch.SeriesCollection(2).Border.ColorIndex = 3\n"
           "Probe = ch.SeriesCollection(1).Interior.Color & \" \" & ch.SeriesCollection(1).Border.Color & \" \" & "
           "ch.SeriesCollection(1).Border.Weight & \" \" & ch.SeriesCollection(2).Border.Color",
     "12874308 0 2 255",
     "InStr(ChartXml(), \"<a:srgbClr val=\"\"4472c4\"\"/></a:solidFill><a:ln w=\"\"9360\"\"><a:solidFill>"
     "<a:srgbClr val=\"\"000000\"\"/>\") > 0"},
    // A scatter chart's style as Excel writes it: "smoothMarker" for smoothed lines, else "lineMarker"
    // (the engine wrote "line" for lines alone, which readers took for straight lines).
    {"Chart_ScatterStyleAsExcelWritesIt",
     WEEKS "ch.ChartType = xlXYScatterSmoothNoMarkers\nch.SetSourceData Range(\"A1:B6\")\nProbe = ch.ChartType",
     "73",
     "InStr(ChartXml(), \"<c:scatterStyle val=\"\"smoothMarker\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<c:smooth val=\"\"1\"\"/>\") > 0"},
    {"Chart_ScatterStyleAsExcelWritesIt_OfStraightLines",
     WEEKS "ch.ChartType = xlXYScatterLinesNoMarkers\nch.SetSourceData Range(\"A1:B6\")\nProbe = ch.ChartType",
     "75", "InStr(ChartXml(), \"<c:scatterStyle val=\"\"lineMarker\"\"/>\") > 0"},
    {"Chart_NewInExcelsLook",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.HasTitle = True\nch.ChartTitle.Text = \"Weekly\"\n"
           "ch.Axes(xlCategory).HasTitle = True\nch.Axes(xlCategory).AxisTitle.Text = \"Week\"\n"
           "ch.Axes(xlValue).MajorGridlines.Format.Line.ForeColor.RGB = RGB(255, 0, 0)\n"
           "Probe = ch.HasTitle & \" \" & ch.ChartTitle.Font.Size & \" \" & ch.Legend.Font.Size",
     "True 14 9",
     "InStr(ChartXml(), \"<c:majorGridlines><c:spPr><a:ln w=\"\"0\"\"><a:solidFill><a:srgbClr val=\"\"ff0000\"\"/>\") > 0 "
     "And InStr(ChartXml(), \"val=\"\"b3b3b3\"\"\") = 0 And InStr(ChartXml(), \"<c:majorTickMark val=\"\"out\"\"/>\") = 0 "
     "And InStr(ChartXml(), \"sz=\"\"1400\"\"\") > 0 And InStr(ChartXml(), \"sz=\"\"1000\"\"\") > 0 "
     "And InStr(ChartXml(), \"sz=\"\"1300\"\"\") = 0 And InStr(ChartXml(), \"595959\") > 0 "
     "And InStr(ChartXml(), \"<a:ln w=\"\"0\"\"><a:solidFill><a:srgbClr val=\"\"d9d9d9\"\"/>\") > 0"},
    // The legend's side read back as set (the engine's charts have no Legend: 423); none without a legend.
    {"Legend_PositionReadBack",
     ITEMS "ch.SetSourceData Range(\"A1:C4\")\nv = co.Chart.Legend.Position\n"
           "ch.Legend.Position = xlLegendPositionBottom\nx = ch.Legend.Position = xlLegendPositionBottom\n"
           "ActiveSheet.ChartObjects(1).Chart.Legend.Position = xlLegendPositionTop\n"
           "Probe = v & \" \" & x & \" \" & ActiveSheet.ChartObjects(1).Chart.Legend.Position",
     "-4152 True -4160", ""},
    {"Legend_PositionOfNoLegendFails",
     ITEMS "ch.SetSourceData Range(\"A1:C4\")\nch.HasLegend = False\nProbe = ch.Legend.Position",
     "fails: the chart has no legend", ""},
    {"Legend_PositionOfEachSide",
     ITEMS "ch.SetSourceData Range(\"A1:C4\")\nch.Legend.Position = xlLegendPositionBottom\nv = "
           "ch.Legend.Position\n"
           "ch.Legend.Position = xlLegendPositionTop\nv = v & \" \" & ch.Legend.Position\n"
           "ch.Legend.Position = xlLegendPositionLeft\nv = v & \" \" & ch.Legend.Position\n"
           "ch.Legend.Position = xlLegendPositionRight\nProbe = v & \" \" & co.Chart.Legend.Position",
     "-4107 -4160 -4131 -4152", ""},
    {"Chart_LegendDeletedAndItsFontThen",
     WEEKS
     "ch.SetSourceData Range(\"A1:C6\")\nch.Legend.Delete\nProbe = ch.HasLegend\nch.Legend.Font.Bold = True",
     "fails: the chart has no legend", ""},
    // A secondary value axis in the look of the primary one, as Excel makes it: no line or tick
    // marks, labels in dark grey at 9 points (the engine's had a grey line, tick marks out and black
    // labels at 10). In the file it is the axis at the right, after the hidden secondary category axis.
    {"Axes_SecondaryValueAxisInExcelsLook",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(2).ChartType = xlLine\n"
           "ch.SeriesCollection(2).AxisGroup = xlSecondary\nProbe = ch.SeriesCollection(2).AxisGroup",
     "2",
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:axPos val=\"\"r\"\"/>\")), \"<c:majorTickMark val=\"\"none\"\"/>\") > 0 "
     "And InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:axPos val=\"\"r\"\"/>\")), \"b3b3b3\") = 0 "
     "And InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:axPos val=\"\"r\"\"/>\")), \"sz=\"\"900\"\"\") > 0 "
     "And InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:axPos val=\"\"r\"\"/>\")), \"sz=\"\"1000\"\"\") = 0"},
    // Axes shown and hidden, the secondary one in a With block (the engine's charts had no HasAxis).
    {"Chart_HasAxis",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.SeriesCollection(2).AxisGroup = xlSecondary\n"
           "ch.HasAxis(xlValue) = False\nWith ch\n    .HasAxis(xlValue, xlSecondary) = True\nEnd With\n"
           "Probe = ch.HasAxis(xlValue) & \" \" & ch.HasAxis(xlCategory, xlPrimary) & \" \" & "
           "ch.HasAxis(xlValue, 2)",
     "False True True", "InStr(ChartXml(), \"<c:delete val=\"\"1\"\"/>\") > 0"},
    // Titles and axes taken away: an axis' HasTitle = False left its title (it was only ever set True),
    // ChartTitle.Delete failed with 423 and an axis' Delete left the axis shown.
    {"Chart_TitlesAndAxesDeleted",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\n"
           "ch.Axes(xlValue).HasTitle = True\nch.Axes(xlValue).AxisTitle.Text = \"Units sold\"\n"
           "ch.Axes(xlCategory).HasTitle = True\nch.Axes(xlCategory).AxisTitle.Text = \"Week of year\"\n"
           "ch.Axes(xlValue).HasTitle = False\nch.Axes(xlCategory).AxisTitle.Delete\n"
           "ch.HasTitle = True\nch.ChartTitle.Text = \"Sales by week\"\n"
           "With co.Chart\n    .ChartTitle.Delete\n    .Axes(xlValue, xlPrimary).Delete\nEnd With\n"
           "Probe = ch.Axes(xlValue).HasTitle & \" \" & ch.Axes(xlCategory).HasTitle & \" \" & ch.HasTitle & \" \" & "
           "ch.HasAxis(xlValue) & \" \" & ch.HasAxis(xlCategory)",
     "False False False False True",
     "InStr(ChartXml(), \"<c:delete val=\"\"1\"\"/>\") > 0 And InStr(ChartXml(), \"Units sold\") = 0 And "
     "InStr(ChartXml(), \"Week of year\") = 0 And InStr(ChartXml(), \"Sales by week\") = 0"},
    // A chart made on a sheet another sheet is active over: once its source was set the engine took
    // it for the active sheet's, and every later member failed ("chart not found").
    {"Chart_OnASheetThatIsNotActive",
     WEEKS_DATA
     "Dim co As ChartObject\nWorksheets.Add.Name = \"Report\"\n"
     "Set co = Worksheets(\"Sheet1\").ChartObjects.Add(200, 20, 360, 220)\n"
     "co.Chart.SetSourceData Worksheets(\"Sheet1\").Range(\"A1:C6\")\nco.Chart.ChartType = xlLine\n"
     "co.Chart.HasTitle = True\nco.Chart.ChartTitle.Text = \"Weekly\"\n"
     "co.Chart.SeriesCollection(1).Format.Line.ForeColor.RGB = RGB(255, 0, 0)\n"
     "Probe = co.Chart.SeriesCollection.Count & \" \" & Worksheets(\"Report\").ChartObjects.Count",
     "3 0",
     "ChartCount(\"Sheet1\") = 1 And ChartTitle(\"Sheet1\") = \"Weekly\" And InStr(ChartXml(), \"ff0000\") > "
     "0"},
    // Chart.Location: put where it is, nothing changes; anywhere else fails naming the member (the
    // engine failed with 446 or 91, naming nothing).
    {"Chart_LocationWhereItIs",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.Location Where:=xlLocationAsObject, Name:=\"Sheet1\"\n"
           "Probe = ActiveSheet.ChartObjects.Count",
     "1", ""},
    // A chart of a sheet put on a chart sheet of its own, before its sheet, with its look, its text
    // series name and its axis skip (it failed naming the member); the chart leaves the sheet.
    {"Chart_LocationOnANewSheet",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = True\n"
           "ch.ChartTitle.Text = \"Weekly\"\nch.SeriesCollection(2).Format.Line.ForeColor.RGB = RGB(255, 0, 0)\n"
           "ch.SeriesCollection(1).Name = \"Gross\"\nch.Axes(xlCategory).TickLabelSpacing = 2\n"
           "ch.ChartArea.Interior.Color = RGB(242, 242, 242)\nch.Location Where:=xlLocationAsNewSheet\n"
           "Probe = ActiveSheet.Name & \"|\" & Sheets(1).Name & \"|\" & Sheets.Count & \"|\" & "
           "Worksheets(\"Sheet1\").ChartObjects.Count & \"|\" & ActiveChart.ChartType & \"|\" & "
           "ActiveChart.ChartTitle.Text & \"|\" & ActiveChart.SeriesCollection(1).Name & \"|\" & "
           "ActiveChart.SeriesCollection(2).Format.Line.ForeColor.RGB & \"|\" & "
           "ActiveChart.Axes(xlCategory).TickLabelSpacing & \"|\" & ActiveChart.ChartArea.Interior.Color",
     "Chart1|Chart1|2|0|4|Weekly|Gross|255|2|15921906",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Chart1\"\"\") And PartHas(\"[Content_Types].xml\", "
     "\"chartsheet\") And InStr(" CHART_XML ", \"<c:lineChart>\") > 0 And InStr(" CHART_XML
     ", \"<c:v>Gross</c:v>\") > 0 And InStr(" CHART_XML ", \"ff0000\") > 0 And InStr(" CHART_XML
     ", \"<c:tickLblSkip val=\"\"2\"\"/>\") > 0 And ChartXmlAt(2) = \"\""},
    // Named, and the chart returned set to a name.
    {"Chart_LocationOnANewSheetNamedAndReturned",
     WEEKS "Dim c As Chart\nch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlPie\n"
           "Set c = ch.Location(Where:=xlLocationAsNewSheet, Name:=\"Sales pie\")\nc.HasLegend = False\n"
           "Probe = c.Name & \"|\" & ActiveSheet.Name & \"|\" & c.ChartType & \"|\" & c.HasLegend",
     "Sales pie|Sales pie|5|False", "PartHas(\"xl/workbook.xml\", \"name=\"\"Sales pie\"\"\")"},
    // Onto another worksheet, at its place and size, with its name and looks; the sheet it left has
    // no chart; a sheet the workbook lacks fails.
    {"Chart_LocationOntoAnotherWorksheet",
     WEEKS "Dim c As Chart\nWorksheets.Add(After:=ActiveSheet).Name = \"Summary\"\n"
           "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(1).Name = \"Gross\"\n"
           "co.Name = \"Sales chart\"\nSet c = ch.Location(Where:=xlLocationAsObject, Name:=\"Summary\")\n"
           "Probe = Worksheets(\"Sheet1\").ChartObjects.Count & \"|\" & Worksheets(\"Summary\").ChartObjects(1).Name & "
           "\"|\" & c.ChartType & \"|\" & c.SeriesCollection(1).Name & \"|\" & "
           "Worksheets(\"Summary\").ChartObjects(1).Left & \"|\" & Worksheets(\"Summary\").ChartObjects(1).Width\n"
           "On Error Resume Next\nc.Location xlLocationAsObject, \"Nowhere\"\nProbe = Probe & \"|\" & Err.Number",
     "0|Sales chart|4|Gross|200|360|1004",
     "InStr(" CHART_XML ", \"<c:v>Gross</c:v>\") > 0 And ChartXmlAt(2) = \"\""},
    // The collection: Count, Item, For Each, names from the header row.
    {"SeriesCollection_CountItemAndForEach",
     WEEKS "Dim s As Series\nch.ChartType = xlLine\nch.SetSourceData Source:=Range(\"B1:C6\")\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection.Item(2).Name\n"
           "For Each s In ch.SeriesCollection\n    Probe = Probe & \" \" & s.Name\nNext s",
     "2 COGS Sales COGS", "InStr(ChartXml(), \"Sheet1!$C$2:$C$6\") > 0"},
    {"SeriesCollection_ByName",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
           "Dim v\nv = ch.SeriesCollection(\"Sales\").Values\nProbe = UBound(v) & \" \" & v(4)",
     "5 17", ""},
    // SeriesCollection.Add: members_series_test.cpp.

    // A series' own cells: members_series_test.cpp.
    {"Series_NewSeriesCounted",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:B6\")\nch.SeriesCollection.NewSeries\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name",
     "2 Series2", ""},
    // The stacked types stack their series however the series came: set by SetSourceData after the
    // type (the engine stacked none of them), by rows, or one by one through NewSeries.
    {"Chart_StackedTypesStackTheirSeries",
     WEEKS "ch.ChartType = xlAreaStacked\nch.SetSourceData Source:=Range(\"A1:C6\")\nProbe = ch.ChartType",
     "76", "InStr(ChartXml(), \"<c:grouping val=\"\"stacked\"\"/>\") > 0"},
    {"Chart_StackedTypesStackTheirSeries_ByRows",
     WEEKS "ch.ChartType = xlColumnStacked100\nch.SetSourceData Source:=Range(\"A1:C6\"), PlotBy:=xlRows\n"
           "Probe = ch.ChartType & \" \" & ch.SeriesCollection.Count",
     "53 5", "InStr(ChartXml(), \"<c:grouping val=\"\"percentStacked\"\"/>\") > 0"},
    {"Chart_StackedTypesStackTheirSeries_OneByOne",
     WEEKS "ch.ChartType = xlBarStacked\n"
           "With ch.SeriesCollection.NewSeries\n    .Values = Range(\"B2:B6\"): .Name = \"Sales\"\nEnd With\n"
           "With ch.SeriesCollection.NewSeries\n    .Values = Range(\"C2:C6\"): .Name = \"COGS\"\nEnd With\n"
           "Probe = ch.ChartType & \" \" & ch.SeriesCollection.Count",
     "58 2",
     "InStr(ChartXml(), \"<c:barDir val=\"\"bar\"\"/><c:grouping val=\"\"stacked\"\"/>\") > 0"},
    // A scatter chart with markers, smoothing and a trend line.
    {"Series_ScatterMarkersSmoothAndTrendline",
     WEEKS "Dim s As Series\nch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlXYScatter\nSet s = "
           "ch.SeriesCollection(1)\n"
           "s.MarkerStyle = xlMarkerStyleCircle\ns.MarkerSize = 7\ns.Smooth = True\n"
           "s.Trendlines.Add Type:=xlLinear, DisplayEquation:=True\n"
           "Probe = s.Name & \" \" & UBound(s.XValues) & \" \" & s.MarkerStyle & \" \" & s.MarkerSize & \" "
           "\" & s.Smooth & \" \" & s.Trendlines.Count",
     "Sales 5 8 7 True 1",
     "InStr(" CHART_XML ", \"<c:scatterChart>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:yVal><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:symbol val=\"\"circle\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:smooth val=\"\"1\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:trendlineType val=\"\"linear\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:dispEq val=\"\"1\"\"/>\") > 0"},
    // A trend line's kind, order, reach and name set after Add, in the recorder's With block and
    // through a variable, read back, and one deleted (Type failed to compile, the rest raised 423);
    // a new kind keeps the dotted line in the series' colour (a scatter's curve took the series'
    // own line, none).
    {"Trendline_MembersSetAfterAdd",
     WEEKS "Dim t As Trendline\nch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlXYScatter\n"
           "With ch.SeriesCollection(1).Trendlines.Add\n    .Type = xlPolynomial\n    .Order = 3\n"
           "    .Forward = 2\n    .DisplayEquation = True\n    .Name = \"Cubic fit\"\nEnd With\n"
           "Set t = ch.SeriesCollection(1).Trendlines.Add(Type:=xlLinear)\nt.Type = xlExponential\n"
           "t.Backward = 0.5\n"
           "With ch.SeriesCollection(1).Trendlines(1)\n"
           "    v = .Type & \" \" & .Order & \" \" & .Forward & \" \" & .Name & \" \" & .DisplayEquation\n"
           "End With\n"
           "v = v & \"; \" & t.Type & \" \" & t.Backward\n"
           "ch.SeriesCollection(1).Trendlines(1).Delete\n"
           "Probe = v & \"; \" & ch.SeriesCollection(1).Trendlines.Count & \" \" & "
           "ch.SeriesCollection(1).Trendlines(1).Type",
     "3 3 2 Cubic fit True; 5 0.5; 1 5",
     "InStr(" CHART_XML ", \"<c:trendlineType val=\"\"exp\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:backward val=\"\"0.5\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:trendlineType val=\"\"poly\"\"/>\") = 0 And "
     "InStr(" CHART_XML ", \"<c:trendline><c:spPr><a:ln w=\"\"19080\"\"><a:solidFill>\") > 0"},
    // A trend line's own line: colour, weight, dashes (the engine's trend lines had no Format: 423).
    {"Series_TrendlineLineFormatted",
     WEEKS "Dim t As Trendline\nch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlXYScatter\n"
           "Set t = ch.SeriesCollection(1).Trendlines.Add(Type:=xlLinear)\n"
           "t.Format.Line.ForeColor.RGB = RGB(255, 0, 0)\nt.Format.Line.DashStyle = msoLineDash\n"
           "t.Format.Line.Weight = 2\n"
           "Probe = t.Format.Line.ForeColor.RGB & \" \" & t.Format.Line.DashStyle & \" \" & t.Border.Weight",
     "255 4 2",
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:trendline>\")), \"ff0000\") > 0 And "
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:trendline>\")), \"<a:custDash>\") > 0"},
    // A trend line's label: the equation's format, font and place (the engine's trend lines had no
    // DataLabel: 438; the engine saved no label, so a file lost them). Also the label's font through
    // its text frame in a With block over the trend line Add returns, as assistants write it.
    {"Trendline_DataLabelFormattedAndPlaced",
     WEEKS "Dim t As Trendline\nch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlXYScatter\n"
           "Set t = ch.SeriesCollection(1).Trendlines.Add(Type:=xlLinear, DisplayEquation:=True)\n"
           "t.DisplayRSquared = True\nt.DataLabel.NumberFormat = \"0.000\"\nt.DataLabel.Font.Size = 12\n"
           "t.DataLabel.Font.Color = RGB(255, 0, 0)\nt.DataLabel.Left = 240\nt.DataLabel.Top = 44\n"
           "With ch.SeriesCollection(1).Trendlines.Add(Type:=xlPolynomial, Order:=2, DisplayEquation:=True)\n"
           "    .DataLabel.Format.TextFrame2.TextRange.Font.Bold = msoTrue\nEnd With\n"
           "Probe = t.DataLabel.NumberFormat & \" \" & t.DataLabel.Font.Size & \" \" & t.DataLabel.Left & \" \" & "
           "t.DataLabel.Top & \" \" & ch.SeriesCollection(1).Trendlines(2).DataLabel.Font.Bold",
     "0.000 12 240 44 True",
     "InStr(" CHART_XML ", \"<c:dispEq val=\"\"1\"\"/><c:trendlineLbl><c:layout><c:manualLayout><c:xMode "
     "val=\"\"edge\"\"/><c:yMode val=\"\"edge\"\"/><c:x val=\"\"0.666\") > 0 And "
     "InStr(" CHART_XML ", \"<c:numFmt formatCode=\"\"0.000\"\" sourceLinked=\"\"0\"\"/><c:txPr>\") > 0 And "
     "InStr(" CHART_XML ", \"<a:defRPr sz=\"\"1200\"\"><a:solidFill><a:srgbClr val=\"\"FF0000\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:layout/><c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr b=\"\"1\"\">\") > 0"},
    // A series drawn dashed, as for a target or a forecast (the engine's series lines had no
    // DashStyle: 423).
    {"Series_DashedLine",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ChartType = xlLine\n"
           "ch.SeriesCollection(2).Format.Line.DashStyle = msoLineDash\n"
           "Probe = ch.SeriesCollection(2).Format.Line.DashStyle & \" \" & "
           "ch.SeriesCollection(1).Format.Line.DashStyle",
     "4 1", "InStr(" CHART_XML ", \"<a:custDash>\") > 0"},
    // Excel's system dashes, which the engine's constants lack (msoLineSysDash was Empty, and the line
    // failed naming the member), and its long dash dot: saved in Excel's proportions.
    {"Series_DashedLineOfTheOtherDashes",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ChartType = xlLine\n"
           "ch.SeriesCollection(1).Format.Line.DashStyle = msoLineSysDash\n"
           "ch.SeriesCollection(2).Format.Line.DashStyle = msoLineLongDashDot\n"
           "ch.Axes(xlValue).MajorGridlines.Format.Line.DashStyle = msoLineSysDot\n"
           "Probe = msoLineSysDash & \" \" & msoLineSysDot & \" \" & msoLineSysDashDot & \" \" & "
           "ch.SeriesCollection(1).Format.Line.DashStyle",
     "10 11 12 4",
     "InStr(" CHART_XML ", \"<a:custDash><a:ds d=\"\"300000\"\" sp=\"\"100000\"\"/></a:custDash>\") > 0 And "
     "InStr(" CHART_XML ", \"<a:ds d=\"\"100000\"\" sp=\"\"300000\"\"/><a:ds d=\"\"800000\"\" sp=\"\"300000\"\"/>\") > 0"},
    // A new trend line is Excel's: dotted, 1.5 points, in its series' colour (the engine's was thin and black).
    {"Series_TrendlineReturnedByAdd",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlXYScatter\n"
           "With ch.SeriesCollection(1).Trendlines.Add(Type:=xlPolynomial, Order:=2)\n"
           "    .DisplayRSquared = True\nEnd With\nProbe = ch.SeriesCollection(1).Trendlines.Count",
     "1",
     "InStr(" CHART_XML ", \"<c:trendlineType val=\"\"poly\"\"/>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:order val=\"\"2\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:dispRSqr val=\"\"1\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:trendline><c:spPr><a:ln "
     "w=\"\"19080\"\"><a:solidFill><a:srgbClr val=\"\"4472c4\"\"/></a:solidFill><a:prstDash val=\"\"sysDot\"\"/>\") > 0"},
    {"Series_NoMarkers",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.SeriesCollection(1).MarkerStyle = xlMarkerStyleNone\n"
           "Probe = ch.SeriesCollection(1).MarkerStyle",
     "-4142", "InStr(" CHART_XML ", \"<c:symbol val=\"\"none\"\"/>\") > 0"},
    // A copy of the sheet has its charts as Excel's: the engine named the copied chart anew ("Object 1"),
    // so ChartObjects("Sales chart") of the copy failed and its noted looks (axis skips, a line's
    // smoothing) were lost.
    {"ChartObject_OfACopiedSheetKeepsItsNameAndLooks",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nco.Name = \"Sales chart\"\n"
           "ch.Axes(xlCategory).TickLabelSpacing = 2\nch.SeriesCollection(2).Smooth = True\n"
           "ActiveSheet.Copy After:=ActiveSheet\n"
           "Dim copied As Chart\nSet copied = ActiveSheet.ChartObjects(\"Sales chart\").Chart\n"
           "Probe = ActiveSheet.Name & \" \" & copied.Axes(xlCategory).TickLabelSpacing & \" \" & "
           "copied.SeriesCollection(1).Smooth & \" \" & copied.SeriesCollection(2).Smooth & \" \" & "
           "Worksheets(1).ChartObjects(1).Name",
     "Sheet1 (2) 2 False True Sales chart",
     "InStr(ChartXmlAt(2), \"<c:tickLblSkip val=\"\"2\"\"/>\") > 0 And InStr(ChartXmlAt(2), \"<c:smooth "
     "val=\"\"1\"\"/>\") > 0 And PartHas(\"xl/drawings/drawing2.xml\", \"name=\"\"Sales chart\"\"\")"},
    // One line smoothed among straight ones (the engine smooths a chart type's lines together), and
    // all of them in turn, as "smooth lines" is written; a deleted series takes its smoothing along.
    {"Series_SmoothedOneOfSeveral",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(2).Smooth = True\n"
           "Probe = ch.SeriesCollection(1).Smooth & \" \" & ch.SeriesCollection(2).Smooth",
     "False True",
     "InStr(" CHART_XML ", \"<c:smooth val=\"\"0\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:smooth val=\"\"0\"\"/>\") < InStr(" CHART_XML ", \"<c:smooth val=\"\"1\"\"/>\")"},
    {"Series_SmoothedInTurnThenOneStraightAgain",
     WEEKS "Dim s As Series\nch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
           "For Each s In ch.SeriesCollection\n    s.Smooth = True\nNext s\n"
           "Probe = ch.SeriesCollection(1).Smooth & \" \" & ch.SeriesCollection(2).Smooth\n"
           "ch.SeriesCollection(1).Smooth = False\n"
           "Probe = Probe & \" \" & ch.SeriesCollection(1).Smooth & \" \" & ch.SeriesCollection(2).Smooth",
     "True True False True",
     "InStr(" CHART_XML ", \"<c:smooth val=\"\"0\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:smooth val=\"\"0\"\"/>\") < InStr(" CHART_XML ", \"<c:smooth val=\"\"1\"\"/>\")"},
    {"Series_SmoothingGoesWithADeletedSeries",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"A1:C6\")\nch.SeriesCollection(2).Smooth = True\n"
           "ch.SeriesCollection(1).Delete\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Smooth & \" \" & "
           "ch.SeriesCollection(2).Smooth",
     "2 True False",
     "InStr(" CHART_XML ", \"<c:smooth val=\"\"1\"\"/>\") < InStr(" CHART_XML
     ", \"<c:smooth val=\"\"0\"\"/>\") And InStr(" CHART_XML ", \"<c:smooth val=\"\"1\"\"/>\") > 0"},

    // The line's format.
    {"Series_FormatLine",
     WEEKS
     "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
     "With ch.SeriesCollection(1).Format.Line\n    .Visible = msoTrue\n    .ForeColor.RGB = RGB(255, 0, 0)\n"
     "    .Weight = 2.25\nEnd With\nch.SeriesCollection(2).Format.Line.Visible = msoFalse\n"
     "Probe = ch.SeriesCollection(1).Format.Line.ForeColor.RGB & \" \" & "
     "ch.SeriesCollection(1).Format.Line.Weight",
     "255 2.25",
     "InStr(" CHART_XML ", \"<a:ln w=\"\"28440\"\"><a:solidFill><a:srgbClr val=\"\"ff0000\"\"/>\") > 0 "
     "And InStr(" CHART_XML ", \"<a:noFill/></a:ln>\") > 0"},

    // The fill of a column's series, and its old name Interior.
    {"Series_FormatFillAndInterior",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "With ch.SeriesCollection(1).Format.Fill\n    .Visible = msoTrue\n    .Solid\n"
           "    .ForeColor.RGB = RGB(255, 0, 0)\n    .Transparency = 0.25\nEnd With\n"
           "ch.SeriesCollection(2).Interior.Color = RGB(0, 0, 255)\n"
           "Probe = ch.SeriesCollection(1).Format.Fill.ForeColor.RGB & \" \" & "
           "ch.SeriesCollection(1).Format.Fill.Transparency & \" \" & ch.SeriesCollection(2).Interior.Color",
     "255 0.25 16711680",
     "InStr(" CHART_XML
     ", \"<a:srgbClr val=\"\"ff0000\"\"><a:alpha val=\"\"75000\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<a:srgbClr val=\"\"0000ff\"\"\") > 0"},
    // One column of a series in a colour of its own.
    {"Series_PointsFill",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.SeriesCollection(1).Points(3).Format.Fill.ForeColor.RGB = RGB(255, 0, 0)\n"
           "ch.SeriesCollection(1).Points(5).Interior.Color = RGB(0, 0, 255)\n"
           "Probe = ch.SeriesCollection(1).Points(3).Format.Fill.ForeColor.RGB & \" \" & "
           "(ch.SeriesCollection(1).Points(1).Interior.Color <> RGB(255, 0, 0))",
     "255 True",
     "InStr(" CHART_XML ", \"<c:dPt><c:idx val=\"\"2\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:idx val=\"\"4\"\"/>\") > 0 And InStr(" CHART_XML ", \"ff0000\") > 0"},
    // Every column its own colour, counted through Points.
    {"Series_PointsCountedAndTakenOneByOne",
     WEEKS
     "Dim s As Series, i As Long\nch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
     "Set s = ch.SeriesCollection(1)\nFor i = 1 To s.Points.Count\n"
     "    If s.Values(i) > 15 Then s.Points.Item(i).Format.Fill.ForeColor.RGB = RGB(255, 0, 0)\nNext i\n"
     "Probe = s.Points.Count",
     "5",
     "InStr(" CHART_XML ", \"<c:dPt><c:idx val=\"\"3\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:idx val=\"\"4\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:idx val=\"\"2\"\"/>\") = 0"},
    {"Series_PointOutOfRangeFails",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.SeriesCollection(1).Points(6).Interior.Color = 255\nProbe = 1",
     "fails: the series has 5 points", ""},
    // Charts.Add: the macro recorder's block of Excel 2003, and a chart set from Location, end on
    // the sheet Location names; without Location a sheet of its own stands for the chart sheet.
    {"Charts_AddPlacedOnTheSheetByLocation",
     WEEKS_DATA "Charts.Add\nActiveChart.ChartType = xlColumnClustered\n"
                "ActiveChart.SetSourceData Source:=Sheets(\"Sheet1\").Range(\"A1:C6\"), PlotBy:=xlColumns\n"
                "ActiveChart.Location Where:=xlLocationAsObject, Name:=\"Sheet1\"\n"
                "ActiveChart.HasTitle = True\nActiveChart.ChartTitle.Text = \"Weekly\"\n"
                "Probe = Sheets.Count & \" \" & ActiveSheet.ChartObjects.Count & \" \" & "
                "ActiveChart.SeriesCollection.Count",
     "1 1 3", "ChartCount(\"Sheet1\") = 1 And ChartTitle(\"Sheet1\") = \"Weekly\""},
    {"Charts_AddInAWithBlockAndChainedToLocation",
     WEEKS_DATA "With Charts.Add\n    .ChartType = xlLine\n    .SetSourceData Source:=Sheets(\"Sheet1\").Range(\"B1:C6\")\n"
                "    .Location Where:=xlLocationAsObject, Name:=\"Sheet1\"\nEnd With\n"
                "Charts.Add.Location xlLocationAsObject, \"Sheet1\"\n"
                "Probe = Sheets.Count & \" \" & ActiveSheet.ChartObjects.Count & \" \" & "
                "ActiveSheet.ChartObjects(1).Chart.ChartType",
     "1 2 4", ""},
    {"Charts_AddSetFromLocation",
     WEEKS_DATA "Dim ws As Worksheet, ch As Chart\nSet ws = ActiveSheet\nSet ch = Charts.Add\n"
                "ch.ChartType = xlLine\nch.SetSourceData Source:=ws.Range(\"B1:B6\")\n"
                "Set ch = ch.Location(Where:=xlLocationAsObject, Name:=ws.Name)\n"
                "ch.Parent.Left = 250\nProbe = ch.SeriesCollection(1).Name & \" \" & ws.ChartObjects(1).Left",
     "Sales 250", "ChartKind(\"Sheet1\") = \"com.sun.star.chart.LineDiagram\""},
    // The sheet standing for the chart sheet is saved as a chart sheet (it was saved as a worksheet holding
    // the chart), and comes back so when the file is opened again.
    {"Charts_AddOfAChartSheetStandsOnASheetOfItsOwn",
     WEEKS_DATA "Charts.Add\nActiveChart.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"B1:C6\")\n"
                "Probe = Sheets(1).Name & \" \" & ActiveSheet.Name & \" \" & Sheets(2).Name & \" \" & "
                "ActiveChart.SeriesCollection(1).Name",
     "Chart1 Chart1 Sheet1 Sales",
     "SheetList() = \"Chart1,Sheet1\" And ChartCount(\"Chart1\") = 1 And "
     "PartHas(\"xl/chartsheets/sheet1.xml\", \"<drawing r:id=\") And "
     "PartHas(\"xl/_rels/workbook.xml.rels\", \"relationships/chartsheet\"\" Target=\"\"chartsheets/sheet1.xml\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:absoluteAnchor><xdr:pos x=\"\"0\"\" y=\"\"0\"\"/>"
     "<xdr:ext cx=\"\"8775720\"\" cy=\"\"6400800\"\"/>\") And Not PartHas(\"xl/worksheets/sheet1.xml\", \"<\")"},
    // A loop over the worksheets that formats each one's first cell meets the sheets standing for chart sheets (Excel's
    // loop leaves chart sheets out); a format alone does not make them worksheets in the saved file (they were saved as
    // worksheets holding the chart).
    {"Charts_AddedSheetsStayChartSheetsThroughALoopOverTheWorksheets",
     "Range(\"A1:B1\").Value = Array(\"Week\", \"Sales\")\n"
     "Range(\"A2:B4\").Value = 3\n"
     "Dim ws As Worksheet, first As Chart, second As Chart\n"
     "Set first = Charts.Add\n"
     "first.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"A1:B4\")\n"
     "Set second = Charts.Add\n"
     "second.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"A1:B4\")\n"
     "For Each ws In ThisWorkbook.Worksheets\n"
     "    ws.Range(\"A1\").Font.Bold = True\n"
     "Next ws\n"
     "Probe = first.Name & \" \" & second.Name & \" \" & Sheets(3).Range(\"A1\").Font.Bold",
     "Chart1 Chart2 True",
     "SheetList() = \"Chart2,Chart1,Sheet1\" And PartHas(\"xl/_rels/workbook.xml.rels\", \"chartsheet\"\" Target=\"\"chartsheets/sheet1.xml\") And PartHas(\"xl/_rels/workbook.xml.rels\", \"chartsheet\"\" Target=\"\"chartsheets/sheet2.xml\") And PartHas(\"xl/_rels/workbook.xml.rels\", \"worksheet\"\" Target=\"\"worksheets/sheet3.xml\")"},
    // Workbook.Charts: the chart sheets' charts, counted, by index and name and in a For Each,
    // one renamed by Location (438 before: the engine has no Charts collection).
    {"Charts_TheChartSheetsCharts",
     "Dim c As Chart, n As Long, names As String\nRange(\"A1:B3\").Value = 1\nCharts.Add\n"
     "ActiveChart.SetSourceData Worksheets(\"Sheet1\").Range(\"A1:B3\")\n"
     "ActiveChart.Location Where:=xlLocationAsNewSheet, Name:=\"Sales Chart\"\n"
     "Worksheets(\"Sheet1\").Activate\nCharts.Add After:=Worksheets(Worksheets.Count)\n"
     "n = ActiveWorkbook.Charts.Count\nFor Each c In ThisWorkbook.Charts\n    names = names & c.Name & \";\"\nNext c\n"
     "Charts(\"Sales Chart\").HasTitle = True\nCharts(\"Sales Chart\").ChartTitle.Text = \"Sales\"\n"
     "Probe = n & \" \" & names & \" \" & Charts(1).ChartTitle.Text & \" \" & Sheets.Count & \" \" & "
     "ThisWorkbook.Charts(2).Name",
     "2 Sales Chart;Chart1; Sales 3 Chart1",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Sales Chart\"\"\") And PartHas(\"[Content_Types].xml\", \"chartsheet\")"},
    {"Charts_OfAWorkbookWithoutChartSheets",
     "Range(\"A1:B3\").Value = 1\nActiveSheet.ChartObjects.Add 10, 10, 200, 100\nProbe = Charts.Count",
     "0", ""},
    {"Charts_ItemOfNoChartSheetFails", "Dim c\nSet c = Charts(1)\nProbe = 1", "fails: Charts(1)", ""},
    {"Charts_AddAfterAndNamedByLocation",
     WEEKS_DATA "Dim ch As Chart\nSet ch = Charts.Add(After:=Sheets(Sheets.Count))\n"
                "ch.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"A1:C6\")\n"
                "ch.Location Where:=xlLocationAsNewSheet, Name:=\"Sales Chart\"\n"
                "Set ch = Charts.Add(After:=Sheets(Sheets.Count))\n"
                "Probe = Sheets(1).Name & \",\" & Sheets(2).Name & \",\" & Sheets(3).Name",
     "Sheet1,Sales Chart,Chart1", "ChartCount(\"Sales Chart\") = 1"},
    {"Charts_AddedAsSheetsOfTypeChart",
     WEEKS_DATA "Dim ch As Chart\nSet ch = Sheets.Add(After:=Sheets(1), Type:=xlChart)\n"
                "ch.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"B1:C6\")\nSheets.Add Type:=xlChart\n"
                "Probe = Sheets(2).Name & \" \" & ActiveSheet.Name & \" \" & ch.SeriesCollection.Count",
     "Chart2 Chart2 2",
     "SheetList() = \"Sheet1,Chart2,Chart1\" And ChartCount(\"Chart1\") = 1 And ChartCount(\"Chart2\") = 1"},
    {"Chart_NameReadAsExcels",
     WEEKS "Dim sheetChart As Chart\nco.Activate\nProbe = ch.Name & \"|\" & ActiveChart.Name\n"
           "Set sheetChart = Charts.Add\nProbe = Probe & \"|\" & sheetChart.Name & \"|\" & ActiveChart.Name",
     "Sheet1 Chart 1|Sheet1 Chart 1|Chart1|Chart1", ""},
    {"Charts_AddNamedAsItsSheet",
     WEEKS_DATA "Dim ch As Chart, co As ChartObject\nSet ch = Charts.Add\nch.Name = \"Weekly Chart\"\n"
                "ActiveChart.SetSourceData Source:=Worksheets(\"Sheet1\").Range(\"B1:C6\")\n"
                "Sheets(\"Weekly Chart\").Move After:=Sheets(\"Sheet1\")\n"
                "Set co = Worksheets(\"Sheet1\").ChartObjects.Add(10, 10, 200, 100)\n"
                "On Error Resume Next\nco.Chart.Name = \"Other\"\n"
                "Probe = Sheets(2).Name & \" \" & (Err.Number <> 0)",
     "Weekly Chart True", "ChartCount(\"Weekly Chart\") = 1 And SheetList() = \"Sheet1,Weekly Chart\""},
    {"Axes_TickLabelsInAWithBlockOverTheAxis",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "With ch.Axes(xlValue)\n    .HasTitle = True\n    .TickLabels.NumberFormat = \"$#,##0\"\n"
           "    .TickLabels.Font.Size = 8\n    Probe = .HasTitle & \" \" & .TickLabels.NumberFormat\nEnd With",
     "True $#,##0",
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:valAx>\")), \"formatCode=\"\"$#,##0\"\" "
     "sourceLinked=\"\"0\"\"\") > 0"},
    {"Axes_TickLabelsNumberFormat",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "Probe = ch.Axes(xlValue).TickLabels.NumberFormat\n"
           "ch.Axes(xlValue).TickLabels.NumberFormat = \"$#,##0.00\"\nProbe = Probe & \" \" & ch.Axes(xlValue).TickLabels.NumberFormat",
     "General $#,##0.00",
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:valAx>\")), \"formatCode=\"\"$#,##0.00\"\" "
     "sourceLinked=\"\"0\"\"\") > 0"},
    // The labels of the axes at an angle and in a font of their own, the angles read back (438 before).
    {"Axes_TickLabelsAngleAndFont",
     WEEKS
     "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
     "ch.Axes(xlCategory).TickLabels.Orientation = 45\nch.Axes(xlValue).TickLabels.Orientation = xlUpward\n"
     "ch.Axes(xlValue).TickLabels.Font.Size = 8\nch.Axes(xlValue).TickLabels.Font.Bold = True\n"
     "ch.Axes(xlCategory).TickLabels.Font.Color = RGB(255, 0, 0)\n"
     "Probe = ch.Axes(xlCategory).TickLabels.Orientation & \" \" & ch.Axes(xlValue).TickLabels.Orientation",
     "45 -4171",
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:catAx>\")), \"rot=\"\"-2700000\"\"\") > 0 And "
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:valAx>\")), \"rot=\"\"-5400000\"\"\") > 0 And "
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:valAx>\")), \"b=\"\"1\"\" sz=\"\"800\"\"\") > 0 And "
     "InStr(" CHART_XML ", \"<a:srgbClr val=\"\"ff0000\"\"/>\") > 0"},
    {"Axes_TickLabelsAngleOutOfRangeFails",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.Axes(xlCategory).TickLabels.Orientation = 120\nProbe = 1",
     "fails: TickLabels.Orientation 120 is not supported", ""},
    {"Series_FillHasNoWeight",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).Format.Fill.Weight = 2\nProbe = 1",
     "fails: Weight", ""},

    // Data labels of a series reached inside With on a ChartObject's chart.
    {"DataLabels_InWithOfChartObjectChart",
     WEEKS
     "ch.ChartType = xlPie\nch.SetSourceData Range(\"B1:B6\")\nWith co.Chart\n"
     "    .SeriesCollection(1).HasDataLabels = True\n"
     "    .SeriesCollection(1).DataLabels.ShowPercentage = True\n"
     "    Probe = .SeriesCollection(1).DataLabels.ShowPercentage & \" \" & .SeriesCollection.Count\nEnd With",
     "True 1", "InStr(" CHART_XML ", \"<c:showPercent val=\"\"1\"\"/>\") > 0"},

    // A scatter chart's source: x values from the first column, as numbers.
    {"Chart_ScatterSourceXValuesFromTheFirstColumn",
     WEEKS
     "Dim v, x\nch.ChartType = xlXYScatter\nch.SetSourceData Source:=Range(\"A1:C6\")\n"
     "x = ch.SeriesCollection(2).XValues: v = ch.SeriesCollection(2).Values\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name & \" \" & x(5) & \" \" & v(5)",
     "2 COGS 5 9",
     "InStr(" CHART_XML ", \"<c:scatterChart>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:yVal><c:numRef><c:f>Sheet1!$B$2:$B$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"c:strRef><c:f>Sheet1!$A$\") = 0"},
    // Areas of a source make one table: side by side, or one under another.
    {"Chart_SourceOfAreasSideBySide",
     ITEMS
     "ch.ChartType = xlColumnClustered\nch.SetSourceData Source:=Range(\"A1:A4,D1:D4\")\n"
     "x = ch.SeriesCollection(1).XValues: v = ch.SeriesCollection(1).Values\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & x(3) & \" \" & v(3)",
     "1 Cost z 4",
     "InStr(" CHART_XML ", \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:val><c:numRef><c:f>Sheet1!$D$2:$D$4</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:tx><c:strRef><c:f>Sheet1!$D$1</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"$B$\") = 0 And InStr(" CHART_XML ", \"<c:barDir val=\"\"col\"\"/>\") > 0"},
    {"Chart_SourceOfAUnionOfRows",
     ITEMS
     "ch.ChartType = xlPie\nch.SetSourceData Source:=Union(Range(\"A1:D1\"), Range(\"A3:D3\"))\n"
     "x = ch.SeriesCollection(1).XValues: v = ch.SeriesCollection(1).Values\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & x(3) & \" \" & v(3)",
     "1 y Cost 3",
     "InStr(" CHART_XML ", \"<c:cat><c:strRef><c:f>Sheet1!$B$1:$D$1</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:val><c:numRef><c:f>Sheet1!$B$3:$D$3</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:tx><c:strRef><c:f>Sheet1!$A$3</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"$2\") = 0"},
    {"Chart_SourceOfTwoNumberColumnsAndAHeaderlessFirst",
     ITEMS "Range(\"A1\").ClearContents\nch.ChartType = xlLine\n"
           "ch.SetSourceData Union(Range(\"A1:B4\"), Range(\"D1:D4\"))\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name",
     "2 Cost",
     "InStr(" CHART_XML ", \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:val><c:numRef><c:f>Sheet1!$B$2:$B$4</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:val><c:numRef><c:f>Sheet1!$D$2:$D$4</c:f>\") > 0"},
    // Areas that make no table: members_test.cpp (Union_AsChartSourceOutOfLineFails).
    {"Chart_LineSourceLinkedToCells",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Source:=Range(\"A1:C6\"), PlotBy:=xlColumns\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name",
     "3 Week",
     "UBound(Split(" CHART_XML ", \"<c:marker><c:symbol val=\"\"none\"\"/>\")) = 3 And "
     "InStr(" CHART_XML ", \"<c:val><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And InStr(" CHART_XML
     ", \"label 0\") = 0"},
    // The older ChartWizard call, data, kind, legend and titles at once (438 before), and the chart's
    // type read inside a With block over it (the engine's read a column chart's as bars: 57).
    {"Chart_ChartWizardAndTheTypeReadInWith",
     ITEMS "co.Chart.ChartWizard Source:=Range(\"A1:C4\"), Gallery:=xlLine, Title:=\"Items\", "
           "CategoryTitle:=\"Item\", ValueTitle:=\"USD\", HasLegend:=True\n"
           "Probe = ch.SeriesCollection.Count & \"|\" & ch.ChartType & \"|\" & ch.ChartTitle.Text & \"|\" & "
           "ch.Axes(xlValue).AxisTitle.Text\n"
           "With ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\n    .ChartWizard Range(\"A1:B4\"), xlColumn\n"
           "    Probe = Probe & \"|\" & .SeriesCollection.Count & \" \" & .ChartType & \" \" & .SeriesCollection(1).Name\nEnd With",
     "2|4|Items|USD|1 51 Qty",
     "InStr(ChartXmlAt(1), \"<c:lineChart>\") > 0 And InStr(ChartXmlAt(1), \">Item<\") > 0 And "
     "InStr(ChartXmlAt(1), \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:barDir val=\"\"col\"\"/>\") > 0"},
    // PlotBy switched after SetSourceData: the row of names becomes the categories and the column of categories the
    // names, as in Excel (the engine kept the labels' flags, so after the switch the first column's data were the
    // series' names and the row of names, years as text here, a series of its own: a stacked chart by rows of a
    // table under a row of years lost its first year and gained a series of zeros).
    {"Chart_PlotBySwitchKeepsTheLabelsInTheirLines",
     "Range(\"B1:D1\").Value = Array(\"x\", \"y\", \"z\")\n"
     "Range(\"A2:A3\").Value = Application.Transpose(Array(\"p\", \"q\"))\n"
     "Range(\"B2:D3\").Value = 1\n"
     "Range(\"F1:H1\").NumberFormat = \"@\"\n"
     "Range(\"F1:H1\").Value = Array(\"2001\", \"2002\", \"2003\")\n"
     "Range(\"F2:H4\").Value = 2\n"
     "Dim ch As Chart, co As ChartObject\n"
     "Set ch = ActiveSheet.ChartObjects.Add(10, 10, 300, 200).Chart\n"
     "ch.SetSourceData Range(\"A1:D3\")\n"
     "ch.PlotBy = xlColumns\n"
     "Probe = ch.PlotBy & \" \" & ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Formula & \" \" & ch.SeriesCollection(3).Formula\n"
     "ch.PlotBy = xlRows\n"
     "Probe = Probe & \"|\" & ch.PlotBy & \" \" & ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Formula\n"
     "Set co = ActiveSheet.ChartObjects.Add(10, 220, 300, 200)\n"
     "With co.Chart\n"
     "    .ChartType = xlColumnStacked\n"
     "    .SetSourceData Range(\"F1:H4\")\n"
     "    .PlotBy = xlRows\n"
     "    Probe = Probe & \"|\" & .SeriesCollection.Count & \" \" & .SeriesCollection(3).Formula & \" \" & Hex(.SeriesCollection(2).Format.Fill.ForeColor.RGB)\n"
     "End With\n"
     "On Error Resume Next\n"
     "ch.PlotBy = 3\n"
     "Probe = Probe & \"|\" & Err.Number",
     "2 3 =SERIES(Sheet1!$B$1,Sheet1!$A$2:$A$3,Sheet1!$B$2:$B$3,1) =SERIES(Sheet1!$D$1,Sheet1!$A$2:$A$3,Sheet1!$D$2:$D$3,3)|1 2 =SERIES(Sheet1!$A$3,Sheet1!$B$1:$D$1,Sheet1!$B$3:$D$3,2)|3 =SERIES(,Sheet1!$F$1:$H$1,Sheet1!$F$4:$H$4,3) 317DED|1004",
     "InStr(ChartXmlAt(2), \"<c:grouping val=\"\"stacked\"\"/>\") > 0 And InStr(ChartXmlAt(2), \"<c:f>Sheet1!$F$1:$H$1</c:f>\") > 0 And InStr(ChartXmlAt(2), \"<c:f>Sheet1!$F$4:$H$4</c:f>\") > 0 And InStr(ChartXmlAt(2), \"<c:f>Sheet1!$F$1</c:f>\") = 0"},
    // Beside and below a blank corner, the first row names the series and the first column holds the
    // categories whatever they are, as users leave the corner blank for years as numbers (the engine
    // plotted the years as a point of one series "Series1").
    {"Chart_BlankCornerNamesTheSeriesByTheFirstRow",
     "Dim co As ChartObject, ch As Chart\nRange(\"B1:C1\").Value = Array(2023, 2024)\n"
     "Range(\"A2:C2\").Value = Array(\"North\", 10, 20): Range(\"A3:C3\").Value = Array(\"South\", 30, 40)\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\nch.ChartType = xlColumnClustered\n"
     "ch.SetSourceData Range(\"A1:C3\")\n"
     "Probe = ch.SeriesCollection.Count & \"|\" & ch.SeriesCollection(2).Name & \"|\" & Join(ch.SeriesCollection(1).Values, \",\")",
     "2|2024|10,30",
     "InStr(" CHART_XML ", \"<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$3</c:f>\") > 0"},
    // A chart of dates keeps its date axis through a pie and back, as Excel's automatic axis does (the
    // engine's came back as text categories); a scatter of dates has them as its X values; an axis the
    // macro made text stays text through a new type.
    {"Chart_DatesStayOnADateAxisThroughAPie",
     "Dim co As ChartObject, ch As Chart, i As Long\n"
     "Range(\"A1:B1\").Value = Array(\"When\", \"Qty\")\n"
     "For i = 1 To 5: Cells(i + 1, 1).Value = DateSerial(2024, 1, i) + TimeSerial(i, 30, 0): Cells(i + 1, 2).Value = i: Next i\n"
     "Range(\"A2:A6\").NumberFormat = \"m/d/yy h:mm\"\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\n"
     "Set ch = co.Chart\n"
     "ch.SetSourceData Range(\"A1:B8\")\n"
     "ch.ChartType = xlPie\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.ChartType\n"
     "ch.ChartType = xlColumnClustered\n"
     "Probe = Probe & \"|\" & ch.SeriesCollection.Count & \" \" & ch.ChartType & \" \" & ch.Axes(xlCategory).CategoryType\n"
     "Set ch = ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\n"
     "ch.ChartType = xlXYScatter\n"
     "ch.SetSourceData Range(\"A1:B6\")\n"
     "Probe = Probe & \"|\" & ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name",
     "1 5|1 51 -4105|1 Qty",
     "InStr(ChartXmlAt(1), \"<c:dateAx>\") > 0 And InStr(ChartXmlAt(1), \"<c:v>45292.0625</c:v>\") > 0 And InStr(ChartXmlAt(2), \"<c:xVal><c:numRef>\") > 0"},
    {"Chart_TextAxisOfDatesStaysTextThroughANewType",
     "Dim ch As Chart, i As Long\n"
     "Range(\"A1:B1\").Value = Array(\"Day\", \"Qty\")\n"
     "For i = 1 To 4: Cells(i + 1, 1).Value = DateSerial(2024, 1, i): Cells(i + 1, 2).Value = i: Next i\n"
     "Set ch = ActiveSheet.ChartObjects.Add(200, 20, 360, 220).Chart\n"
     "ch.SetSourceData Range(\"A1:B5\")\n"
     "ch.Axes(xlCategory).CategoryType = xlCategoryScale\n"
     "ch.ChartType = xlColumnClustered\n"
     "Probe = ch.Axes(xlCategory).CategoryType",
     "2", "InStr(ChartXml(), \"<c:catAx>\") > 0 And InStr(ChartXml(), \"<c:auto val=\"\"0\"\"/>\") > 0"},
    // A series named by a date cell reads the date as the cell shows it, as Excel's name does (the
    // engine's read its serial number, "45292"); a text of its own and a number read as they are.
    {"Series_NamedByADateCellReadsItsText",
     "Dim co As ChartObject, ch As Chart\n"
     "Range(\"B1\").Value = DateSerial(2024, 1, 1): Range(\"C1\").Value = DateSerial(2024, 2, 1)\n"
     "Range(\"B1:C1\").NumberFormat = \"mmm-yy\"\n"
     "Range(\"A2:C2\").Value = Array(\"North\", 10, 20): Range(\"A3:C3\").Value = Array(\"South\", 30, 40)\n"
     "Range(\"E1\").Value = 2023\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\n"
     "Set ch = co.Chart\n"
     "ch.SetSourceData Range(\"A1:C3\")\n"
     "ch.SeriesCollection.NewSeries\n"
     "ch.SeriesCollection(3).Name = \"Own\"\n"
     "ch.SeriesCollection.NewSeries\n"
     "ch.SeriesCollection(4).Name = \"=Sheet1!$E$1\"\n"
     "Probe = ch.SeriesCollection(1).Name & \"|\" & ch.SeriesCollection(2).Name & \"|\" & ch.SeriesCollection(3).Name & \"|\" & ch.SeriesCollection(4).Name",
     "Jan-24|Feb-24|Own|2023", ""},
    // Dates down the first column are the categories, on Excel's automatic date axis, as the plain
    // numbers above are a series (the engine made the dates a series, and its date axis of a new
    // chart saved text categories; a saved date axis held the dates' texts as its numbers).
    {"Chart_DatesAlongTheFirstColumnOnADateAxis",
     "Dim co As ChartObject, ch As Chart, i As Long\n"
     "Range(\"A1:B1\").Value = Array(\"Month\", \"Revenue\")\n"
     "For i = 1 To 4: Cells(i + 1, 1).Value = DateSerial(2026, i, 1): Cells(i + 1, 2).Value = i * 10: Next i\n"
     "Range(\"A2:A5\").NumberFormat = \"mmm-yy\"\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\nSet ch = co.Chart\nch.ChartType = xlLine\n"
     "ch.SetSourceData Range(\"A1:B5\")\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & ch.Axes(xlCategory).CategoryType\n"
     "Set ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\nch.SetSourceData Range(\"A1:B5\")\n"
     "ch.Axes(xlCategory).CategoryType = xlCategoryScale\n"
     "Probe = Probe & \"|\" & ch.SeriesCollection.Count & \" \" & ch.Axes(xlCategory).CategoryType",
     "1 Revenue -4105|1 2",
     "InStr(ChartXmlAt(1), \"<c:dateAx>\") > 0 And InStr(ChartXmlAt(1), \"<c:auto val=\"\"1\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(1), \"<c:cat><c:numRef><c:f>Sheet1!$A$2:$A$5</c:f>\") > 0 And "
     "InStr(ChartXmlAt(1), \"<c:pt idx=\"\"3\"\"><c:v>46113</c:v></c:pt>\") > 0 And InStr(ChartXmlAt(1), \"Jan-26\") = 0 And "
     "InStr(ChartXmlAt(1), \">Month<\") = 0 And InStr(ChartXmlAt(2), \"<c:catAx>\") > 0"},
    {"Chart_ScatterTypeAfterSourceLinkedToCells",
     WEEKS "ch.SetSourceData Source:=Range(\"A1:C6\")\nch.ChartType = xlXYScatterLines\nProbe = "
           "ch.SeriesCollection.Count & \" \" & "
           "ThisComponent.Sheets.getByIndex(0).Charts.getByIndex(0).EmbeddedObject.Diagram.Vertical",
     "2 False",
     "InStr(" CHART_XML ", \"<c:xVal><c:numRef><c:f>Sheet1!$A$2:$A$6</c:f>\") > 0 And "
     "InStr(" CHART_XML ", \"<c:yVal><c:numRef><c:f>Sheet1!$C$2:$C$6</c:f>\") > 0"},

    // A scatter of smooth lines without markers made by AddChart2, its data set after (the engine's
    // new series took markers again: "a scatter plot with smooth lines" drawn with squares).
    {"Chart_ScatterSmoothNoMarkersOfAddChart2",
     "Range(\"A1:B1\").Value = Array(\"x\", \"y\"): Range(\"A2:B2\").Value = Array(1, 2)\n"
     "Range(\"A3:B3\").Value = Array(2, 5): Range(\"A4:B4\").Value = Array(3, 4)\n"
     "ActiveSheet.Shapes.AddChart2(240, xlXYScatterSmoothNoMarkers).Select\n"
     "ActiveChart.SetSourceData Source:=Range(\"A1:B4\")\nProbe = ActiveChart.ChartType",
     "73",
     "InStr(" CHART_XML ", \"<c:symbol val=\"\"none\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:smooth val=\"\"1\"\"/>\") > 0 And InStr(" CHART_XML ", \"val=\"\"square\"\"\") = 0"},
    // A scatter of markers alone draws no lines: its new series (bare lines on the engine) and the
    // series of a later source (SetSourceData drew the lines again).
    {"Chart_ScatterOfMarkersAloneDrawsNoLines",
     "Range(\"A1:C1\").Value = Array(\"x\", \"up\", \"down\"): Range(\"A2:C2\").Value = Array(1, 2, 3)\n"
     "Range(\"A3:C3\").Value = Array(2, 5, 1): Range(\"A4:C4\").Value = Array(3, 4, 2)\n"
     "Dim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(200, 10, 300, 200)\n"
     "co.Chart.ChartType = xlXYScatter\n"
     "Do While co.Chart.SeriesCollection.Count > 0: co.Chart.SeriesCollection(1).Delete: Loop\n"
     "With co.Chart.SeriesCollection.NewSeries\n.XValues = Range(\"A2:A4\"): .Values = Range(\"B2:B4\")\nEnd With\n"
     "With co.Chart.SeriesCollection.NewSeries\n.XValues = Range(\"A2:A4\"): .Values = Range(\"C2:C4\")\nEnd With\n"
     "Probe = co.Chart.SeriesCollection.Count",
     "2",
     "InStr(" CHART_XML ", \"<c:scatterChart>\") > 0 And InStr(" CHART_XML ", \"<a:noFill/></a:ln></c:spPr>\") > 0 And "
     "InStr(Left(" CHART_XML ", InStr(" CHART_XML ", \"</c:scatterChart>\")), "
     "\"</a:solidFill><a:ln w=\"\"0\"\"><a:solidFill>\") = 0"},
    {"Chart_ScatterOfMarkersAloneOfAddChart2DrawsNoLines",
     "Range(\"A1:B1\").Value = Array(\"x\", \"up\"): Range(\"A2:B2\").Value = Array(1, 2)\n"
     "Range(\"A3:B3\").Value = Array(2, 5): Range(\"A4:B4\").Value = Array(3, 4)\n"
     "Dim ch As Chart\nSet ch = ActiveSheet.Shapes.AddChart2(240, xlXYScatter, 200, 10, 300, 200).Chart\n"
     "ch.SetSourceData Range(\"A1:B4\")\nProbe = ch.ChartType",
     "-4169",
     "InStr(" CHART_XML ", \"<c:scatterChart>\") > 0 And "
     "InStr(" CHART_XML ", \"</a:solidFill><a:ln w=\"\"28800\"\"><a:solidFill>\") = 0"},
    // Axis titles of line and scatter charts.
    {"Axes_TitlesOfALineChart",
     WEEKS
     "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\n"
     "ch.Axes(xlCategory).HasTitle = True\nch.Axes(xlCategory).AxisTitle.Text = \"Week number\"\n"
     "ch.Axes(xlValue, xlPrimary).HasTitle = True\nch.Axes(xlValue, xlPrimary).AxisTitle.Text = \"Dollars\"\n"
     "Probe = True",
     "True", "InStr(" CHART_XML ", \"Week number\") > 0 And InStr(" CHART_XML ", \"Dollars\") > 0"},
    // A title shown without a text reads "Axis Title", as Excel's (the engine showed none, and
    // its HasTitle read False).
    {"Axes_TitleShownWithoutTextReadsExcels",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.Axes(xlValue).HasTitle = True\n"
           "Probe = ch.Axes(xlValue).HasTitle & \" \" & ch.Axes(xlValue).AxisTitle.Text & \" \" & "
           "ch.Axes(xlCategory).HasTitle",
     "True Axis Title False", "InStr(" CHART_XML ", \"<a:t>Axis Title</a:t>\") > 0"},
    {"Axes_TitlesOfAScatterInWith",
     WEEKS "With ch\n    .SetSourceData Range(\"A1:B6\")\n    .ChartType = xlXYScatter\n"
           "    .Axes(xlCategory).HasTitle = True\n    .Axes(xlCategory).AxisTitle.Text = \"Week\"\n"
           "    With .Axes(xlValue)\n        .HasTitle = True\n        .AxisTitle.Text = \"Sales ($)\"\n    "
           "End With\n"
           "End With\nProbe = True",
     "True", "InStr(" CHART_XML ", \">Week<\") > 0 And InStr(" CHART_XML ", \"Sales ($)\") > 0"},

    // Gridlines of either axis, also in a With block over it; the columns' gap and overlap.
    // Bars in the sheet's order from the top, the value labels below the plot.
    {"Axes_ReversedCategoriesAndLowLabels",
     WEEKS "ch.ChartType = xlBarClustered\nch.SetSourceData Range(\"A1:B6\")\n"
           "With ch.Axes(xlCategory)\n    .ReversePlotOrder = True\nEnd With\n"
           "ch.Axes(xlValue).TickLabelPosition = xlLow\nProbe = True",
     "True",
     "InStr(ChartXml(), \"<c:orientation val=\"\"maxMin\"\"/>\") > 0 And "
     "InStr(ChartXml(), \"<c:tickLblPos val=\"\"low\"\"/>\") > 0"},
    // The axes' layout read back, before and after it is set (the engine's axes failed on
    // ReversePlotOrder and DisplayUnit with a message naming nothing and lacked the others).
    {"Axes_LayoutRead",
     WEEKS "ch.ChartType = xlBarClustered\nch.SetSourceData Range(\"A1:B6\")\n"
           "Probe = ch.Axes(xlCategory).ReversePlotOrder & \"|\" & ch.Axes(xlValue).TickLabelPosition & \"|\" & "
           "ch.Axes(xlCategory).AxisBetweenCategories & \"|\" & ch.Axes(xlValue).DisplayUnit\n"
           "ch.Axes(xlCategory).ReversePlotOrder = True\nch.Axes(xlValue).TickLabelPosition = xlHigh\n"
           "ch.Axes(xlCategory).AxisBetweenCategories = False\nch.Axes(xlCategory).TickLabelPosition = xlNone\n"
           "Probe = Probe & \"/\" & ch.Axes(xlCategory).ReversePlotOrder & \"|\" & ch.Axes(xlValue).TickLabelPosition & "
           "\"|\" & ch.Axes(xlCategory).AxisBetweenCategories & \"|\" & ch.Axes(xlCategory).TickLabelPosition",
     "False|4|True|-4142/True|-4127|False|-4142", ""},
    // An axis' layout, scale and title read inside a With block over it, as the macros that set them
    // there check them (the engine's axis had no layout members there: an engine message).
    {"Axes_ReadInAWithBlockOverTheAxis",
     ITEMS "Dim r\nch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"A1:B4\")\n"
           "With ch.Axes(xlCategory)\n    .ReversePlotOrder = True\n    r = .ReversePlotOrder\n"
           "    If .ReversePlotOrder Then r = r & \"+\"\n    .CategoryType = xlCategoryScale\n"
           "    r = r & \"|\" & .CategoryType & \"|\" & .HasTitle\n    .HasTitle = True\n"
           "    .AxisTitle.Text = \"Item\"\n    r = r & \"|\" & .HasTitle & \"|\" & .AxisTitle.Text\nEnd With\n"
           "With ch.Axes(xlValue)\n    .MinimumScale = 2\n    r = r & \"|\" & .MinimumScale & \"|\" & .MaximumScaleIsAuto\n"
           "End With\nProbe = r",
     "True+|2|False|True|Item|2|True", ""},
    // The category axis' type, as generated code sets it for dates (the engine's axes lacked it:
    // 438), read back: automatic, text, a time scale saved as Excel's date axis (also in a With
    // block); a value axis has none.
    {"Axes_CategoryType",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.Axes(xlCategory).CategoryType = xlAutomaticScale\n"
           "Probe = ch.Axes(xlCategory).CategoryType\n"
           "ch.Axes(xlCategory).CategoryType = xlCategoryScale\nProbe = Probe & \"|\" & ch.Axes(xlCategory).CategoryType\n"
           "Range(\"A2:A6\").Value = Application.Transpose(Array(DateSerial(2024, 1, 1), DateSerial(2024, 1, 8), "
           "DateSerial(2024, 1, 15), DateSerial(2024, 2, 1), DateSerial(2024, 3, 1)))\n"
           "With ch.Axes(xlCategory)\n    .CategoryType = xlTimeScale\nEnd With\n"
           "Probe = Probe & \"|\" & ch.Axes(xlCategory).CategoryType\n"
           "On Error Resume Next\nch.Axes(xlValue).CategoryType = xlCategoryScale\nProbe = Probe & \"|\" & Err.Number",
     "-4105|2|3|1004", "InStr(ChartXml(), \"<c:dateAx>\") > 0"},
    // Chart.Refresh in the ways macros reach the chart (438 before); a pivot cache's is its own.
    {"Chart_Refresh",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"B1:C6\")\nRange(\"B2\").Value = 50\nch.Refresh\n"
           "co.Chart.Refresh\nActiveSheet.ChartObjects(1).Chart.Refresh\nWith ch\n    .Refresh\nEnd With\n"
           "co.Activate\nActiveChart.Refresh\n"
           "Dim pt As PivotTable\nSet pt = ThisWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1:C6\"))"
           ".CreatePivotTable(Range(\"H1\"), \"Weeks\")\npt.AddDataField pt.PivotFields(\"Sales\"), \"Total\", xlSum\n"
           "Range(\"B3\").Value = 20\npt.PivotCache.Refresh\n"
           "Probe = ch.SeriesCollection(1).Values(1) & \" \" & pt.DataBodyRange.Cells(1, 1).Value",
     "50 116", ""},
    // A time scale's units and steps (438 and the engine's message naming nothing before): left
    // automatic they read as Excel chooses them for monthly dates; set in a With block as written for
    // "one label every two months" and read back; an automatic step again; a unit Excel lacks fails.
    {"Axes_TimeScaleUnitsAndSteps",
     "Dim ch As Chart\nRange(\"A1:B1\").Value = Array(\"Month\", \"Sales\")\n"
     "Range(\"A2:A5\").Value = Application.Transpose(Array(#1/1/2024#, #2/1/2024#, #3/1/2024#, #5/1/2024#))\n"
     "Range(\"B2:B5\").Value = Application.Transpose(Array(1200, 1400, 900, 1700))\n"
     "Set ch = ActiveSheet.ChartObjects.Add(200, 20, 360, 220).Chart\nch.ChartType = xlLine\n"
     "ch.SetSourceData Range(\"A1:B5\")\nWith ch.Axes(xlCategory)\n"
     "    Probe = .BaseUnit & \" \" & .BaseUnitIsAuto & \" \" & .MajorUnitScale & \" \" & .MajorUnit\n"
     "    .CategoryType = xlTimeScale\n    .BaseUnit = xlMonths\n    .MajorUnitScale = xlMonths\n"
     "    .MajorUnit = 2\n    .MinorUnitScale = xlDays\nEnd With\n"
     "Probe = Probe & \"|\" & ch.Axes(xlCategory).BaseUnit & \" \" & ch.Axes(xlCategory).BaseUnitIsAuto & \" \" & "
     "ch.Axes(xlCategory).MajorUnit & \" \" & ch.Axes(xlCategory).MajorUnitIsAuto & \" \" & "
     "ch.Axes(xlCategory).MinorUnitScale\nch.Axes(xlCategory).MinorUnitIsAuto = True\n"
     "Probe = Probe & \" \" & ch.Axes(xlCategory).MinorUnitIsAuto & \" \" & ch.Axes(xlCategory).MajorUnit\n"
     "On Error Resume Next\nch.Axes(xlCategory).BaseUnit = 5\nProbe = Probe & \"|\" & Err.Number",
     "1 True 1 1|1 False 2 False 0 True 2|1004",
     "InStr(ChartXml(), \"<c:baseTimeUnit val=\"\"months\"\"/><c:majorUnit val=\"\"2\"\"/><c:majorTimeUnit "
     "val=\"\"months\"\"/>\") > 0"},
    // Where the axes cross: the category axis at a value of the value axis, the value axis at the
    // last category, also in a With block; read back (the engine took CrossesAt silently, without a
    // crossing, failed on Crosses with a message naming nothing, and read 0 and automatic).
    {"Axes_CrossesAndCrossesAt",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"A1:B6\")\n"
           "Probe = ch.Axes(xlValue).Crosses & \"|\"\n"
           "ch.Axes(xlValue).CrossesAt = 12\nWith ch.Axes(xlCategory)\n    .Crosses = xlMaximum\nEnd With\n"
           "Probe = Probe & ch.Axes(xlValue).CrossesAt & \"|\" & ch.Axes(xlValue).Crosses & \"|\" & "
           "ch.Axes(xlCategory).Crosses\n"
           "On Error Resume Next\nch.Axes(xlValue).Crosses = 7\nProbe = Probe & \"|\" & Err.Description",
     "-4105|12|-4114|2|Axis.Crosses 7 does not exist; use xlAxisCrossesAutomatic, xlMinimum, xlMaximum or "
     "xlAxisCrossesCustom",
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:catAx>\")), \"<c:crossesAt val=\"\"12\"\"/>\") > 0 And "
     "InStr(Mid(ChartXml(), InStr(ChartXml(), \"<c:valAx>\")), \"<c:crosses val=\"\"max\"\"/>\") > 0"},
    // A title's Caption is its text (the engine's titles had no Caption: 423).
    {"Titles_CaptionIsTheText",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.HasTitle = True\nch.ChartTitle.Caption = \"Weekly\"\n"
           "ch.Axes(xlCategory).HasTitle = True\nch.Axes(xlCategory).AxisTitle.Caption = \"Week\"\n"
           "With ch.Axes(xlValue)\n    .HasTitle = True\n    .AxisTitle.Caption = \"Sales\"\nEnd With\n"
           "Probe = ch.ChartTitle.Text & \"|\" & ch.ChartTitle.Caption & \"|\" & ch.Axes(xlCategory).AxisTitle.Text & "
           "\"|\" & ch.Axes(xlValue).AxisTitle.Caption",
     "Weekly|Weekly|Week|Sales", "InStr(" CHART_XML ", \">Week<\") > 0 And InStr(" CHART_XML ", \">Sales<\") > 0"},
    // The secondary value axis of a chart of columns and a line has a title, a scale and labels of
    // its own, also in a With block over it (all went to the primary axis, whose title read the
    // secondary's); it has no gridlines to take away; a secondary category axis fails naming it. In
    // the file the secondary axis is the one at the right, after the hidden secondary category axis
    // at the top.
    {"Axes_SecondaryValueAxisOfItsOwn",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.SeriesCollection(2).ChartType = xlLine\n"
           "ch.SeriesCollection(2).AxisGroup = xlSecondary\n"
           "ch.Axes(xlValue).HasTitle = True\nch.Axes(xlValue).AxisTitle.Text = \"Sales\"\n"
           "ch.Axes(xlValue, xlSecondary).HasTitle = True\nch.Axes(xlValue, xlSecondary).AxisTitle.Text = \"COGS\"\n"
           "ch.Axes(xlValue, xlSecondary).MaximumScale = 30\nch.Axes(xlValue).MaximumScale = 25\n"
           "With ch.Axes(xlValue, xlSecondary)\n    .TickLabels.NumberFormat = \"0.0\"\n    .MinimumScale = 2\n"
           "    .HasMajorGridlines = False\nEnd With\n"
           "Probe = ch.Axes(xlValue).AxisTitle.Text & \"|\" & ch.Axes(xlValue, xlSecondary).AxisTitle.Text & \"|\" & "
           "ch.Axes(xlValue).MaximumScale & \"|\" & ch.Axes(xlValue, 2).MaximumScale & \"|\" & "
           "ch.Axes(xlValue).MinimumScale & \"|\" & ch.Axes(xlValue, xlSecondary).MinimumScale & \"|\" & "
           "ch.Axes(xlValue, xlSecondary).HasTitle\n"
           "On Error Resume Next\nch.Axes(xlCategory, xlSecondary).HasTitle = True\n"
           "Probe = Probe & \"|\" & Left(Err.Description, 27)",
     "Sales|COGS|25|30|0|2|True|Chart.Axes(1, xlSecondary):",
     "InStr(" CHART_XML ", \"<c:axPos val=\"\"l\"\"/>\") < InStr(" CHART_XML ", \"<a:t>Sales</a:t>\") And "
     "InStr(" CHART_XML ", \"<a:t>Sales</a:t>\") < InStr(" CHART_XML ", \"<c:axPos val=\"\"r\"\"/>\") And "
     "InStr(" CHART_XML ", \"<c:axPos val=\"\"r\"\"/>\") < InStr(" CHART_XML ", \"<a:t>COGS</a:t>\") And "
     "InStr(" CHART_XML ", \"<c:axPos val=\"\"t\"\"/>\") < InStr(" CHART_XML ", \"<c:max val=\"\"30\"\"/>\") And "
     "InStr(" CHART_XML ", \"<c:max val=\"\"25\"\"/>\") < InStr(" CHART_XML ", \"<c:axPos val=\"\"l\"\"/>\") And "
     "InStr(" CHART_XML ", \"<c:axPos val=\"\"r\"\"/>\") < InStr(" CHART_XML ", \"formatCode=\"\"0.0\"\"\")"},
    // A line across the gaps, no data table, the legend in the layout.
    // The legend and the plot area placed and sized in points, read back as set, as macros lay a
    // chart out (the engine's had no Left, Top, Width or Height: 438; its reads in 1/100 mm); a plot
    // area moved down keeps its place, cut at the chart's edge until its height is set.
    {"Chart_LegendAndPlotAreaPlaced",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.ChartType = xlColumnClustered\n"
           "ch.Legend.Left = 280\nch.Legend.Top = 40\n"
           "With ch.PlotArea\n    .Left = 20\n    .Top = 30\n    .Width = 250\n    .Height = 150\nEnd With\n"
           "Probe = ch.Legend.Left & \" \" & ch.Legend.Top & \" \" & ch.PlotArea.Left & \" \" & ch.PlotArea.Top & "
           "\" \" & ch.PlotArea.Width & \" \" & ch.PlotArea.Height & \" \" & (ch.PlotArea.InsideWidth < 250) & "
           "\" \" & Round(ch.ChartArea.Width)",
     "280 40 20 30 250 150 True 360",
     "InStr(" CHART_XML ", \"<c:legendPos val=\"\"r\"\"/><c:layout><c:manualLayout><c:xMode val=\"\"edge\"\"/>"
     "<c:yMode val=\"\"edge\"\"/><c:x val=\"\"0.777\") > 0 And "
     "InStr(" CHART_XML ", \"<c:plotArea><c:layout><c:manualLayout><c:xMode val=\"\"edge\"\"/><c:yMode "
     "val=\"\"edge\"\"/><c:x val=\"\"0.0555\") > 0 And InStr(" CHART_XML ", \"<c:w val=\"\"0.694\") > 0"},
    {"Chart_InsideOfThePlotAreaPlaced",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.PlotArea.InsideWidth = 200\nch.PlotArea.InsideLeft = 60\n"
           "Probe = ch.PlotArea.InsideLeft & \" \" & ch.PlotArea.InsideWidth",
     "60 200",
     "InStr(" CHART_XML ", \"<c:plotArea><c:layout><c:manualLayout><c:layoutTarget val=\"\"inner\"\"/>\") > 0"},
    {"Chart_ChartAreaSizeSetFails",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.ChartArea.Width = 300\nProbe = 1",
     "fails: ChartArea.Width (set)", ""},
    // A pie's leader lines, on as Excel's new labels have them, then off (438 before).
    {"Series_LeaderLinesOfAPie",
     ITEMS "ch.SetSourceData Range(\"A1:B4\")\nch.ChartType = xlPie\n"
           "With ch.SeriesCollection(1)\n    .HasDataLabels = True\n    v = .HasLeaderLines\n"
           "    .HasLeaderLines = False\nEnd With\nProbe = v & \" \" & ch.SeriesCollection(1).HasLeaderLines",
     "True False", "InStr(" CHART_XML ", \"<c:showLeaderLines val=\"\"0\"\"/></c:dLbls>\") > 0"},
    {"Chart_BlanksInterpolatedWithoutADataTable",
     WEEKS "Range(\"B4\").ClearContents\nch.ChartType = xlLine\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.DisplayBlanksAs = xlInterpolated\nch.HasDataTable = False\nch.HasLegend = True\n"
           "ch.Legend.IncludeInLayout = True\nProbe = True",
     "True", "InStr(ChartXml(), \"<c:dispBlanksAs val=\"\"span\"\"/>\") > 0"},
    // Rows filtered out are left out of a new chart, as in Excel (the engine's plotted them);
    // PlotVisibleOnly = False takes them in.
    {"Chart_PlotsVisibleCellsOnly",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nRange(\"A1:C6\").AutoFilter Field:=2, Criteria1:=\">12\"\n"
           "Dim other As Chart\nSet other = ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\n"
           "other.SetSourceData Range(\"A1:B6\")\nother.PlotVisibleOnly = False\n"
           "Probe = ch.PlotVisibleOnly & \" \" & other.PlotVisibleOnly",
     "True False",
     "InStr(ChartXmlAt(1) & ChartXmlAt(2), \"<c:plotVisOnly val=\"\"1\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(1) & ChartXmlAt(2), \"<c:plotVisOnly val=\"\"0\"\"/>\") > 0"},
    // A point's own label, as "label the best week" answers write it: its text, font and place,
    // and another point's category in place of its value (the engine's points had no DataLabel:
    // 423); the text in the labels' 9 points (the engine's was 13).
    {"Point_DataLabelOfItsOwn",
     WEEKS "ch.ChartType = xlLine\nch.SetSourceData Range(\"A1:B6\")\n"
           "With ch.SeriesCollection(1).Points(5)\n    .HasDataLabel = True\n    .DataLabel.Text = \"Best\"\n"
           "    .DataLabel.Font.Bold = True\n    .DataLabel.Position = xlLabelPositionAbove\nEnd With\n"
           "ch.SeriesCollection(1).Points(3).HasDataLabel = True\n"
           "ch.SeriesCollection(1).Points(3).DataLabel.ShowCategoryName = True\n"
           "ch.SeriesCollection(1).Points(3).DataLabel.ShowValue = False\n"
           "Probe = ch.SeriesCollection(1).Points(5).DataLabel.Caption & \" \" & "
           "ch.SeriesCollection(1).Points(3).DataLabel.ShowValue & \" \" & ch.SeriesCollection(1).Points(1).HasDataLabel",
     "Best False False",
     "InStr(" CHART_XML ", \"<c:idx val=\"\"4\"\"/>\") < InStr(" CHART_XML ", \"<a:rPr b=\"\"1\"\" sz=\"\"900\"\"\") And "
     "InStr(" CHART_XML ", \"<a:t>Best</a:t></a:r></a:p></c:rich></c:tx><c:dLblPos val=\"\"t\"\"/>\") > 0 And "
     "InStr(InStr(" CHART_XML ", \"<c:dLbl><c:idx val=\"\"2\"\"/>\"), " CHART_XML ", \"<c:showCatName val=\"\"1\"\"/>\") "
     "< InStr(" CHART_XML ", \"<c:dLbl><c:idx val=\"\"4\"\"/>\")"},
    // Logarithmic axes of a scatter chart, the X values' too (the engine failed on it naming nothing:
    // BasicErrorException), read back, and a column chart's after it (its category axis read the
    // scatter chart's X axis); a category axis has no logarithmic scale.
    {"Axes_LogarithmicCategoryAxisFails",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.Axes(xlCategory).ScaleType = xlScaleLogarithmic",
     "fails: only value axes have a logarithmic scale", ""},
    {"Axes_LogarithmicScaleOfAScatter",
     WEEKS "ch.ChartType = xlXYScatter\nch.SetSourceData Range(\"A1:B6\")\n"
           "ch.Axes(xlCategory).ScaleType = xlScaleLogarithmic\n"
           "With ch.Axes(xlValue)\n    .ScaleType = xlScaleLogarithmic\nEnd With\n"
           "Probe = ch.Axes(xlCategory).ScaleType & \" \" & ch.Axes(xlValue).ScaleType\n"
           "Dim other As Chart\nSet other = ActiveSheet.ChartObjects.Add(200, 260, 360, 220).Chart\nother.SetSourceData Range(\"A1:B6\")\n"
           "other.Axes(xlValue).ScaleType = xlScaleLogarithmic\nother.Axes(xlValue).ScaleType = xlScaleLinear\n"
           "other.Axes(xlCategory).ScaleType = xlScaleLinear\n"
           "Probe = Probe & \" \" & other.Axes(xlValue).ScaleType & \" \" & other.Axes(xlCategory).ScaleType",
     "-4133 -4133 -4132 -4132",
     "UBound(Split(ChartXmlAt(1) & ChartXmlAt(2), \"<c:logBase val=\"\"10\"\"/>\")) = 2"},
    // The macro recorder's series block sets InvertIfNegative = False (423 before); True fails naming
    // it, as the engine's bars have no inverted fill.
    {"Series_InvertIfNegativeOnlyOff",
     WEEKS "ch.SetSourceData Range(\"B1:B6\")\nWith ch.SeriesCollection(1)\n    .InvertIfNegative = False\n"
           "    .Format.Fill.ForeColor.RGB = RGB(68, 114, 196)\nEnd With\n"
           "Probe = ch.SeriesCollection(1).InvertIfNegative\nch.SeriesCollection(1).InvertIfNegative = True",
     "fails: Series.InvertIfNegative = True is not supported on this engine", ""},
    {"Chart_DataTableFails", WEEKS "ch.SetSourceData Range(\"B1:B6\")\nch.HasDataTable = True",
     "fails: Chart.HasDataTable", ""},
    // A value axis' numbers shown in thousands, millions, … with the unit's label, as generated code
    // makes large amounts readable (the engine's axes refused any unit but none); read back; the
    // category axis has none, and a custom unit fails naming the member.
    {"Axes_DisplayUnit",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.Axes(xlValue).DisplayUnit = xlNone\n"
           "Probe = ch.Axes(xlValue).DisplayUnit\nch.Axes(xlValue).DisplayUnit = xlMillions\n"
           "Probe = Probe & \" \" & ch.Axes(xlValue).DisplayUnit\nWith ch.Axes(xlValue)\n    .DisplayUnit = xlThousands\nEnd With\n"
           "Probe = Probe & \" \" & ch.Axes(xlValue).DisplayUnit\nOn Error Resume Next\n"
           "ch.Axes(xlCategory).DisplayUnit = xlThousands\nProbe = Probe & \" \" & Err.Number",
     "-4142 -6 -3 1004",
     "InStr(ChartXml(), \"<c:valAx>\") > 0 And "
     "InStr(ChartXml(), \"<c:dispUnits><c:builtInUnit val=\"\"thousands\"\"/><c:dispUnitsLbl/></c:dispUnits></c:valAx>\") > 0"},
    {"Axes_CustomDisplayUnitFails", WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.Axes(xlValue).DisplayUnit = xlCustom",
     "fails: Axis.DisplayUnit -4114", ""},
    // Every n-th category labelled and ticked (438 before; the engine has neither and saved
    // none): noted and written into the saved axis in its place; a value axis and 0 refused.
    {"Axes_CategoriesLabelledAndTickedEveryNth",
     "Dim i As Long, co As ChartObject\n"
     "Range(\"A1:B1\").Value = Array(\"Day\", \"Value\")\n"
     "For i = 2 To 31\n"
     "    Cells(i, 1).Value = \"D\" & (i - 1)\n"
     "    Cells(i, 2).Value = i * i\n"
     "Next i\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 10, 400, 250)\n"
     "co.Chart.ChartType = xlLine\n"
     "co.Chart.SetSourceData Source:=Range(\"A1:B31\")\n"
     "Probe = co.Chart.Axes(xlCategory).TickLabelSpacing\n"
     "With co.Chart.Axes(xlCategory)\n"
     "    .TickLabelSpacing = 7\n"
     "    .TickMarkSpacing = 7\n"
     "End With\n"
     "co.Chart.Axes(xlCategory).TickLabelSpacing = 5\n"
     "Probe = Probe & \" \" & co.Chart.Axes(xlCategory).TickLabelSpacing & \" \" & co.Chart.Axes(xlCategory).TickMarkSpacing\n"
     "On Error Resume Next\n"
     "co.Chart.Axes(xlValue).TickLabelSpacing = 2\n"
     "Probe = Probe & \" \" & Err.Number\n"
     "Err.Clear\n"
     "co.Chart.Axes(xlCategory).TickLabelSpacing = 0\n"
     "Probe = Probe & \" \" & Err.Number",
     "1 5 7 1004 1004",
     "InStr(ChartXmlAt(1), \"<c:lblOffset val=\"\"100\"\"/><c:tickLblSkip val=\"\"5\"\"/><c:tickMarkSkip val=\"\"7\"\"/><c:noMultiLvlLbl\") > 0"},
    // The recorder's HasDisplayUnitLabel = True after a unit (438 before): the label shows as the
    // unit is set; False, which the engine cannot do, fails naming the member, as True without a unit.
    {"Axes_DisplayUnitLabelShown",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nProbe = ch.Axes(xlValue).HasDisplayUnitLabel\n"
           "With ch.Axes(xlValue)\n    .DisplayUnit = xlMillions\n    .HasDisplayUnitLabel = True\nEnd With\n"
           "Probe = Probe & \" \" & ch.Axes(xlValue).HasDisplayUnitLabel & \" \" & ch.Axes(xlValue).DisplayUnit\n"
           "On Error Resume Next\nch.Axes(xlValue).HasDisplayUnitLabel = False\nProbe = Probe & \" \" & Err.Number\n"
           "ch.Axes(xlValue).DisplayUnit = xlNone\nErr.Clear\nch.Axes(xlValue).HasDisplayUnitLabel = True\n"
           "Probe = Probe & \" \" & Err.Number & \" \" & ch.Axes(xlValue).HasDisplayUnitLabel",
     "False True -6 1004 1004 False",
     ""},
    {"Axes_GridlinesAndTheColumnsGap",
     WEEKS
     "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
     "ch.Axes(xlValue).HasMajorGridlines = False\nWith ch.Axes(xlCategory)\n    .HasMajorGridlines = True\n"
     "    Probe = .HasMajorGridlines & \" \" & .HasMinorGridlines\n"
     "End With\nch.ChartGroups(1).GapWidth = 50\nch.ChartGroups(1).Overlap = 10\n"
     "Probe = Probe & \" \" & ch.Axes(xlValue).HasMajorGridlines & \" \" & ch.Axes(xlValue, xlPrimary).HasMinorGridlines",
     "True False False False",
     "InStr(" CHART_XML ", \"<c:gapWidth val=\"\"50\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:overlap val=\"\"10\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:majorGridlines\") > 0 And "
     "InStr(" CHART_XML ", \"<c:majorGridlines\") < InStr(" CHART_XML
     ", \"<c:valAx>\") And InStr(InStr(" CHART_XML ", \"<c:valAx>\"), " CHART_XML
     ", \"<c:majorGridlines\") = 0"},
    // The title's font, as assistants set it after the text.
    {"ChartTitle_FontSizeBoldAndColor",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = True\nch.ChartTitle.Text = \"Weekly\"\n"
           "ch.ChartTitle.Font.Size = 16\nch.ChartTitle.Font.Bold = True\nch.ChartTitle.Font.Color = RGB(31, "
           "78, 121)\n"
           "ch.SetElement msoElementChartTitleAboveChart\nProbe = ch.ChartTitle.Text & \" \" & "
           "ch.ChartTitle.Font.Size & \" \" & ch.ChartTitle.Font.Bold & \" \" & ch.ChartTitle.Font.Color",
     "Weekly 16 True 7949855",
     "InStr(" CHART_XML ", \"sz=\"\"1600\"\"\") > 0 And InStr(" CHART_XML
     ", \"b=\"\"1\"\"\") > 0 And InStr(LCase(" CHART_XML "), \"1f4e79\") > 0"},
    {"ChartTitle_FontReadInAWithBlock",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = True\nch.ChartTitle.Font.Italic = True\n"
           "ch.ChartTitle.Font.Name = \"Georgia\"\nWith ch\n    Probe = .ChartTitle.Font.Italic & \" \" & "
           ".ChartTitle.Font.Name\n    If .ChartTitle.Font.Italic Then Probe = Probe & \" italic\"\nEnd With",
     "True Georgia italic", ""},
    {"ChartTitle_FontReadOfAChartWithoutTitleFails",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = False\nProbe = ch.ChartTitle.Font.Size",
     "fails: ChartTitle", ""},
    {"ChartTitle_FontThroughTextFrame2",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = True\nch.ChartTitle.Text = \"Weekly\"\n"
           "ch.ChartTitle.Format.TextFrame2.TextRange.Font.Size = 18\n"
           "ch.ChartTitle.Format.TextFrame2.TextRange.Font.Fill.ForeColor.RGB = RGB(192, 0, 0)\n"
           "Probe = ch.ChartTitle.Text",
     "Weekly",
     "InStr(" CHART_XML ", \"sz=\"\"1800\"\"\") > 0 And InStr(LCase(" CHART_XML "), \"c00000\") > 0"},
    // The macro recorder's block for a title typed in: the title selected, its text through the text
    // frame, its paragraph and its whole font at Excel's defaults but for what was changed (the
    // engine's font failed, and the Selection was lost after the first End With).
    {"ChartTitle_TheRecordersTitleBlock",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nco.Select\nActiveChart.ChartTitle.Select\n"
           "ActiveChart.ChartTitle.Text = \"Weekly Sales\"\n"
           "Selection.Format.TextFrame2.TextRange.Characters.Text = \"Weekly Sales\"\n"
           "With Selection.Format.TextFrame2.TextRange.Characters(1, 12).ParagraphFormat\n"
           "    .TextDirection = msoTextDirectionLeftToRight\n    .Alignment = msoAlignCenter\nEnd With\n"
           "With Selection.Format.TextFrame2.TextRange.Characters(1, 12).Font\n"
           "    .BaseLineOffset = 0\n    .Bold = msoTrue\n    .NameComplexScript = \"+mn-cs\"\n"
           "    .NameFarEast = \"+mn-ea\"\n    .Fill.Visible = msoTrue\n"
           "    .Fill.ForeColor.RGB = RGB(192, 0, 0)\n    .Fill.Transparency = 0\n    .Fill.Solid\n"
           "    .Size = 16\n    .Italic = msoFalse\n    .Kerning = 12\n    .Name = \"+mn-lt\"\n"
           "    .UnderlineStyle = msoNoUnderline\n    .Spacing = 0\n    .Strike = msoNoStrike\nEnd With\n"
           "Probe = ch.ChartTitle.Text & \" \" & ch.ChartTitle.Font.Size & \" \" & ch.ChartTitle.Font.Bold & "
           "\" \" & ch.ChartTitle.Font.Color & \" \" & ch.ChartTitle.Font.Name",
     "Weekly Sales 16 True 192 Calibri",
     "InStr(" CHART_XML ", \"sz=\"\"1600\"\"\") > 0 And InStr(" CHART_XML ", \"b=\"\"1\"\"\") > 0 And "
     "InStr(LCase(" CHART_XML "), \"c00000\") > 0 And InStr(" CHART_XML ", \"Weekly Sales\") > 0"},
    // The title's font in With blocks, over the title and over its font, as assistants write it.
    // Read twice on the same font, the style is read anew (the second read gave "Italic Italic": the
    // engine's object kept the first one's result).
    {"ChartTitle_FontStyleReadTwiceInAWithBlock",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.HasTitle = True\nch.ChartTitle.Text = \"T\"\n"
           "With ch.ChartTitle.Font\n    .Bold = False\n    .Italic = True\n    Probe = .FontStyle\n"
           "    Probe = Probe & \"|\" & .FontStyle\n    .Italic = False\n    Probe = Probe & \"|\" & .FontStyle\nEnd With",
     "Italic|Italic|Regular", ""},
    {"ChartTitle_FontInWithBlocks",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nWith ch.ChartTitle\n    .Caption = \"Sales by Week\"\n"
           "    .Font.Size = 15\n    .Font.Bold = True\nEnd With\nWith ch.ChartTitle.Font\n"
           "    .Underline = xlUnderlineStyleSingle\n    .FontStyle = \"Bold Italic\"\nEnd With\n"
           "Probe = ch.ChartTitle.Text & \" \" & ch.ChartTitle.Font.Size & \" \" & "
           "ch.ChartTitle.Font.Underline & \" \" & ch.ChartTitle.Font.FontStyle",
     "Sales by Week 15 2 Bold Italic",
     "InStr(" CHART_XML ", \"sz=\"\"1500\"\"\") > 0 And InStr(" CHART_XML ", \"u=\"\"sng\"\"\") > 0 And "
     "InStr(" CHART_XML ", \"i=\"\"1\"\"\") > 0"},
    // What the engine cannot do with a title's text fails naming it: a part of its characters,
    // its lines aligned other than centred.
    {"ChartTitle_PartOfItsTextFails",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nch.ChartTitle.Text = \"Weekly\"\n"
           "ch.ChartTitle.Characters(1, 4).Font.Bold = True\nProbe = 1",
     "fails: ChartTitle.Characters(1, 4)", ""},
    {"ChartTitle_LinesAlignedLeftFail",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\n"
           "ch.ChartTitle.Format.TextFrame2.TextRange.ParagraphFormat.Alignment = msoAlignLeft\nProbe = 1",
     "fails: ChartTitle.ParagraphFormat.Alignment 1", ""},
    // The fonts of an axis' title and of its labels: in a With block over the axis, over the title
    // and over the labels' font, through the text frame, and read (the engine failed or lacked them).
    {"Axes_TitleAndLabelsFonts",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "With ch.Axes(xlValue)\n    .HasTitle = True\n    .AxisTitle.Text = \"Dollars\"\n"
           "    .AxisTitle.Font.Size = 11\n    .TickLabels.Font.Size = 9\n"
           "    .TickLabels.Font.Color = RGB(0, 0, 255)\nEnd With\n"
           "With ch.Axes(xlValue).AxisTitle\n    .Font.Bold = True\nEnd With\n"
           "With ch.Axes(xlCategory).TickLabels.Font\n    .Size = 7\n    .Italic = True\nEnd With\n"
           "ch.Axes(xlValue).AxisTitle.Format.TextFrame2.TextRange.Font.Fill.ForeColor.RGB = RGB(0, 128, 0)\n"
           "Probe = ch.Axes(xlValue).AxisTitle.Font.Size & \" \" & ch.Axes(xlValue).AxisTitle.Font.Bold & \" \" & "
           "ch.Axes(xlValue).TickLabels.Font.Size & \" \" & ch.Axes(xlCategory).TickLabels.Font.Italic & \" \" & "
           "ch.Axes(xlValue).AxisTitle.Font.Color",
     "11 True 9 True 32768",
     "InStr(" CHART_XML ", \"sz=\"\"1100\"\"\") > 0 And InStr(" CHART_XML ", \"sz=\"\"700\"\"\") > 0 And "
     "InStr(LCase(" CHART_XML "), \"008000\") > 0 And InStr(LCase(" CHART_XML "), \"0000ff\") > 0"},
    // The recorder's axis formatting on the selected axis: its scale, labels and, through the axis'
    // text frame, its labels' font.
    {"Axes_TheRecordersAxisBlock",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\nco.Select\n"
           "ActiveChart.Axes(xlValue).Select\nSelection.MinimumScale = 0\nActiveChart.Axes(xlValue).MaximumScale = 25\n"
           "Selection.TickLabels.NumberFormat = \"0.0\"\nSelection.TickLabels.Font.Size = 11\n"
           "ActiveChart.Axes(xlCategory).Select\nSelection.TickLabels.Orientation = 45\n"
           "With Selection.Format.TextFrame2.TextRange.Font\n    .Bold = msoTrue\nEnd With\n"
           "Probe = ch.Axes(xlValue).MaximumScale & \" \" & ch.Axes(xlValue).TickLabels.Font.Size & \" \" & "
           "ch.Axes(xlCategory).TickLabels.Font.Bold",
     "25 11 True",
     "InStr(" CHART_XML ", \"formatCode=\"\"0.0\"\"\") > 0 And InStr(" CHART_XML ", \"sz=\"\"1100\"\"\") > 0 And "
     "InStr(Mid(" CHART_XML ", InStr(" CHART_XML ", \"<c:catAx>\")), \"b=\"\"1\"\"\") > 0"},
    // The older recorder's font blocks on a selected title, axis title and labels: AutoScaleFont and
    // the font's plain settings (438 before at AutoScaleFont).
    {"Chart_TheOlderRecordersFontBlocks",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.Axes(xlValue).HasTitle = True\nch.Axes(xlValue).AxisTitle.Characters.Text = \"Amount\"\n"
           "co.Select\nActiveChart.ChartTitle.Select\nSelection.AutoScaleFont = True\n"
           "With Selection.Font\n    .Name = \"Arial\"\n    .Size = 10\n    .Bold = True\nEnd With\n"
           "ActiveChart.Axes(xlValue).AxisTitle.Select\nSelection.AutoScaleFont = True\n"
           "With Selection.Font\n    .Name = \"Arial\"\n    .Size = 14\n    .Strikethrough = False\n"
           "    .Superscript = False\n    .Subscript = False\n    .OutlineFont = False\n    .Shadow = False\n"
           "    .Underline = xlUnderlineStyleNone\n    .ColorIndex = xlAutomatic\n    .Background = xlAutomatic\n"
           "End With\nActiveChart.Axes(xlValue).Select\nSelection.TickLabels.AutoScaleFont = True\n"
           "With Selection.TickLabels.Font\n    .Name = \"Arial\"\n    .Size = 9\nEnd With\n"
           "Probe = ch.ChartTitle.Font.Name & \" \" & ch.ChartTitle.Font.Bold & \" \" & "
           "ch.Axes(xlValue).AxisTitle.Font.Size & \" \" & ch.Axes(xlValue).TickLabels.Font.Size",
     "Arial True 14 9",
     "InStr(" CHART_XML ", \"sz=\"\"1400\"\"\") > 0 And InStr(" CHART_XML ", \"typeface=\"\"Arial\"\"\") > 0"},
    {"Chart_TitleInSuperscriptFails",
     WEEKS "ch.SetSourceData Range(\"B1:B6\")\nch.ChartTitle.Font.Superscript = True\nProbe = 1",
     "fails: ChartTitle.Font.Superscript = True", ""},
    {"Axes_TitleFontOfAnAxisWithoutTitleFails",
     WEEKS "ch.SetSourceData Range(\"B1:B6\")\nch.Axes(xlValue).AxisTitle.Font.Bold = True\nProbe = 1",
     "fails: the axis has no title", ""},
    // The labels' and the legend's font through the text frame, as the recorder writes it.
    {"DataLabels_FontThroughTheTextFrame",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\n"
           "ch.SeriesCollection(1).HasDataLabels = True\n"
           "ch.SeriesCollection(1).DataLabels.Format.TextFrame2.TextRange.Font.Size = 9\n"
           "ch.SeriesCollection(1).DataLabels.Format.TextFrame2.TextRange.Font.Fill.ForeColor.RGB = "
           "RGB(255, 0, 0)\nch.HasLegend = True\nch.Legend.Format.TextFrame2.TextRange.Font.Size = 10\n"
           "Probe = ch.SeriesCollection(1).DataLabels.Font.Size & \" \" & ch.Legend.Font.Size",
     "9 10",
     "InStr(" CHART_XML ", \"sz=\"\"900\"\"\") > 0 And InStr(" CHART_XML ", \"sz=\"\"1000\"\"\") > 0 And "
     "InStr(LCase(" CHART_XML "), \"ff0000\") > 0"},
    // A pie's first slice turned clockwise from the top, in a With block (the engine's
    // charts have no ChartGroups: 423); a column chart has no such angle.
    // The style Excel gives a new chart of each kind (as the macro recorder writes it, 201 for columns,
    // 227 for lines, 251 for a pie) is the look of the charts here, so setting it keeps the chart and it
    // reads back (423 before); another style fails naming the member.
    // A new 3-D chart is seen as Excel shows it: a pie tilted 30 degrees in a perspective of 30 (the
    // engine's 10 was flatter), clustered columns turned 15 and 20 degrees with right-angled axes (the
    // engine's 10 and 25 in perspective), neither on a floor (the engine's was grey).
    // The format a macro gives the data labels is saved as written, as an axis' is (the engine
    // respelled them, `\\$#,##0.0`, which Excel shows alike but reads back as other text); it reads
    // back in one chain (the rule for cells' formats took the chain whole: 91).
    {"DataLabels_NumberFormatSavedAsWritten",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(\"a\", \"b\", \"c\", \"d\"))\n"
     "Range(\"B1:B4\").Value = Application.Transpose(Array(1000, 2000, 3000, 4000))\nDim co As ChartObject\n"
     "Set co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\nco.Chart.SetSourceData Range(\"A1:B4\")\n"
     "co.Chart.SeriesCollection(1).HasDataLabels = True\n"
     "co.Chart.SeriesCollection(1).DataLabels.NumberFormat = \"$#,##0.0\"\n"
     "Probe = co.Chart.HasTitle & \" \" & co.Chart.SeriesCollection(1).DataLabels.NumberFormat",
     "False $#,##0.0", "InStr(ChartXml(), \"<c:numFmt formatCode=\"\"$#,##0.0\"\" sourceLinked=\"\"0\"\"/>\") > 0"},
    {"Chart_ThreeDimensionalViewAsExcels",
     "Range(\"A1:B4\").Value = 2\nDim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "co.Chart.SetSourceData Range(\"A1:B4\")\nco.Chart.ChartType = xl3DPie\n"
     "ActiveSheet.Shapes.AddChart2(286, xl3DColumnClustered).Chart.SetSourceData Range(\"A1:B4\")\n"
     "Probe = co.Chart.ChartType",
     "-4102",
     "InStr(ChartXmlAt(1), \"<c:rotX val=\"\"30\"\"/><c:rotY val=\"\"0\"\"/><c:rAngAx val=\"\"0\"\"/><c:perspective "
     "val=\"\"30\"\"/>\") > 0 And InStr(ChartXmlAt(2), \"<c:rotX val=\"\"15\"\"/><c:rotY val=\"\"20\"\"/><c:rAngAx "
     "val=\"\"1\"\"/>\") > 0 And InStr(ChartXmlAt(1), \"<c:floor><c:spPr><a:noFill/>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:floor><c:spPr><a:noFill/>\") > 0"},
    {"Chart_ChartStyleOfItsKind",
     "Range(\"A1:B4\").Value = 2\nDim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "co.Chart.SetSourceData Range(\"A1:B4\")\nco.Chart.ChartType = xlColumnClustered\nco.Chart.ChartStyle = 201\n"
     "Probe = co.Chart.ChartStyle\nWith co.Chart\n    .ChartType = xlLine\n    .ChartStyle = 227\nEnd With\n"
     "Probe = Probe & \"|\" & co.Chart.ChartStyle\n"
     "ActiveSheet.Shapes.AddChart2(251, xlPie).Select\nActiveChart.SetSourceData Range(\"A1:B4\")\n"
     "ActiveChart.ChartStyle = 251\nProbe = Probe & \"|\" & ActiveChart.ChartStyle",
     "201|227|251", ""},
    {"Chart_ChartStyleOfAnotherLookFails",
     "Range(\"A1:B4\").Value = 2\nDim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "co.Chart.SetSourceData Range(\"A1:B4\")\nco.Chart.ChartStyle = 209",
     "fails: Chart.ChartStyle 209", ""},
    // Excel 2016's chart types, which the engine has none of, fail naming them (its own refusal
    // raised error 1 with a BasicErrorException; before the constants were known they read Empty and
    // made a column chart).
    {"Chart_TypesOfExcel2016Fail",
     "Range(\"A1:B4\").Value = 2\nActiveSheet.Shapes.AddChart2(395, xlWaterfall).Select",
     "fails: Chart.ChartType 119 (a waterfall chart) is not supported", ""},
    {"Chart_TypeOfExcel2016SetFails",
     "Range(\"A1:B4\").Value = 2\nDim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "co.Chart.SetSourceData Range(\"A1:B4\")\nWith co.Chart\n    .ChartType = xlTreemap\nEnd With",
     "fails: Chart.ChartType 117 (a treemap chart) is not supported", ""},
    {"ChartGroups_FirstSliceAngleOfAPie",
     ITEMS "With ch\n    .SetSourceData Range(\"A1:B4\")\n    .ChartType = xlPie\n"
           "    .ChartGroups(1).FirstSliceAngle = 90\nEnd With\nProbe = ch.ChartType",
     "5", "InStr(" CHART_XML ", \"<c:firstSliceAng val=\"\"90\"\"/>\") > 0"},
    {"ChartGroups_FirstSliceAngleOfColumnsFails",
     ITEMS "ch.SetSourceData Range(\"A1:B4\")\nch.ChartType = xlColumnClustered\nch.ChartGroups(1).FirstSliceAngle = 90",
     "fails: ChartGroup.FirstSliceAngle belongs to pie", ""},
    // The groups' options read back (the engine's charts had no ChartGroups: 423); a doughnut's
    // hole is the engine's half, which it saves.
    {"ChartGroups_OptionsRead",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nProbe = ch.ChartGroups(1).GapWidth & \"|\" & ch.ChartGroups(1).Overlap\n"
           "ch.ChartGroups(1).GapWidth = 50\nch.ChartGroups(1).Overlap = 100\n"
           "Probe = Probe & \"|\" & ch.ChartGroups(1).GapWidth & \"|\" & ch.ChartGroups(1).Overlap\n"
           "ch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlDoughnut\n"
           "Probe = Probe & \"|\" & ch.ChartGroups(1).FirstSliceAngle & \"|\" & ch.ChartGroups(1).DoughnutHoleSize\n"
           "ch.ChartGroups(1).FirstSliceAngle = 45\nProbe = Probe & \"|\" & ch.ChartGroups(1).FirstSliceAngle",
     "219|-27|50|100|0|50|45", "InStr(" CHART_XML ", \"<c:holeSize val=\"\"50\"\"/>\") > 0"},
    // Each column in a colour of its own, the theme's accents in turn as Excel colours them (the
    // engine's charts had no ChartGroups: 423, and its points were saved black); turned off again,
    // the series' one colour. The recorder's ChartColor of the accents passes; another fails.
    {"ChartGroups_VaryByCategoriesInTheAccents",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\nch.ChartColor = 10\n"
           "ch.ChartGroups(1).VaryByCategories = True\nProbe = ch.ChartGroups(1).VaryByCategories",
     "True",
     "InStr(" CHART_XML ", \"<c:varyColors val=\"\"1\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:idx val=\"\"1\"\"/>"
     "<c:spPr><a:solidFill><a:srgbClr val=\"\"ed7d31\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:idx val=\"\"4\"\"/>"
     "<c:spPr><a:solidFill><a:srgbClr val=\"\"5b9bd5\"\"/>\") > 0"},
    {"ChartGroups_VaryByCategoriesTurnedOff",
     WEEKS "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:B6\")\n"
           "ch.ChartGroups(1).VaryByCategories = True\nch.ChartGroups(1).VaryByCategories = False\n"
           "Probe = ch.ChartGroups(1).VaryByCategories",
     "False", "InStr(" CHART_XML ", \"ed7d31\") = 0"},
    {"Chart_ChartColorOfAnotherPaletteFails",
     WEEKS "ch.SetSourceData Range(\"B1:B6\")\nch.ChartColor = 12", "fails: Chart.ChartColor 12", ""},
    // The recorder's fill of the chart area and line of the plot area in the theme's colours.
    {"Chart_TheRecordersThemeColorsOfItsAreas",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nco.Select\nActiveChart.ChartArea.Select\n"
           "With Selection.Format.Fill\n    .Visible = msoTrue\n    .ForeColor.ObjectThemeColor = msoThemeColorBackground1\n"
           "    .ForeColor.TintAndShade = 0\n    .ForeColor.Brightness = -0.0500000007\n    .Transparency = 0\n"
           "    .Solid\nEnd With\nActiveChart.PlotArea.Select\nWith Selection.Format.Line\n    .Visible = msoTrue\n"
           "    .ForeColor.ObjectThemeColor = msoThemeColorAccent1\nEnd With\n"
           "Probe = Hex(ch.ChartArea.Format.Fill.ForeColor.RGB) & \" \" & Hex(ch.PlotArea.Format.Line.ForeColor.RGB)",
     "F2F2F2 C47244", "InStr(LCase(" CHART_XML "), \"f2f2f2\") > 0"},
    {"ChartGroups_DoughnutHoleOfAnotherSizeFails",
     WEEKS "ch.SetSourceData Range(\"A1:B6\")\nch.ChartType = xlDoughnut\nch.ChartGroups(1).DoughnutHoleSize = 60",
     "fails: ChartGroup.DoughnutHoleSize is not supported", ""},
    {"ChartGroups_SecondGroupFails",
     WEEKS
     "ch.ChartType = xlColumnClustered\nch.SetSourceData Range(\"B1:C6\")\nch.ChartGroups(2).GapWidth = 50",
     "fails: Chart.ChartGroups(2)", ""},

    // The macro recorder's chart: added and selected, then ActiveChart and its chart elements menu.
    {"ActiveChart_TheMacroRecordersChart",
     WEEKS_DATA "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Select\n"
                "ActiveChart.SetSourceData Source:=Range(\"Sheet1!$A$1:$B$6\")\n"
                "ActiveChart.SetElement (msoElementChartTitleAboveChart)\nActiveChart.ChartTitle.Text = "
                "\"Weekly sales\"\n"
                "ActiveChart.SetElement (msoElementLegendBottom)\nActiveChart.SetElement "
                "(msoElementDataLabelOutSideEnd)\n"
                "ActiveChart.SetElement (msoElementPrimaryValueAxisTitleAdjacentToAxis)\n"
                "ActiveChart.Axes(xlValue).AxisTitle.Text = \"Dollars\"\n"
                "ActiveChart.SetElement msoElementPrimaryValueGridLinesNone\n"
                "Probe = ActiveSheet.ChartObjects.Count & \" \" & ActiveChart.SeriesCollection.Count",
     "1 2",
     "InStr(" CHART_XML ", \"Weekly sales\") > 0 And InStr(" CHART_XML ", \"Dollars\") > 0 And "
     "InStr(" CHART_XML ", \"<c:legendPos val=\"\"b\"\"/>\") > 0 And InStr(" CHART_XML
     ", \"<c:dLblPos val=\"\"outEnd\"\"/>\") > 0 And InStr(" CHART_XML ", \"<c:majorGridlines\") = 0"},
    {"ActiveChart_OfAnActivatedChartObject",
     WEEKS "Probe = (ActiveChart Is Nothing)\nActiveSheet.ChartObjects(1).Activate\n"
           "ActiveChart.ChartType = xlLine\nActiveChart.SetSourceData Range(\"B1:C6\")\n"
           "With ActiveChart\n    .SetElement msoElementLegendNone\n    Probe = Probe & \" \" & "
           ".SeriesCollection.Count\n"
           "End With",
     "True 2", "InStr(" CHART_XML ", \"<c:lineChart>\") > 0 And InStr(" CHART_XML ", \"<c:legend>\") = 0"},
    // A chart renamed through its Parent, as a variable of the chart (the engine renamed its own
    // object behind the layer's back: every later member failed with "chart not found").
    {"Chart_RenamedThroughItsParent",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nch.Parent.Name = \"Weekly\"\n"
           "Probe = ch.SeriesCollection.Count & \" \" & ActiveSheet.ChartObjects(1).Name & \" \" & "
           "ActiveSheet.ChartObjects(\"Weekly\").Chart.SeriesCollection.Count",
     "3 Weekly 3", ""},
    // The place through Parent in a With block over the chart (423: the engine's chart has no Left).
    {"Chart_PlacedThroughItsParentInWith",
     WEEKS "With ch\n    .Parent.Left = Range(\"E2\").Left\n    .Parent.Top = 30\n"
           "    Probe = .Parent.Left & \" \" & .Parent.Top\nEnd With\n"
           "With ActiveSheet.ChartObjects(1).Chart\n    .Parent.Width = 300\nEnd With\n"
           "Probe = Probe & \" \" & co.Width",
     "192 30 300", ""},
    // A ChartObject held in a variable, selected or activated (423 before).
    {"ActiveChart_OfAChartObjectVariable",
     WEEKS "ch.SetSourceData Range(\"A1:C6\")\nco.Select\nActiveChart.HasTitle = True\n"
           "ActiveChart.ChartTitle.Text = \"Weeks\"\nco.Activate\nProbe = ActiveChart.ChartTitle.Text & \" \" & "
           "ch.HasTitle",
     "Weeks True", "ChartTitle(\"Sheet1\") = \"Weeks\""},
    {"ActiveChart_BeforeAnyChartIsActiveFails", WEEKS "ActiveChart.ChartType = xlLine", "fails: 91", ""},
    {"SetElement_NotSupportedFails",
     WEEKS "ch.SetSourceData Range(\"B1:C6\")\nActiveSheet.ChartObjects(1).Select\n"
           "ActiveChart.SetElement msoElementTrendlineAddLinear",
     "fails: Chart.SetElement", ""},
    // The scale of a scatter chart's X values (its category axis; the engine's
    // failed naming nothing), set in a With block and read back.
    {"Axis_ScaleOfAScatterChartsXValues",
     "Range(\"A1:B1\").Value = Array(\"x\", \"y\")\n"
     "Range(\"A2:A6\").Value = Application.Transpose(Array(1, 2, 3, 4, 5))\n"
     "Range(\"B2:B6\").Value = Application.Transpose(Array(2, 4, 5, 4, 5))\n"
     "Dim co As ChartObject\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 10, 300, 200)\n"
     "co.Chart.ChartType = xlXYScatterLines\n"
     "co.Chart.SetSourceData Range(\"A1:B6\")\n"
     "With co.Chart.Axes(xlCategory)\n"
     "    .MinimumScale = 0\n"
     "    .MaximumScale = 10\n"
     "    .MajorUnit = 2\n"
     "End With\n"
     "co.Chart.Axes(xlValue).MinimumScale = 1\n"
     "co.Chart.Axes(xlValue).MinimumScaleIsAuto = True\n"
     "Probe = co.Chart.Axes(xlCategory).MaximumScale & \" \" & co.Chart.Axes(xlCategory).MajorUnit & \" \" & co.Chart.Axes(xlValue).MinimumScaleIsAuto",
     "10 2 True",
     "InStr(ChartXml(), \"<c:max val=\"\"10\"\"/>\") > 0 And InStr(ChartXml(), \"<c:majorUnit val=\"\"2\"\"/>\") > 0"},
};

ORV_MEMBER_SUITE(MembersCharts, kCases);

class ChartsInFiles : public orv::test::EngineTest
{
};

// What a saved file's charts hold: each chart part's text, in the order of the
// parts' numbers (the engine numbers a reopened file's charts on), and the
// file's custom properties, which must hold none of the program's own notes.
struct SavedCharts {
    QList<QByteArray> charts;
    QByteArray properties;
};

SavedCharts savedCharts(const QString& file)
{
    const auto package = xl::ooxml::Package::open(file);
    if (!package) {
        ADD_FAILURE() << "not a package: " << file.toStdString();
        return {};
    }
    QStringList parts =
        package->partNames().filter(QRegularExpression(QStringLiteral("^xl/charts/chart\\d+\\.xml$")));
    parts.sort();
    SavedCharts saved;
    for (const QString& part : parts)
        saved.charts << package->part(part).value_or(QByteArray());
    saved.properties = package->part(QStringLiteral("docProps/custom.xml")).value_or(QByteArray());
    return saved;
}

// A category axis of dates set to show them as text is saved so (the engine
// saved every axis automatic, which shows dates on a time scale), and stays so
// through a reopened file's save; a new chart of the same data whose axis the
// macro leaves stays automatic, on a date axis as Excel saves it, whose
// categories keep the dates' numbers through the saves (the engine saved their
// texts in the number cache).
TEST_F(ChartsInFiles, TextCategoryAxisKeptThroughSaves)
{
    const auto [first, second] = madeAndSavedTwice(QStringLiteral(
        "Sub Make()\n    Dim co As ChartObject\n"
        "    Range(\"A1:B1\").Value = Array(\"Day\", \"Sales\")\n"
        "    Range(\"A2:B2\").Value = Array(DateSerial(2024, 1, 1), 5)\n"
        "    Range(\"A3:B3\").Value = Array(DateSerial(2024, 1, 8), 7)\n"
        "    Range(\"A4:B4\").Value = Array(DateSerial(2024, 2, 1), 6)\n"
        "    Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\n"
        "    co.Chart.SetSourceData Range(\"A1:B4\")\n    co.Chart.ChartType = xlColumnClustered\n"
        "    co.Chart.Axes(xlCategory).CategoryType = xlCategoryScale\n"
        "    Set co = ActiveSheet.ChartObjects.Add(200, 260, 360, 220)\n"
        "    co.Chart.SetSourceData Range(\"A1:B4\")\n    co.Chart.ChartType = xlColumnClustered\n"
        "End Sub\n"));

    for (const QString& file : {first, second}) {
        const SavedCharts saved = savedCharts(file);
        ASSERT_EQ(saved.charts.size(), 2) << file.toStdString();
        const QByteArray& text = saved.charts[0];
        const QByteArray& automatic = saved.charts[1];
        EXPECT_TRUE(text.contains("<c:catAx>") && text.contains("<c:auto val=\"0\"/>")) << file.toStdString();
        EXPECT_TRUE(automatic.contains("<c:dateAx>") && automatic.contains("<c:auto val=\"1\"/>"))
            << file.toStdString();
        EXPECT_TRUE(automatic.contains("<c:pt idx=\"2\"><c:v>45323</c:v></c:pt>")) << file.toStdString();
        EXPECT_FALSE(saved.properties.contains("OrvTextAxis")) << file.toStdString();
    }
}

// A value axis' display unit stays through a reopened file's save.
TEST_F(ChartsInFiles, DisplayUnitKeptThroughSaves)
{
    const auto [first, second] = madeAndSavedTwice(QStringLiteral(
        "Sub Make()\n    Dim co As ChartObject\n"
        "    Range(\"A1:B1\").Value = Array(\"Week\", \"Sales\")\n"
        "    Range(\"A2:B2\").Value = Array(1, 5000000): Range(\"A3:B3\").Value = Array(2, 7000000)\n"
        "    Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\n"
        "    co.Chart.SetSourceData Range(\"B1:B3\")\n"
        "    co.Chart.Axes(xlValue).DisplayUnit = xlMillions\n"
        "End Sub\n"));
    for (const QString& file : {first, second}) {
        const SavedCharts saved = savedCharts(file);
        ASSERT_EQ(saved.charts.size(), 1) << file.toStdString();
        EXPECT_TRUE(saved.charts[0].contains(
            "<c:dispUnits><c:builtInUnit val=\"millions\"/><c:dispUnitsLbl/></c:dispUnits>"))
            << file.toStdString();
    }
}

// A file's markers of their own colours (red on a blue line, with a green
// border) kept through saves: the engine saved them in the line's colour and
// without their border; the notes stay out of the file.
TEST_F(ChartsInFiles, MarkerColoursOfAFileKeptThroughSaves)
{
    const auto [first, second] = madeAndSavedTwice(QStringLiteral(
        "Sub Make()\n    Dim co As ChartObject\n"
        "    Range(\"A1:B1\").Value = Array(\"Week\", \"Sales\")\n"
        "    Range(\"A2:B2\").Value = Array(1, 5): Range(\"A3:B3\").Value = Array(2, 7)\n"
        "    Set co = ActiveSheet.ChartObjects.Add(200, 20, 360, 220)\n"
        "    co.Chart.ChartType = xlLineMarkers\n    co.Chart.SetSourceData Range(\"B1:B3\")\n"
        "    co.Chart.SeriesCollection(1).Border.Color = RGB(0, 0, 255)\n"
        "    co.Chart.SeriesCollection(1).MarkerBackgroundColor = RGB(255, 0, 0)\n"
        "    co.Chart.SeriesCollection(1).MarkerForegroundColor = RGB(0, 255, 0)\n"
        "End Sub\n"));

    for (const QString& file : {first, second}) {
        const SavedCharts saved = savedCharts(file);
        ASSERT_EQ(saved.charts.size(), 1) << file.toStdString();
        const QByteArray& chart = saved.charts[0];
        EXPECT_TRUE(chart.contains("<c:spPr><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:ln w=\"9525\">"
                                   "<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:ln></c:spPr></c:marker>"))
            << file.toStdString();
        EXPECT_FALSE(saved.properties.contains("OrvMarker")) << file.toStdString();
    }
}

} // namespace
