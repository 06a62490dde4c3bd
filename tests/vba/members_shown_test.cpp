// Conditional formats a macro makes show in the open workbook at once, not
// only after the file is opened again. What the engine shows is read from its
// HTML export of the workbook, which draws each cell with the formats its
// conditions give it (see member_probe.h).
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Names in A1:A6 and B1:B6, numbers 1..6 in C1:C6.
#define CELLS                                                                                                \
    "Range(\"A1:A6\").Value = Application.Transpose(Array(\"Moe\", \"Joe\", \"Moe\", \"x\", \"y\", \"z\"))\n" \
    "Range(\"B1:B6\").Value = Range(\"A1:A6\").Value\n"                                                      \
    "Range(\"C1:C6\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6))\n"

// The workbook as the engine draws it, as HTML in `shown`.
#define SHOWN                                                                                                \
    "Dim props(0) As New com.sun.star.beans.PropertyValue\n"                                                 \
    "Dim tempFile, path As String, f As Integer, textLine As String, shown As String\n"                      \
    "tempFile = CreateUnoService(\"com.sun.star.io.TempFile\"): tempFile.RemoveFile = False\n"               \
    "path = ConvertFromURL(tempFile.Uri): tempFile.closeOutput()\n"                                          \
    "props(0).Name = \"FilterName\": props(0).Value = \"HTML (StarCalc)\"\n"                                 \
    "ThisComponent.storeToURL(ConvertToURL(path), props)\n"                                                  \
    "f = FreeFile: Open path For Input As #f\n"                                                              \
    "Do While Not EOF(f)\n    Line Input #f, textLine\n    shown = shown & textLine\nLoop\n"                  \
    "Close #f: Kill path\n"

// How many cells are drawn with `html` in front of their text.
#define DRAWN(html) "(Len(shown) - Len(Replace(shown, \"" html "\", \"\"))) / Len(\"" html "\")"

const MemberCase kCases[] = {
    {"FormatCondition_TextContainsShownAtOnce",
     CELLS "With Range(\"A1:A6\").FormatConditions.Add(Type:=xlTextString, String:=\"Moe\", "
           "TextOperator:=xlContains)\n"
           "    .Font.Bold = True: .Font.Color = RGB(192, 0, 0): .Interior.Color = RGB(255, 235, 235)\n"
           "End With\n" SHOWN "Probe = " DRAWN("bgcolor=\"\"#FFEBEB\"\"><b><font color=\"\"#C00000\"\">Moe"),
     "2", ""},
    {"FormatCondition_CellValueShownAtOnce",
     CELLS "Range(\"B1:B6\").FormatConditions.Add(xlCellValue, xlEqual, \"=\"\"Moe\"\"\").Font.Italic = True\n"
           SHOWN "Probe = " DRAWN("<i>Moe") " & \" \" & " DRAWN("<i>"),
     "2 2", ""},
    {"FormatCondition_TopTenUnderlineShownAtOnce",
     CELLS "With Range(\"C1:C6\").FormatConditions.AddTop10\n    .TopBottom = xlTop10Top\n    .Rank = 3\n"
           "    .Font.Underline = xlUnderlineStyleSingle\nEnd With\n"
           SHOWN "Probe = " DRAWN("<u>4") " + " DRAWN("<u>5") " + " DRAWN("<u>6") " & \" \" & " DRAWN("<u>"),
     "3 3", ""},
    {"FormatCondition_ExpressionAndCellValueOnOneRangeShownAtOnce",
     CELLS "Range(\"C1:C6\").FormatConditions.Add(xlExpression, , \"=$C1<3\").Interior.Color = RGB(255, 255, 0)\n"
           "Range(\"C1:C6\").FormatConditions.Add(xlCellValue, xlGreater, \"=3\").Font.Bold = True\n"
           SHOWN "Probe = " DRAWN("bgcolor=\"\"#FFFF00\"\"") " & \" \" & " DRAWN("<b>"),
     "2 3", ""},
    {"FormatCondition_AboveAndBelowAverageShownAtOnce",
     CELLS "Range(\"C1:C6\").FormatConditions.AddAboveAverage.Font.Bold = True\n"
           "With Range(\"C1:C6\").FormatConditions.AddAboveAverage\n    .AboveBelow = xlBelowAverage\n"
           "    .Font.Italic = True\nEnd With\n"
           SHOWN "Probe = " DRAWN("<b>") " & \" \" & " DRAWN("<i>"),
     "3 3", ""},
    // A member of the new rule on the same line.
    {"FormatCondition_TopTenRankOnTheSameLine",
     CELLS "Range(\"C1:C6\").FormatConditions.AddTop10.Rank = 2\n"
           "Range(\"C1:C6\").FormatConditions(1).Font.Bold = True\n"
           SHOWN "Probe = " DRAWN("<b>5") " + " DRAWN("<b>6") " & \" \" & " DRAWN("<b>"),
     "2 2", "PartHas(\"xl/worksheets/sheet1.xml\", \"rank=\"\"2\"\"\")"},
    // A rule over a pivot table's values, which the table keeps.
    {"FormatCondition_OnAPivotTableShownAtOnce",
     "Dim pt As PivotTable\n"
     "Range(\"A1:B1\").Value = Array(\"Region\", \"Revenue\")\n"
     "Range(\"A2:B2\").Value = Array(\"East\", 10): Range(\"A3:B3\").Value = Array(\"West\", 20)\n"
     "Range(\"A4:B4\").Value = Array(\"East\", 80): Range(\"A5:B5\").Value = Array(\"North\", 40)\n"
     "Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1:B5\")).CreatePivotTable(Range(\"D1\"))\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
     "Range(\"E2:E5\").FormatConditions.Add(xlCellValue, xlGreater, \"=50\").Font.Bold = True\n"
     SHOWN "Probe = " DRAWN("<b>90") " + " DRAWN("<b>150") " + " DRAWN("<b>40") " & \" \" & pt.TableRange1.Address & \" \" & Range(\"E5\").Value",
     "2 $D$1:$E$5 150", ""},
    // The cells keep their formulas, a shape anchored in them stays one
    // shape, and the sheet holds one rule.
    {"FormatCondition_CellsKeepFormulasAndShapes",
     "Range(\"A1:A6\").Formula = \"=ROW()*2\"\n"
     "ActiveSheet.Shapes.AddShape 1, Range(\"A2\").Left, Range(\"A2\").Top, 20, 10\n"
     "ThisComponent.Sheets.getByIndex(0).DrawPage.getByIndex(0).Anchor = "
     "ThisComponent.Sheets.getByIndex(0).getCellRangeByName(\"A2\")\n"
     "Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlGreater, \"=6\").Font.Bold = True\n"
     "Probe = Range(\"A3\").Formula & \" \" & ActiveSheet.Shapes.Count & \" \" & "
     "ThisComponent.Sheets.getByIndex(0).ConditionalFormats.getLength()",
     "=ROW()*2 1 1", ""},
};

ORV_MEMBER_SUITE(MembersShown, kCases);

} // namespace
