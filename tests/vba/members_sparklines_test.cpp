// Sparklines as Excel makes them: Range.SparklineGroups.Add and the group's
// look, points and axes, saved as Excel's x14:sparklineGroups with each
// sparkline over its row or column of the data (see member_probe.h).
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Three reps' sales over six months in A1:G4, one month below zero.
#define REPS                                                                                                 \
    "Range(\"A1:G1\").Value = Array(\"Rep\", \"Jan\", \"Feb\", \"Mar\", \"Apr\", \"May\", \"Jun\")\n"        \
    "Range(\"A2:G2\").Value = Array(\"Ann\", 696, 420, 722, 428, 279, 349)\n"                                \
    "Range(\"A3:G3\").Value = Array(\"Bob\", 429, 419, -146, 253, 730, 473)\n"                               \
    "Range(\"A4:G4\").Value = Array(\"Cy\", 563, 325, 197, 229, 664, 275)\n"

// Whether the saved first sheet holds `text`.
#define SHEET_HAS(text) "PartHas(\"xl/worksheets/sheet1.xml\", \"" text "\")"

const MemberCase kCases[] = {
    // A line per rep, as assistants add trends: each location cell plots its row of the data, the
    // macro's colours, weight and points are the group's, and the cells keep their text and fill.
    {"SparklineGroups_LinesOverTheRowsOfTheData",
     REPS "Dim sg As SparklineGroup\n"
          "Range(\"H1\").Value = \"Trend\": Range(\"H3\").Interior.Color = RGB(255, 242, 204)\n"
          "Set sg = Range(\"H2:H4\").SparklineGroups.Add(Type:=xlSparkLine, SourceData:=\"B2:G4\")\n"
          "With sg\n    .SeriesColor.Color = RGB(31, 78, 121)\n    .LineWeight = 1.25\n"
          "    .Points.Markers.Visible = True\n    .Points.Highpoint.Visible = True\n"
          "    .Points.Highpoint.Color.Color = RGB(0, 176, 80)\nEnd With\n"
          "Probe = Range(\"H2:H4\").SparklineGroups.Count & \"|\" & sg.Type & \"|\" & sg.SourceData & \"|\" & "
          "sg.Location.Address & \"|\" & sg.PlotBy & \"|\" & sg.Points.Highpoint.Color.Color & \"|\" & "
          "sg.Points.Lowpoint.Visible & \"|\" & Range(\"H3\").Interior.Color & \"|\" & Range(\"H1\").Value",
     "1|1|B2:G4|$H$2:$H$4|1|5287936|False|13431551|Trend",
     SHEET_HAS("<xm:f>Sheet1!B2:G2</xm:f><xm:sqref>H2</xm:sqref>") " And "
     SHEET_HAS("<xm:f>Sheet1!B4:G4</xm:f><xm:sqref>H4</xm:sqref>") " And "
     SHEET_HAS("lineWeight=\"\"1.25\"\"") " And " SHEET_HAS("markers=\"\"1\"\" high=\"\"1\"\">") " And "
     SHEET_HAS("<x14:colorSeries rgb=\"\"FF1F4E79\"\"/>") " And "
     SHEET_HAS("<x14:colorHigh rgb=\"\"FF00B050\"\"/>") " And V(\"Sheet1\", \"H1\") = \"Trend\" And Fill(\"Sheet1\", \"H3\") = RGB(255, 242, 204)"},
    // Columns along a row take a column of the data each; a new group has Excel's look (the series and
    // markers the first accent darker by half, negative points the second accent, first and last
    // points the first accent lighter, high and low points the first accent); one cell takes a row.
    {"SparklineGroups_ColumnsAlongARowInExcelsLook",
     REPS "Dim sg As Object\nSet sg = Range(\"B5:G5\").SparklineGroups.Add(xlSparkColumn, \"B2:G4\")\n"
          "Range(\"H2\").SparklineGroups.Add xlSparkColumnStacked100, \"Sheet1!B2:G2\"\n"
          "Probe = sg.PlotBy & \"|\" & sg.SeriesColor.ThemeColor & \"|\" & sg.SeriesColor.TintAndShade & \"|\" & "
          "sg.SeriesColor.Color & \"|\" & sg.Points.Negative.Color.Color & \"|\" & Range(\"B5:H5\").SparklineGroups.Count",
     "2|5|-0.499984740745262|6567712|3243501|1",
     SHEET_HAS("type=\"\"column\"\"") " And " SHEET_HAS("<xm:f>Sheet1!B2:B4</xm:f><xm:sqref>B5</xm:sqref>") " And "
     SHEET_HAS("<xm:f>Sheet1!G2:G4</xm:f><xm:sqref>G5</xm:sqref>") " And " SHEET_HAS("type=\"\"stacked\"\"") " And "
     SHEET_HAS("<xm:f>Sheet1!B2:G2</xm:f><xm:sqref>H2</xm:sqref>") " And "
     SHEET_HAS("<x14:colorSeries rgb=\"\"FF203764\"\"/><x14:colorNegative rgb=\"\"FFED7D31\"\"/>"
               "<x14:colorAxis rgb=\"\"FF000000\"\"/><x14:colorMarkers rgb=\"\"FF203764\"\"/>"
               "<x14:colorFirst rgb=\"\"FF8EA9DB\"\"/><x14:colorLast rgb=\"\"FF8EA9DB\"\"/>"
               "<x14:colorHigh rgb=\"\"FF4472C4\"\"/><x14:colorLow rgb=\"\"FF4472C4\"\"/>")},
    // The group's kind changed in a With block over the new group, its axes and empty cells (zero is
    // the saved attribute's default, so it is left out), and the groups read by item and by For Each;
    // data given by its external address, which names the workbook.
    {"SparklineGroups_KindAxesAndBlanksChanged",
     REPS "Dim g As Object, kinds As String\n"
          "With Range(\"H2:H4\").SparklineGroups.Add(Type:=xlSparkLine, SourceData:=\"B2:G4\")\n"
          "    .Type = xlSparkColumn\n    .DisplayBlanksAs = xlZero\n    .Axes.Horizontal.Axis.Visible = True\n"
          "    .Axes.Vertical.MinScaleType = xlSparkScaleCustom\n    .Axes.Vertical.CustomMinScaleValue = -0.5\n"
          "    .LineWeight = 0.5\n"
          "    .Axes.Vertical.MaxScaleType = xlSparkScaleGroup\nEnd With\n"
          "Range(\"I2:I4\").SparklineGroups.Add Type:=xlSparkLine, SourceData:=Range(\"B2:G4\").Address(External:=True)\n"
          "For Each g In Range(\"H2:I4\").SparklineGroups\n    kinds = kinds & g.Type\nNext g\n"
          "Probe = kinds & \"|\" & Range(\"H2:I4\").SparklineGroups(1).Axes.Vertical.CustomMinScaleValue & \"|\" & "
          "Range(\"I3\").SparklineGroups.Item(1).Type",
     "21|-0.5|1",
     SHEET_HAS("type=\"\"column\"\" displayXAxis=\"\"1\"\"") " And " SHEET_HAS("minAxisType=\"\"custom\"\"") " And "
     SHEET_HAS("maxAxisType=\"\"group\"\"") " And " SHEET_HAS("manualMin=\"\"-0.5\"\"") " And " SHEET_HAS("lineWeight=\"\"0.5\"\"") " And "
     SHEET_HAS("<xm:sqref>I4</xm:sqref>")},
    // Clear takes the range's sparklines out of their group, ClearGroups and Delete take whole groups.
    {"SparklineGroups_ClearedAndDeleted",
     REPS "Dim a As Object, b As Object\n"
          "Set a = Range(\"H2:H4\").SparklineGroups.Add(xlSparkLine, \"B2:G4\")\n"
          "Set b = Range(\"I2:I4\").SparklineGroups.Add(xlSparkColumn, \"B2:G4\")\n"
          "Range(\"J2:J4\").SparklineGroups.Add xlSparkLine, \"B2:G4\"\n"
          "Range(\"H2\").SparklineGroups.Clear\nProbe = Range(\"H1:H4\").SparklineGroups.Count\n"
          "a.LineWeight = 2\n"
          "Range(\"I3\").SparklineGroups.ClearGroups\nRange(\"J2\").SparklineGroups(1).Delete\n"
          "Probe = Probe & \"|\" & Range(\"H1:J4\").SparklineGroups.Count",
     "1|1",
     "Not " SHEET_HAS("<xm:sqref>H2</xm:sqref>") " And " SHEET_HAS("<xm:sqref>H3</xm:sqref>") " And "
     SHEET_HAS("lineWeight=\"\"2\"\"") " And Not " SHEET_HAS("<xm:sqref>I3</xm:sqref>") " And Not "
     SHEET_HAS("<xm:sqref>J2</xm:sqref>")},
    // Adding sparklines leaves the selection, the frozen panes and what the macro copied as they were.
    {"SparklineGroups_AddedLeavesSelectionPanesAndCopy",
     REPS "Range(\"B2\").Select\nActiveWindow.FreezePanes = True\nRange(\"A3\").Copy\nRange(\"C3\").Select\n"
          "Range(\"H2:H4\").SparklineGroups.Add xlSparkLine, \"B2:G4\"\n"
          "Probe = ActiveCell.Address & \"|\" & ActiveWindow.FreezePanes & \"|\" & ActiveWindow.SplitRow & \"|\" & "
          "ActiveSheet.Name & \"|\" & Worksheets.Count\n"
          "Range(\"K1\").PasteSpecial xlPasteValues\nProbe = Probe & \"|\" & Range(\"K1\").Value",
     "$C$3|True|1|Sheet1|1|Bob",
     ""},
    // What Excel refuses, and data on another sheet, which this engine cannot link, fail naming the member.
    {"SparklineGroups_LocationOfRowsAndColumnsFails",
     REPS "Range(\"H2:I4\").SparklineGroups.Add xlSparkLine, \"B2:G4\"", "fails: SparklineGroup: the location H2:I4",
     ""},
    {"SparklineGroups_DataWithoutARowPerCellFails",
     REPS "Range(\"H2:H5\").SparklineGroups.Add xlSparkLine, \"B2:G4\"", "fails: SparklineGroups: the data B2:G4", ""},
    {"SparklineGroups_DataOnAnotherSheetFails",
     REPS "Worksheets.Add(After:=Worksheets(1)).Name = \"Data\"\n"
          "Worksheets(1).Range(\"H2:H4\").SparklineGroups.Add xlSparkLine, \"Data!B2:G4\"",
     "fails: SparklineGroups: data on another sheet", ""},
};

ORV_MEMBER_SUITE(MembersSparklines, kCases);

} // namespace
