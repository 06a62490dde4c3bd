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
    // A mixed part joined to text joins as nothing, as in Excel (the engine raised 13 on the Null).
    {"Borders_MixedReadJoinedToText",
     "Range(\"A1:D4\").Borders.LineStyle = xlContinuous\nRange(\"A1:D1\").Borders(xlEdgeBottom).Weight = xlThick\n"
     "Probe = \"[\" & Range(\"A1:D4\").Borders(xlInsideHorizontal).Weight & \"|\" & "
     "Range(\"B2\").Borders(xlEdgeTop).Weight & \"]\" & CStr(Range(\"B3\").Borders(xlEdgeTop).Weight) & "
     "(Range(\"B3\").Borders(xlEdgeTop).Weight + 1)",
     "[|4]23", ""},
    {"Borders_ThemeColorFails", "Range(\"B2\").Borders(xlEdgeBottom).ThemeColor = 5\nProbe = 1",
     "fails: Border.ThemeColor is not supported on this engine", ""},
    {"Borders_IndexOutsideExcelsFails", "Range(\"B2\").Borders(3).LineStyle = xlContinuous\nProbe = 1",
     "fails: Borders(3) does not exist", ""},
};

ORV_MEMBER_SUITE(MembersBorders, kCases);

} // namespace
