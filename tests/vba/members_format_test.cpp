// Conditional formats over cells in a font of their own: the saved rule holds
// only what the macro set, so the cells keep their font, size and colour
// wherever the rule does not change them (see member_probe.h).
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Numbers 1..6 in A1:A6 in Arial 14, blue.
#define OWN_FONT                                                                                             \
    "Range(\"A1:A6\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6))\n"                              \
    "With Range(\"A1:A6\").Font\n    .Name = \"Arial\": .Size = 14: .Color = RGB(0, 0, 255)\nEnd With\n"

// The saved rules carry no font name or size, and the cells keep theirs.
#define FONT_KEPT                                                                                            \
    "InStr(DxfText(), \"<name \") = 0 And InStr(DxfText(), \"<sz \") = 0 And "                               \
    "Cell(\"Sheet1\", \"A1\").CharFontName = \"Arial\" And Cell(\"Sheet1\", \"A1\").CharHeight = 14 And "    \
    "Worksheets(\"Sheet1\").Range(\"A6\").Font.Color = RGB(0, 0, 255)"

const MemberCase kCases[] = {
    {"FormatCondition_OnlyBoldOverOwnFont",
     OWN_FONT "Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlGreater, \"=3\").Font.Bold = True\n"
              "Probe = Range(\"A1\").Font.Name & \" \" & Range(\"A1\").Font.Size",
     "Arial 14", FONT_KEPT " And InStr(DxfText(), \"<b\") > 0 And InStr(DxfText(), \"<color \") = 0"},
    {"FormatCondition_OnlyColorOverOwnFont",
     OWN_FONT
     "Range(\"A1:A6\").FormatConditions.Add(xlExpression, , \"=$A1>4\").Font.Color = RGB(255, 0, 0)\n"
     "Probe = True",
     "True", FONT_KEPT " And InStr(DxfText(), \"FFFF0000\") > 0 And InStr(DxfText(), \"<b\") = 0"},
    {"FormatCondition_UnderlineAndItalicOverOwnFont",
     OWN_FONT "With Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlLess, \"3\").Font\n"
              "    .Underline = xlUnderlineStyleSingle\n    .Italic = True\nEnd With\nProbe = True",
     "True",
     FONT_KEPT " And InStr(DxfText(), \"<u\") > 0 And InStr(DxfText(), \"<i\") > 0 And InStr(DxfText(), "
               "\"<color \") = 0"},
    {"FormatCondition_TopTenUnderlinedOverOwnFont",
     OWN_FONT "With Range(\"A1:A6\").FormatConditions.AddTop10\n    .TopBottom = xlTop10Top\n    .Rank = 3\n"
              "    .Font.Underline = xlUnderlineStyleSingle\nEnd With\nProbe = True",
     "True", FONT_KEPT " And InStr(DxfText(), \"<u\") > 0 And InStr(DxfText(), \"<color \") = 0"},
    // A workbook whose default style states its font colour, as files
    // saved by Excel do: the rules still carry no colour of their own.
    {"FormatCondition_UnderlineOverADefaultStyleInBlack",
     OWN_FONT
     "ThisComponent.StyleFamilies.getByName(\"CellStyles\").getByName(\"Default\").CharColor = 0\n"
     "With Range(\"A1:A6\").FormatConditions.AddTop10\n    .Rank = 2\n"
     "    .Font.Underline = xlUnderlineStyleSingle\nEnd With\n"
     "Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlLess, \"2\").Font.Color = RGB(255, 0, 0)\n"
     "Probe = True",
     "True",
     "InStr(DxfText(), \"<u\") > 0 And InStr(DxfText(), \"<color rgb=\"\"FF000000\"\"\") = 0 And "
     "InStr(DxfText(), \"FFFF0000\") > 0"},
    {"FormatCondition_TwoRulesEachAsSet",
     OWN_FONT
     "Range(\"C1:C6\").Value = 1\n"
     "Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlGreater, \"=3\").Font.Bold = True\n"
     "With Range(\"C1:C6\").FormatConditions.Add(xlCellValue, xlEqual, \"=1\")\n"
     "    .Font.Strikethrough = True\n    .Interior.Color = RGB(255, 255, 0)\nEnd With\nProbe = True",
     "True", FONT_KEPT " And InStr(DxfText(), \"<strike\") > 0 And InStr(DxfText(), \"FFFFFF00\") > 0"},
    // A rule that sets only a fill saves no font in its format (the engine wrote an empty one).
    {"FormatCondition_FillOnlySavesNoFont",
     OWN_FONT "With Range(\"A1:A6\").FormatConditions.AddTop10\n    .Rank = 1\n"
              "    .Interior.Color = RGB(0, 176, 80)\nEnd With\nProbe = True",
     "True", FONT_KEPT " And InStr(DxfText(), \"<font\") = 0 And InStr(DxfText(), \"FF00B050\") > 0"},
    // A rule's number format, as for points or thousands shown only where the rule holds (438).
    {"FormatCondition_NumberFormatOfItsOwn",
     "Range(\"A1:A6\").Value = 75\n"
     "With Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"70\")\n"
     "    .NumberFormat = \"#,##0.00 \"\"pts\"\"\"\n    .Font.Bold = True\nEnd With\n"
     "Probe = Range(\"A1:A6\").FormatConditions(1).NumberFormat",
     "#,##0.00 \"pts\"",
     "InStr(DxfText(), \"<font><b val=\"\"1\"\"/></font><numFmt numFmtId=\"\"164\"\" formatCode=\"\"#,##0.00 &quot;pts&quot;\"\"/>\") > 0"},
    // Each rule is saved with its own kind's attributes only (the engine wrote every rule with
    // those of the averages, the top 10 and the text rules); a below-average rule and a text
    // holding ">" keep theirs.
    {"FormatCondition_SavedWithItsOwnKindsAttributes",
     "Range(\"A1:A10\").Value = 5\nRange(\"B1:B10\").Value = \"apple\"\n"
     "Range(\"A1:A10\").FormatConditions.Add(xlCellValue, xlGreater, \"=3\").Font.Color = vbRed\n"
     "Range(\"A1:A10\").FormatConditions.AddTop10.Rank = 3\n"
     "Range(\"A1:A10\").FormatConditions.AddAboveAverage.AboveBelow = xlBelowAverage\n"
     "Range(\"B1:B10\").FormatConditions.Add Type:=xlTextString, String:=\"ap>p\", TextOperator:=xlContains\n"
     "Probe = Range(\"A1:B10\").FormatConditions.Count",
     "4",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfRule type=\"\"cellIs\"\" priority=\"\"1\"\" operator=\"\"greaterThan\"\" dxfId=\"\"0\"\">\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfRule type=\"\"top10\"\" priority=\"\"2\"\" bottom=\"\"0\"\" percent=\"\"0\"\" rank=\"\"3\"\" dxfId=\"\"1\"\">\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfRule type=\"\"aboveAverage\"\" priority=\"\"3\"\" aboveAverage=\"\"0\"\" equalAverage=\"\"0\"\" dxfId=\"\"2\"\"/>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"containsText\"\" text=\"\"ap&gt;p\"\" dxfId=\"\"3\"\">\")"},
    // A top 10's settings on a rule of the cells' values fail with 438, as in Excel (the rule
    // became a top 10 silently); on a top 10 they hold.
    {"FormatCondition_TopSettingsOfAnotherKindFail",
     "Range(\"B2:G11\").Value = 5\n"
     "Range(\"B2:G11\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=700\"\n"
     "Range(\"D2:D11\").FormatConditions.AddTop10\nOn Error Resume Next\n"
     "Range(\"D2:D11\").FormatConditions(1).TopBottom = xlTop10Bottom\nProbe = Err.Number: Err.Clear\n"
     "Range(\"D2:D11\").FormatConditions(1).Rank = 3\nProbe = Probe & \" \" & Err.Number: Err.Clear\n"
     "Range(\"D2:D11\").FormatConditions(2).Rank = 3\n"
     "Probe = Probe & \" \" & Err.Number & \" \" & Range(\"B2\").FormatConditions(1).Type & \" \" & "
     "Range(\"D2:D11\").FormatConditions(2).Rank",
     "438 438 0 1 3", ""},
    // What a rule was given reads back (the engine's rules had no such members: 423, or Empty).
    {"FormatCondition_SettingsReadBack",
     OWN_FONT
     "Dim fc As FormatCondition, t As FormatCondition\n"
     "Set fc = Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlBetween, "
     "Formula1:=\"=2\", Formula2:=\"=4\")\nfc.Interior.Color = vbYellow\n"
     "Set t = Range(\"B1:B6\").FormatConditions.AddTop10\nt.TopBottom = xlTop10Bottom: t.Rank = 2: "
     "t.Percent = True\n"
     "Range(\"C1:C6\").FormatConditions.AddColorScale ColorScaleType:=3\n"
     "Range(\"D1:D6\").FormatConditions.AddIconSetCondition\n"
     "Probe = fc.Formula1 & fc.Formula2 & fc.Operator & \" \" & t.Rank & t.Percent & t.TopBottom & \" \" & "
     "Range(\"C1:C6\").FormatConditions(1).ColorScaleCriteria.Count & "
     "Range(\"D1:D6\").FormatConditions(1).IconCriteria.Count & \" \" & "
     "Range(\"B1:B6\").FormatConditions(1).Rank & \" \" & "
     "Range(\"C1:C6\").FormatConditions(1).ColorScaleCriteria(1).Type & "
     "Range(\"C1:C6\").FormatConditions(1).ColorScaleCriteria(2).Type & "
     "Range(\"C1:C6\").FormatConditions(1).ColorScaleCriteria(3).Type & "
     "Range(\"D1:D6\").FormatConditions(1).IconCriteria(2).Type",
     "=2=41 2True0 33 2 1523",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"bottom=\"\"1\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"percent=\"\"1\"\"\")"},
    // Blanks and errors (their constants read Empty on the engine, and Add refused them),
    // saved as Excel's blanks rules (the engine saved formula rules), and read as their kinds.
    {"FormatCondition_BlanksAndErrors",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, \"\", 3))\nRange(\"B1:B3\").Formula = "
     "\"=1/A1\"\n"
     "Range(\"A1:A3\").FormatConditions.Add(Type:=xlBlanksCondition).Interior.Color = vbRed\n"
     "Range(\"B1:B3\").FormatConditions.Add(Type:=xlErrorsCondition).Font.Color = vbRed\n"
     "Range(\"A1:A3\").FormatConditions.Add(Type:=xlNoBlanksCondition).Font.Bold = True\n"
     "Probe = Range(\"A1:A3\").FormatConditions.Count & Range(\"B1:B3\").FormatConditions.Count & \"|\" & "
     "Range(\"A1:A3\").FormatConditions(1).Type & \" \" & Range(\"A1:A3\").FormatConditions(2).Type & \" \" & "
     "Range(\"B1:B3\").FormatConditions(1).Type & \" \" & Range(\"A1:A3\").FormatConditions(1).Formula1",
     "21|10 13 16 =LEN(TRIM(A1))=0",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"LEN(TRIM(A1))=0\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"LEN(TRIM(A1))&gt;0\") And PartHas(\"xl/worksheets/sheet1.xml\", \"containsErrors\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"containsBlanks\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"notContainsBlanks\"\"\")"},
    // Rules whose formulas reach another sheet, written and read as Excel's: the engine's API took
    // "'Price List'!$A$1:$A$3" for an intersection with a name "price list", which Excel cannot read.
    {"FormatCondition_FormulasReachingAnotherSheet",
     "Dim ws As Worksheet: Set ws = Worksheets.Add(After:=Sheets(1))\nws.Name = \"Price List\"\n"
     "ws.Range(\"A1:A3\").Value = Application.Transpose(Array(\"Pen\", \"Ink\", \"Pad\"))\n"
     "Sheets(1).Range(\"C2:C4\").Value = Application.Transpose(Array(\"Pen\", \"Cup\", \"Pad\"))\n"
     "Sheets(1).Range(\"C2:C4\").FormatConditions.Add(Type:=xlExpression, "
     "Formula1:=\"=COUNTIF('Price List'!$A$1:$A$3,C2)>0\").Interior.Color = vbYellow\n"
     "Sheets(1).Range(\"D2:D4\").FormatConditions.Add xlCellValue, xlGreater, \"='Price List'!$B$1\"\n"
     "Probe = Sheets(1).Range(\"C2\").FormatConditions(1).Formula1 & \"|\" & "
     "Sheets(1).Range(\"D2\").FormatConditions(1).Formula1",
     "=COUNTIF('Price List'!$A$1:$A$3,C2)>0|='Price List'!$B$1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula>COUNTIF(&apos;Price List&apos;!$A$1:$A$3,C2)&gt;0</formula>\") "
     "And PartHas(\"xl/worksheets/sheet1.xml\", \"<formula>&apos;Price List&apos;!$B$1</formula>\")"},
    // A second rule on cells after a rule on others: the first rule on the cells was lost (saved as
    // "equal to 0"), the new one taking its place.
    {"FormatCondition_SecondRuleAfterOneElsewhere",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "Range(\"A1:A3\").FormatConditions.Add(Type:=xlExpression, Formula1:=\"=A1>2\").Interior.Color = vbRed\n"
     "Range(\"B1:B3\").FormatConditions.Add(xlCellValue, xlGreater, \"5\").Font.Color = vbRed\n"
     "Range(\"A1:A3\").FormatConditions.Add(xlCellValue, xlLess, \"2\").Font.Bold = True\n"
     "Probe = Range(\"A1:A3\").FormatConditions.Count & \" \" & "
     "Range(\"A1:A3\").FormatConditions(2).Formula1",
     "2 =2",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"A1&gt;2\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"lessThan\") And Not PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"equal\"\"\")"},
};

ORV_MEMBER_SUITE(MembersFormat, kCases);

} // namespace
