// Theme colours of fills and fonts (ThemeColor with TintAndShade, as the macro
// recorder writes them): the colour of the workbook's own theme, lightened or
// darkened as Excel does (see member_probe.h); a file's theme is its own.
#include "member_probe.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/vb_project.h"
#include "support/suite_environment.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Accent 1 (4472C4 in Excel's default theme) lighter 80% on A1:C1 with the
// automatic black font, as the recorder writes them (xlThemeColorLight1 is the
// theme's dark 1, "Text 1": the font came out white).
#define RECORDED_FILL                                                                                        \
    "With Range(\"A1:C1\").Interior\n    .Pattern = xlSolid\n    .PatternColorIndex = xlAutomatic\n"        \
    "    .ThemeColor = xlThemeColorAccent1\n    .TintAndShade = 0.799981688894314\n"                         \
    "    .PatternTintAndShade = 0\nEnd With\n"                                                               \
    "With Range(\"A1:C1\").Font\n    .ThemeColor = xlThemeColorLight1\n    .TintAndShade = 0\nEnd With\n"

const MemberCase kCases[] = {
    {"Interior_ThemeColorLightenedAndFontThemeColor",
     RECORDED_FILL "Range(\"A3\").Font.ThemeColor = xlThemeColorAccent2\n"
                   "Range(\"A3\").Font.TintAndShade = -0.249977111117893\n"
                   "With Range(\"A5\")\n    With .Interior\n        .ThemeColor = xlThemeColorAccent6\n"
                   "    End With\nEnd With\n"
                   "Probe = Range(\"C1\").Interior.Color & \" \" & Range(\"A1\").Font.Color & \" \" & "
                   "Range(\"A3\").Font.Color & \" \" & Range(\"A5\").Interior.Color",
     "15917529 0 1137094 4697456", "Fill(\"Sheet1\", \"B1\") = RGB(217, 225, 242)"},
    // "White, Background 1, darker 15%", the recorder's grey header fill (it
    // came out black), and "Tan, Background 2" and "Text 2" of the theme.
    {"Interior_ThemeColorsOfTheBackgroundsAndTexts",
     "With Range(\"A1:C1\").Interior\n    .Pattern = xlSolid\n    .ThemeColor = xlThemeColorDark1\n"
     "    .TintAndShade = -0.149998474074526\nEnd With\n"
     "Range(\"A2\").Interior.ThemeColor = xlThemeColorDark2\n"
     "Range(\"A3\").Font.ThemeColor = xlThemeColorLight2\n"
     "Range(\"A4\").Font.ThemeColor = xlThemeColorLight1\n"
     "Probe = Hex(Range(\"B1\").Interior.Color) & \" \" & Hex(Range(\"A2\").Interior.Color) & \" \" & "
     "Hex(Range(\"A3\").Font.Color) & \" \" & Hex(Range(\"A4\").Font.Color)",
     "D9D9D9 E6E6E7 6A5444 0", "Fill(\"Sheet1\", \"C1\") = RGB(217, 217, 217)"},
    // Excel's menu of theme colours, each lighter or darker as a cell shows it (in whole steps of
    // 240 lightness levels, a level off from a shape's shading in places: Accent 2 darker 25% is
    // C65911, not C55A11), from the tints the recorder writes and from round percentages.
    {"Interior_ThemeColorsShadedAsExcelsMenu",
     "Dim i As Long, t\nt = Array(0.799981688894314, 0.6, 0.399975585192419, -0.249977111117893, -0.5)\n"
     "For i = 0 To 4\n    Cells(1, i + 1).Interior.ThemeColor = xlThemeColorAccent1\n"
     "    Cells(1, i + 1).Interior.TintAndShade = t(i)\n    Cells(2, i + 1).Interior.ThemeColor = xlThemeColorAccent2\n"
     "    Cells(2, i + 1).Interior.TintAndShade = t(i)\n    Cells(3, i + 1).Font.ThemeColor = xlThemeColorLight2\n"
     "    Cells(3, i + 1).Font.TintAndShade = t(i)\nNext i\n"
     "Range(\"F1\").Interior.ThemeColor = xlThemeColorDark1: Range(\"F1\").Interior.TintAndShade = -0.05\n"
     "Range(\"F2\").Font.ThemeColor = xlThemeColorLight1: Range(\"F2\").Font.TintAndShade = 0.5\n"
     "Dim c As Range\nFor Each c In Range(\"A1:E2\")\n    Probe = Probe & Hex(c.Interior.Color) & \" \"\nNext c\n"
     "For Each c In Range(\"A3:E3\")\n    Probe = Probe & Hex(c.Font.Color) & \" \"\nNext c\n"
     "Probe = Probe & Hex(Range(\"F1\").Interior.Color) & \" \" & Hex(Range(\"F2\").Font.Color)",
     "F2E1D9 E7C6B4 DBA98E 965430 643720 D6E4FC ADCBF8 84B0F4 1159C6 C3C83 E4DCD6 CAB9AC B09784 4F3F33 352B22 "
     "F2F2F2 808080",
     "Fill(\"Sheet1\", \"D2\") = RGB(198, 89, 17)"},
    // The recorder's whole font block: the theme's body font by ThemeFont,
    // and no superscript nor subscript.
    {"Font_RecordedBlockWithThemeFont",
     "Range(\"A1\").Value = \"x\"\nWith Range(\"A1\").Font\n    .Name = \"Arial\"\n    .Size = 14\n"
     "    .Strikethrough = False\n    .Superscript = False\n    .Subscript = False\n    .OutlineFont = False\n"
     "    .Shadow = False\n    .Underline = xlUnderlineStyleNone\n    .ThemeColor = xlThemeColorLight1\n"
     "    .TintAndShade = 0\n    .ThemeFont = xlThemeFontMinor\nEnd With\n"
     "Range(\"B1\").Font.ThemeFont = xlThemeFontMajor\n"
     "Probe = Range(\"A1\").Font.Name & \"|\" & Range(\"A1\").Font.Size & \"|\" & Range(\"B1\").Font.Name",
     "Calibri|14|Calibri Light", "Cell(\"Sheet1\", \"A1\").CharFontName = \"Calibri\""},
    {"Font_SuperscriptOfWholeCellsFails", "Range(\"A1\").Font.Superscript = True\nProbe = 1",
     "fails: Font.Superscript of whole cells is not supported on this engine", ""},
    {"Font_SuperscriptOfCharacters",
     "Range(\"A1\").Value = \"m2\"\nWith Range(\"A1\").Characters(2, 1).Font\n    .Superscript = True\nEnd With\n"
     "Probe = True",
     "True", "PartHas(\"xl/sharedStrings.xml\", \"<vertAlign val=\"\"superscript\"\"/>\")"},
    // Superscript and subscript read as Excel reads them: a cell is so where all its text is, Null
    // where its characters or the cells differ (the engine's read failed with an engine message);
    // a range of no content reads its own, not that of text formatted in parts elsewhere (Null).
    {"Font_SuperscriptAndBoldReadOfCellsAndCharacters",
     "Range(\"A1\").Value = \"x\"\nRange(\"A2\").Value = \"H2O\"\nRange(\"A2\").Characters(2, 1).Font.Subscript = True\n"
     "Range(\"A3\").Value = \"m2\"\nRange(\"A3\").Characters(1, 2).Font.Superscript = True\n"
     "Range(\"A4\").Value = \"CO2\"\nRange(\"A4\").Characters(3, 1).Font.Bold = True\n"
     "Probe = Range(\"A1\").Font.Superscript & Range(\"A1\").Font.Subscript & \"|\" & IsNull(Range(\"A2\").Font.Subscript) & "
     "Range(\"A2\").Font.Superscript & \"|\" & Range(\"A3\").Font.Superscript & IsNull(Range(\"A3:A5\").Font.Superscript) & "
     "Range(\"A3\").Font.Subscript & \"|\" & IsNull(Range(\"A1:A3\").Font.Superscript) & Range(\"B1:B5\").Font.Subscript & "
     "\"|\" & Range(\"B1:B5\").Font.Bold & IsNull(Range(\"A3:A4\").Font.Bold) & Range(\"C1\").Font.Superscript",
     "FalseFalse|TrueFalse|TrueTrueFalse|TrueFalse|FalseTrueFalse", ""},
    // A length past the text's end takes the characters to its end, as in Excel: "the rest from the
    // dash" answers write Characters(p, Len(t)) (the engine formatted none of them), also by name
    // and in a With block; a comment's text frame keeps the engine's own.
    {"Characters_LengthPastTheEndTakesTheRest",
     "Range(\"A1\").Value = \"North - 2024\": Range(\"A2\").Value = \"No.\"\nDim p As Long\n"
     "p = InStr(Range(\"A1\").Value, \"-\") + 2\n"
     "Range(\"A1\").Characters(p, Len(Range(\"A1\").Value)).Font.Bold = True\n"
     "With Range(\"A2\")\n    .Characters(Start:=1, Length:=10).Font.Color = RGB(192, 0, 0)\nEnd With\n"
     "Range(\"A3\").Value = \"Total\": Range(\"A3\").AddComment \"Sum of all\"\n"
     "Range(\"A3\").Comment.Shape.TextFrame.Characters(1, 20).Font.Bold = True\n"
     "Probe = Range(\"A1\").Characters(1, 7).Font.Bold & \" \" & Range(\"A1\").Characters(9, 4).Font.Bold & \" \" & "
     "Range(\"A2\").Characters(1, 3).Font.Color",
     "False True 192",
     "PartHas(\"xl/sharedStrings.xml\", \"<b val=\"\"true\"\"/>\") And PartHas(\"xl/sharedStrings.xml\", \"<t xml:space=\"\"preserve\"\">2024</t>\")"},
    // Read back (0 or 438 before): the theme colour and tint set, of fills and fonts, of a range and in
    // a With block; the automatic font colour is text 1; a colour of no theme colour has no tint, and
    // its ThemeColor fails as in Excel (a loop over cells with On Error reads the themed ones).
    {"Interior_ThemeColorAndTintReadBack",
     RECORDED_FILL "Range(\"B3\").Font.ThemeColor = xlThemeColorAccent2\nRange(\"C4\").Interior.Color = RGB(255, 0, 0)\n"
                   "With Range(\"A5\")\n    .Interior.ThemeColor = xlThemeColorDark1\n"
                   "    .Interior.TintAndShade = -0.149998474074526\n"
                   "    s = .Interior.ThemeColor & \" \" & Round(.Interior.TintAndShade, 2)\nEnd With\n"
                   "Probe = Range(\"A1:C1\").Interior.ThemeColor & \" \" & Round(Range(\"B1\").Interior.TintAndShade, 2) & "
                   "\" \" & Range(\"A1\").Font.ThemeColor & \" \" & Range(\"B3\").Font.ThemeColor & \" \" & "
                   "Range(\"D9\").Font.ThemeColor & \" \" & Range(\"C4\").Interior.TintAndShade & \" \" & s\n"
                   "Dim c As Range, n As Long\nFor Each c In Range(\"C1,C4,A5\")\n    n = 0\n    On Error Resume Next\n"
                   "    n = c.Interior.ThemeColor\n    On Error GoTo 0\n    Probe = Probe & \" \" & n\nNext c",
     "5 0.8 2 6 2 0 1 -0.15 5 0 1", ""},
    {"Interior_ThemeColorOfAnotherColourFails",
     "Range(\"A1\").Interior.Color = RGB(255, 0, 0)\nProbe = Range(\"A1\").Interior.ThemeColor",
     "fails: Unable to get the ThemeColor property of the Interior class", ""},
    {"Interior_ThemeColorOutsideTheThemeFails", "Range(\"A1\").Interior.ThemeColor = 13\nProbe = 1",
     "fails: ThemeColor 13 does not exist", ""},
};

ORV_MEMBER_SUITE(MembersTheme, kCases);

// A workbook's own theme gives its colours and fonts (this one's Accent 1 is
// 4F81BD, its headings font Cambria); the saved file keeps the theme and the
// cells' and the tab's theme colours as Excel saves them, and the program's
// notes of them stay out of it.
class ThemeOfAFile : public orv::test::EngineTest
{
};

TEST_F(ThemeOfAFile, ThemeColorIsTheWorkbooksOwn)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("roundtrip_features.xlsx"), dir.path());
    auto app = orv::test::engine();
    auto book = app.workbooks().open(copy);
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function Fill()\n"
                       "    With ActiveSheet.Range(\"J1\").Interior\n"
                       "        .ThemeColor = xlThemeColorAccent1\n"
                       "        .TintAndShade = 0.799981688894314\n"
                       "    End With\n"
                       "    ActiveSheet.Range(\"J2\").Interior.ThemeColor = xlThemeColorAccent1\n"
                       "    ActiveSheet.Range(\"J3\").Font.ThemeFont = xlThemeFontMajor\n"
                       "    Worksheets(1).Tab.ThemeColor = xlThemeColorAccent2\n"
                       "    Worksheets(1).Tab.TintAndShade = 0.599993896298105\n"
                       "    Fill = ActiveSheet.Range(\"J1\").Interior.Color & \" \" & "
                       "ActiveSheet.Range(\"J2\").Interior.Color & \" \" & ActiveSheet.Range(\"J3\").Font.Name\n"
                       "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("'%1'!Fill").arg(book.name())).toString(),
              QStringLiteral("15853276 12419407 Cambria"));
    const QByteArray theme =
        xl::ooxml::Package::open(copy)->part(QStringLiteral("xl/theme/theme1.xml")).value_or(QByteArray());
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml"))
                     .value_or(QByteArray())
                     .contains("OrvTheme"));
    ASSERT_FALSE(theme.isEmpty());
    EXPECT_EQ(package->part(QStringLiteral("xl/theme/theme1.xml")), theme);
    EXPECT_TRUE(package->relationships(QStringLiteral("xl/workbook.xml"))
                    .values()
                    .contains(QStringLiteral("xl/theme/theme1.xml")));
    EXPECT_TRUE(package->part(QStringLiteral("[Content_Types].xml"))
                    .value_or(QByteArray())
                    .contains("<Override PartName=\"/xl/theme/theme1.xml\" "
                              "ContentType=\"application/vnd.openxmlformats-officedocument.theme+xml\"/>"));
    const QByteArray styles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    EXPECT_TRUE(styles.contains("<fgColor theme=\"4\" tint=\"0.799981688894314\"/>")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("<fgColor theme=\"4\"/>"));
    EXPECT_TRUE(package->part(package->sheets().first().second)
                    .value_or(QByteArray())
                    .contains("<tabColor theme=\"5\" tint=\"0.599993896298105\"/>"));
}

// Excel's look styles given by a macro in a workbook with its theme: saved as
// Excel's styles, their colours the theme's with Excel's tints.
TEST_F(ThemeOfAFile, LookStylesSavedInTheThemesColours)
{
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("roundtrip_features.xlsx"), dir.path());
    auto app = orv::test::engine();
    auto book = app.workbooks().open(copy);
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Sub Styled()\n"
                       "    ActiveSheet.Range(\"K1:K2\").Style = \"Heading 2\"\n"
                       "    ActiveSheet.Range(\"L1\").Style = \"40% - Accent1\"\n"
                       "End Sub\n"));
    app.run(QStringLiteral("'%1'!Styled").arg(book.name()));
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    const QByteArray styles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    for (const char* expected :
         {"name=\"Heading 2\" xfId=", "builtinId=\"17\"", "name=\"40% - Accent1\" xfId=", "builtinId=\"31\"",
          "<bottom style=\"thick\"><color theme=\"4\" tint=\"0.499984740745262\"/>",
          "<fgColor theme=\"4\" tint=\"0.599993896298105\"/>", "<color theme=\"3\"/>"})
        EXPECT_TRUE(styles.contains(expected)) << expected;
    auto reopened = app.workbooks().open(copy);
    reopened.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function StyleOf(address)\n    StyleOf = ActiveSheet.Range(address).Style\nEnd Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("'%1'!StyleOf").arg(reopened.name()), {QStringLiteral("K2")}).toString(),
              QStringLiteral("Heading 2"));
    reopened.close(false);
}

} // namespace
