// Cells' theme colours as Excel shades and saves them: a tint in whole steps
// of 240 lightness levels, and a saved RGB colour of a noted shade written
// back as the theme's colour with its tint.
#include "platform/excel/theme_shades.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::cellTinted;
using xl::detail::themeShadesOf;
using xl::detail::withThemeShades;
using xl::detail::withThemeTabColor;

// Office's theme in its own order: dark 1, light 1, dark 2, light 2, accents 1 to 6, links.
const QStringList kTheme = {QStringLiteral("000000"), QStringLiteral("FFFFFF"), QStringLiteral("44546A"),
                            QStringLiteral("E7E6E6"), QStringLiteral("4472C4"), QStringLiteral("ED7D31"),
                            QStringLiteral("A5A5A5"), QStringLiteral("FFC000"), QStringLiteral("5B9BD5"),
                            QStringLiteral("70AD47"), QStringLiteral("0563C1"), QStringLiteral("954F72")};

struct TintCase {
    int rgb;
    double tint;
    int shaded;
};

TEST(CellTinted, ShadesAsExcelsMenu)
{
    // The menu's lighter 80 %, 60 %, 40 % and darker 25 %, 50 % of Accent 1,
    // Accent 2 and Text 2 as Excel stores their tints, a round percentage, and
    // the greys of white and black.
    const TintCase cases[] = {
        {0x4472C4, 0.799981688894314, 0xD9E1F2},  {0x4472C4, 0.599993896298105, 0xB4C6E7},
        {0x4472C4, 0.399975585192419, 0x8EA9DB},  {0x4472C4, -0.249977111117893, 0x305496},
        {0x4472C4, -0.499984740745262, 0x203764}, {0xED7D31, -0.249977111117893, 0xC65911},
        {0xED7D31, 0.6, 0xF8CBAD},                {0x44546A, 0.799981688894314, 0xD6DCE4},
        {0x44546A, -0.499984740745262, 0x222B35}, {0xFFFFFF, -0.05, 0xF2F2F2},
        {0x000000, 0.5, 0x808080},                {0x70AD47, 0, 0x70AD47},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellTinted(c.rgb, c.tint), c.shaded) << std::hex << c.rgb << " " << c.tint;
}

TEST(ThemeShades, OfAStylesPart)
{
    const QByteArray styles =
        "<styleSheet><fonts><font><color theme=\"1\"/></font><font><color rgb=\"FFFF0000\"/></font></fonts>"
        "<fills><fill><patternFill patternType=\"solid\"><fgColor theme=\"4\" tint=\"0.59999389629810485\"/>"
        "<bgColor indexed=\"64\"/></patternFill></fill></fills>"
        "<borders><border><left style=\"thin\"><color theme=\"4\" tint=\"0.59999389629810485\"/></left></border></borders>"
        "<dxfs><dxf><fill><patternFill><bgColor theme=\"5\" tint=\"0\"/></patternFill></fill></dxf></dxfs></styleSheet>";
    EXPECT_EQ(themeShadesOf(styles).join(u';'), QStringLiteral("1:;4:0.59999389629810485;5:"));
    EXPECT_EQ(themeShadesOf("<sheetPr><tabColor theme=\"9\" tint=\"-0.25\"/></sheetPr>").join(u';'),
              QStringLiteral("9:-0.25"));
}

struct SavedCase {
    const char* name;
    const char* shades;
    const char* styles;
    const char* expected; // nullptr: unchanged
};

TEST(ThemeShades, SavedColoursOfNotedShadesAsTheThemes)
{
    const SavedCase cases[] = {
        {"MacrosShadeExactly", "5:;5:-0.249977111117893",
         "<fills><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFC65911\"/></patternFill></fill></fills>",
         "<fills><fill><patternFill patternType=\"solid\"><fgColor theme=\"5\" tint=\"-0.249977111117893\"/>"
         "</patternFill></fill></fills>"},
        // The engine's load of the file's shade is a level off (B4C7E7 for B4C6E7).
        {"EnginesRoundingOfALoadedTint", "4:0.59999389629810485",
         "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFB4C7E7\"/><bgColor rgb=\"FFFFFFFF\"/></patternFill></fill>",
         "<fill><patternFill patternType=\"solid\"><fgColor theme=\"4\" tint=\"0.59999389629810485\"/>"
         "<bgColor rgb=\"FFFFFFFF\"/></patternFill></fill>"},
        // Text 1 is the file's theme 1 (black), Background 1 its theme 0.
        {"FontsAndDifferentialFills", "1:;0:",
         "<font><color rgb=\"FF000000\"/></font><dxf><fill><patternFill><bgColor rgb=\"FFFFFFFF\"/></patternFill></fill></dxf>",
         "<font><color theme=\"1\"/></font><dxf><fill><patternFill><bgColor theme=\"0\"/></patternFill></fill></dxf>"},
        // Black darkened is black: the colour is the theme's own.
        {"AlikeShadesTakeTheUntinted", "1:-0.249977111117893;1:", "<font><color rgb=\"FF000000\"/></font>",
         "<font><color theme=\"1\"/></font>"},
        {"OtherColoursStay", "4:", "<font><color rgb=\"FFFF0000\"/></font><fgColor rgb=\"FF4473C8\"/>", nullptr},
        {"PaletteStays", "4:",
         "<colors><mruColors><color rgb=\"FF4472C4\"/></mruColors></colors><font><color rgb=\"FF4472C4\"/></font>",
         "<colors><mruColors><color rgb=\"FF4472C4\"/></mruColors></colors><font><color theme=\"4\"/></font>"},
        {"NoShades", "", "<font><color rgb=\"FF4472C4\"/></font>", nullptr},
    };
    for (const auto& c : cases) {
        const auto result = withThemeShades(c.styles, {kTheme, QString::fromLatin1(c.shades).split(u';')});
        if (c.expected)
            EXPECT_EQ(result.value_or("(unchanged)").toStdString(), c.expected) << c.name;
        else
            EXPECT_FALSE(result.has_value()) << c.name;
    }
}

// A sheet's tab in a noted shade is saved in the theme's colour; the sheet's cells stay as written.
TEST(ThemeShades, TabColourOfASheet)
{
    const QByteArray sheet = "<worksheet><sheetPr><tabColor rgb=\"FFF8CBAD\"/></sheetPr><sheetData><row r=\"1\">"
                             "<c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";
    EXPECT_EQ(withThemeTabColor(sheet, {kTheme, {QStringLiteral("5:0.6")}}).toStdString(),
              "<worksheet><sheetPr><tabColor theme=\"5\" tint=\"0.6\"/></sheetPr><sheetData><row r=\"1\">"
              "<c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>");
    EXPECT_EQ(withThemeTabColor(sheet, {kTheme, {QStringLiteral("4:")}}), sheet);
    EXPECT_EQ(withThemeTabColor(sheet, {}), sheet);
}

} // namespace
