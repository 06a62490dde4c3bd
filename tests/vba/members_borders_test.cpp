// Borders as Excel draws them: each line style and weight saved under Excel's
// name for it (SavedBorder reads the saved styles part), edges and inside
// lines of a block apart, and read back as Excel reads them (see member_probe.h).
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Whether the saved border of `cell` holds `edge` ("bottom=double;").
#define EDGE(cell, edge) "InStr(SavedBorder(\"Sheet1\", \"" cell "\"), \"" edge "\") > 0"

const MemberCase kCases[] = {
    {"Borders_EachStyleAndWeightOfAnEdge",
     "Range(\"B2\").Borders(xlEdgeBottom).LineStyle = xlDouble\n"
     "Range(\"B4\").Borders(xlEdgeBottom).Weight = xlMedium\n"
     "With Range(\"B6\").Borders(xlEdgeBottom)\n    .LineStyle = xlDash\n    .Weight = xlMedium\nEnd With\n"
     "Range(\"B8\").Borders(xlEdgeBottom).LineStyle = xlDot\n"
     "Range(\"B10\").Borders(xlEdgeBottom).LineStyle = xlContinuous\n"
     "Range(\"B10\").Borders(xlEdgeBottom).Weight = xlThick\n"
     "Range(\"B12\").Borders(xlEdgeBottom).Weight = xlHairline\n"
     "Range(\"B14\").Borders(xlEdgeBottom).LineStyle = xlDashDot\n"
     "Range(\"B16\").Borders(xlEdgeBottom).LineStyle = xlDash\n"
     "With Range(\"B2\").Borders(xlEdgeBottom)\n"
     "    Probe = .LineStyle & \" \" & .Weight & \" \"\nEnd With\n"
     "Probe = Probe & Range(\"B6\").Borders(xlEdgeBottom).LineStyle & \" \" & "
     "Range(\"B6\").Borders(xlEdgeBottom).Weight & \" \" & Range(\"B4\").Borders(xlEdgeBottom).LineStyle & \" \" & "
     "Range(\"C4\").Borders(xlEdgeBottom).LineStyle",
     "-4119 4 -4115 -4138 1 -4142",
     EDGE("B2", "bottom=double;") " And " EDGE("B4", "bottom=medium;") " And " EDGE(
         "B6", "bottom=mediumDashed;") " And " EDGE("B8", "bottom=dotted;") " And " EDGE("B10", "bottom=thick;")
         " And " EDGE("B12", "bottom=hair;") " And " EDGE("B14", "bottom=dashDot;") " And " EDGE(
             "B16", "bottom=dashed;") " And " EDGE("C4", "bottom=;")},
    // The macro recorder's block for each edge: ColorIndex 0 and TintAndShade 0 included.
    {"Borders_RecordedEdgesOfABlock",
     "Range(\"B2:D4\").Value = 1\n"
     "With Range(\"B2:D4\").Borders(xlEdgeLeft)\n    .LineStyle = xlContinuous\n    .ColorIndex = 0\n"
     "    .TintAndShade = 0\n    .Weight = xlMedium\nEnd With\n"
     "With Range(\"B2:D4\").Borders(xlInsideHorizontal)\n    .LineStyle = xlContinuous\n"
     "    .Color = RGB(255, 0, 0)\n    .Weight = xlThin\nEnd With\n"
     "Probe = Range(\"B2:D4\").Borders(xlEdgeLeft).Weight & \" \" & Range(\"C3\").Borders(xlEdgeLeft).LineStyle & "
     "\" \" & Range(\"C2\").Borders(xlEdgeBottom).Color & \" \" & Range(\"B4\").Borders(xlEdgeBottom).LineStyle",
     "-4138 -4142 255 -4142",
     EDGE("B3", "left=medium;") " And " EDGE("C3", "left=;") " And " EDGE("C2", "bottom=thin:FFFF0000;")
         " And " EDGE("C4", "bottom=;")},
    {"Borders_AllOfABlockAndBorderAround",
     "Range(\"B2:C3\").Borders.LineStyle = xlContinuous\n"
     "Range(\"E2:F3\").BorderAround LineStyle:=xlContinuous, Weight:=xlMedium, Color:=RGB(0, 0, 255)\n"
     "Range(\"H2\").BorderAround , xlThick\n"
     "Probe = Range(\"B2:C3\").Borders.LineStyle & \" \" & Range(\"E2:F3\").Borders(xlEdgeTop).Weight & \" \" & "
     "IsNull(Range(\"E2:F3\").Borders.LineStyle)",
     "1 -4138 True",
     EDGE("B2", "left=thin;") " And " EDGE("B2", "bottom=thin;") " And " EDGE("C3", "right=thin;") " And " EDGE(
         "E2", "left=medium:FF0000FF;") " And " EDGE("F3", "bottom=medium:FF0000FF;") " And " EDGE("E2", "bottom=;")
         " And " EDGE("H2", "left=thick;") " And " EDGE("H2", "bottom=thick;")},
    {"Borders_NoneTakesALineAwayAndAUnionHasEachArea",
     "Range(\"B2\").Borders.LineStyle = xlContinuous\nRange(\"B2\").Borders(xlEdgeTop).LineStyle = xlNone\n"
     "Dim u As Range\nSet u = Union(Range(\"D2\"), Range(\"F4\"))\nu.Borders(xlEdgeBottom).LineStyle = xlDouble\n"
     "Probe = Range(\"B2\").Borders(xlEdgeTop).LineStyle & \" \" & Range(\"B2\").Borders(xlEdgeLeft).LineStyle & "
     "\" \" & Range(\"F4\").Borders(xlEdgeBottom).LineStyle",
     "-4142 1 -4119",
     EDGE("B2", "top=;") " And " EDGE("B2", "left=thin;") " And " EDGE("D2", "bottom=double;") " And " EDGE(
         "F4", "bottom=double;")},
    // A line between two cells is one line, as in Excel: an edge set on a block
    // is what the cells beyond it read on their facing side, and the file holds
    // it once; a line whose pieces differ in weight alone keeps its style.
    {"Borders_AnEdgeIsTheOneLineBetweenTwoCells",
     "Range(\"B2:D4\").Borders.LineStyle = xlContinuous\n"
     "Range(\"B2:D2\").Borders(xlEdgeBottom).Weight = xlThick\n"
     "Range(\"C3\").Borders(xlEdgeLeft).Color = RGB(255, 0, 0)\n"
     "Range(\"F1\").Borders(xlEdgeBottom).LineStyle = xlDouble\n"
     "Probe = Range(\"B2:D4\").Borders(xlInsideHorizontal).LineStyle & \" \" & "
     "IsNull(Range(\"B2:D4\").Borders(xlInsideHorizontal).Weight) & \" \" & "
     "Range(\"B2:D4\").Borders(xlInsideVertical).Weight & \" \" & IsNull(Range(\"B2:D4\").Borders(xlInsideVertical).Color) & "
     "\" \" & Range(\"B2:D3\").Borders(xlInsideHorizontal).Weight & \" \" & Range(\"C3\").Borders(xlEdgeTop).Weight & "
     "\" \" & Range(\"B3\").Borders(xlEdgeRight).Color & \" \" & Range(\"F2\").Borders(xlEdgeTop).LineStyle & \" \" & "
     "Range(\"F1:F2\").Borders(xlInsideHorizontal).LineStyle",
     "1 True 2 True 4 4 255 -4119 -4119",
     EDGE("B2", "bottom=thick;") " And " EDGE("B3", "top=;") " And " EDGE("D3", "top=;") " And " EDGE(
         "C3", "left=thin:FFFF0000;") " And " EDGE("B3", "right=;") " And " EDGE("F2", "top=;")},
    {"Borders_MixedLinesOfTwoBlocksReadNull",
     "Range(\"A1:C3\").Borders.LineStyle = xlContinuous\nRange(\"B2\").Borders.LineStyle = xlNone\n"
     "Probe = Range(\"B1\").Borders(xlEdgeBottom).LineStyle & \" \" & Range(\"A2\").Borders(xlEdgeRight).LineStyle & "
     "\" \" & IsNull(Range(\"A1:C3\").Borders(xlInsideHorizontal).LineStyle) & \" \" & "
     "Range(\"A1:C3\").Borders(xlEdgeTop).LineStyle",
     "-4142 -4142 True 1", ""},
    {"Borders_ThemeColorFails", "Range(\"B2\").Borders(xlEdgeBottom).ThemeColor = 5\nProbe = 1",
     "fails: Border.ThemeColor is not supported on this engine", ""},
    {"Borders_IndexOutsideExcelsFails", "Range(\"B2\").Borders(3).LineStyle = xlContinuous\nProbe = 1",
     "fails: Borders(3) does not exist", ""},
    // TmpProbe-begin
    {"TmpProbe0", "Range(\"A1:D7\").Value = Application.Transpose(Array(Array(\"Region\", \"East\", \"West\", \"East\", \"North\", \"West\", \"East\"), Array(\"Product\", \"A\", \"B\", \"B\", \"A\", \"A\", \"C\"), Array(\"Sales\", 100, 200, 150, 50, 75, 25), Array(\"Units\", 1, 2, 3, 4, 5, 6)))\nSheets.Add\nActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=\"Sheet1!R1C1:R7C4\", Version:=6).CreatePivotTable TableDestination:=\"Sheet2!R3C1\", TableName:=\"PivotTable1\", DefaultVersion:=6\nSheets(\"Sheet2\").Select\nCells(3, 1).Select\nWith ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Region\")\n    .Orientation = xlRowField\n    .Position = 1\nEnd With\nActiveSheet.PivotTables(\"PivotTable1\").AddDataField ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Sales\"), \"Sum of Sales\", xlSum\nWith ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Sum of Sales\")\n    .NumberFormat = \"#,##0\"\nEnd With\nWith ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Product\")\n    .Orientation = xlPageField\n    .Position = 1\nEnd With\nActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Product\").ClearAllFilters\nActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Product\").CurrentPage = \"A\"\nActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Region\").AutoSort xlDescending, \"Sum of Sales\"\nActiveSheet.PivotTables(\"PivotTable1\").TableStyle2 = \"PivotStyleMedium9\"\nProbe = Range(\"A1\").Value & \"|\" & Range(\"B1\").Value & \"|\" & Range(\"A3\").Value & \"|\" & Range(\"A4\").Value & \"|\" & Range(\"B4\").Text & \"|\" & Range(\"A6\").Value & \"|\" & Range(\"B6\").Text", "?", ""},
    {"TmpProbe1", "Range(\"A1:A6\").Value = Application.Transpose(Array(5, 15, 25, 35, 45, 55))\nRange(\"A1:A6\").Select\nSelection.FormatConditions.AddColorScale ColorScaleType:=3\nSelection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\nSelection.FormatConditions(1).ColorScaleCriteria(1).Type = xlConditionValueLowestValue\nWith Selection.FormatConditions(1).ColorScaleCriteria(1).FormatColor\n    .Color = 7039480\n    .TintAndShade = 0\nEnd With\nSelection.FormatConditions(1).ColorScaleCriteria(2).Type = xlConditionValuePercentile\nSelection.FormatConditions(1).ColorScaleCriteria(2).Value = 50\nWith Selection.FormatConditions(1).ColorScaleCriteria(2).FormatColor\n    .Color = 8711167\n    .TintAndShade = 0\nEnd With\nSelection.FormatConditions(1).ColorScaleCriteria(3).Type = xlConditionValueHighestValue\nWith Selection.FormatConditions(1).ColorScaleCriteria(3).FormatColor\n    .Color = 8109667\n    .TintAndShade = 0\nEnd With\nSelection.FormatConditions.AddDatabar\nSelection.FormatConditions(Selection.FormatConditions.Count).ShowValue = True\nSelection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\nWith Selection.FormatConditions(1)\n    .MinPoint.Modify newtype:=xlConditionValueAutomaticMin\n    .MaxPoint.Modify newtype:=xlConditionValueAutomaticMax\nEnd With\nWith Selection.FormatConditions(1).BarColor\n    .Color = 13012579\n    .TintAndShade = 0\nEnd With\nSelection.FormatConditions(1).BarFillType = xlDataBarFillGradient\nSelection.FormatConditions(1).Direction = xlContext\nSelection.FormatConditions(1).NegativeBarFormat.ColorType = xlDataBarColor\nSelection.FormatConditions(1).BarBorder.Type = xlDataBarBorderSolid\nSelection.FormatConditions(1).NegativeBarFormat.BorderColorType = xlDataBarColor\nWith Selection.FormatConditions(1).BarBorder.Color\n    .Color = 13012579\n    .TintAndShade = 0\nEnd With\nSelection.FormatConditions(1).AxisPosition = xlDataBarAxisAutomatic\nWith Selection.FormatConditions(1).AxisColor\n    .Color = 0\n    .TintAndShade = 0\nEnd With\nWith Selection.FormatConditions(1).NegativeBarFormat.Color\n    .Color = 255\n    .TintAndShade = 0\nEnd With\nProbe = Selection.FormatConditions.Count & \"|\" & Selection.FormatConditions(1).Type & \"|\" & Selection.FormatConditions(2).Type", "?", "PartText(\"xl/worksheets/sheet1.xml\")"},
    {"TmpProbe2", "Range(\"A1:C6\").Value = Application.Transpose(Array(Array(\"Name\", \"a\", \"b\", \"c\", \"d\", \"e\"), Array(\"Score\", 50, 90, 70, 30, 85), Array(\"Date\", 45300, 45310, 45320, 45330, 45340)))\nRange(\"A1\").Select\nSelection.AutoFilter\nActiveSheet.Range(\"$A$1:$C$6\").AutoFilter Field:=2, Criteria1:=\">=50\", Operator:=xlAnd, Criteria2:=\"<=85\"\nActiveWorkbook.Worksheets(\"Sheet1\").AutoFilter.Sort.SortFields.Clear\nActiveWorkbook.Worksheets(\"Sheet1\").AutoFilter.Sort.SortFields.Add2 Key:=Range(\"B1:B6\"), SortOn:=xlSortOnValues, Order:=xlAscending, DataOption:=xlSortNormal\nWith ActiveWorkbook.Worksheets(\"Sheet1\").AutoFilter.Sort\n    .Header = xlYes\n    .MatchCase = False\n    .Orientation = xlTopToBottom\n    .SortMethod = xlPinYin\n    .Apply\nEnd With\nProbe = Range(\"A2\").Value & Range(\"A3\").Value & Range(\"A4\").Value & Range(\"A5\").Value & Range(\"A6\").Value & \"|\" & Rows(2).Hidden & Rows(3).Hidden & Rows(4).Hidden & Rows(5).Hidden & Rows(6).Hidden", "?", "PartText(\"xl/worksheets/sheet1.xml\")"},
    // TmpProbe-end
};

ORV_MEMBER_SUITE(MembersBorders, kCases);

} // namespace
