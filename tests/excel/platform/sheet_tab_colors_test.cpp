// Tab colours of a loaded file as Excel shows them, kept through a save also
// on a protected sheet.
#include "package_meaning.h"
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/sheet_tab_colors.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

// The sheet text is only a fragment of a worksheet part, not a whole document. The colour is
// 0xRRGGBB without alpha, so -1 can't be mistaken for one.
struct TabCase {
    const char* name;
    const char* sheet;
    int color; // -1: none
};

// Office's theme: dark 1, light 1, dark 2, light 2, accents 1 to 6, links.
const QStringList kTheme = {QStringLiteral("000000"), QStringLiteral("FFFFFF"), QStringLiteral("44546A"),
                            QStringLiteral("E7E6E6"), QStringLiteral("4472C4"), QStringLiteral("ED7D31"),
                            QStringLiteral("A5A5A5"), QStringLiteral("FFC000"), QStringLiteral("5B9BD5"),
                            QStringLiteral("70AD47"), QStringLiteral("0563C1"), QStringLiteral("954F72")};

// An eight-digit rgb loses its leading alpha pair: FFFF0000 gives 0xFF0000. A theme number from 4
// on indexes kTheme directly, so 9 is 70AD47. A negative tint scales the lightness down: white at
// about -0.15 is 255 * 0.85 = 216.75, rounded to 217, which is D9 in each channel.
const TabCase kTabs[] = {
    {"Rgb", "<sheetPr><tabColor rgb=\"FFFF0000\"/></sheetPr><sheetData/>", 0xFF0000},
    {"ThemeAccent", "<sheetPr><tabColor theme=\"9\"/></sheetPr><sheetData/>", 0x70AD47},
    // Excel's "Green, Accent 6, Lighter 60%" and "Blue, Accent 1, Darker 25%".
    {"ThemeLighter", "<sheetPr><tabColor theme=\"9\" tint=\"0.5999938962981048\"/></sheetPr>", 0xC6E0B4},
    {"ThemeDarker", "<sheetPr><tabColor theme=\"4\" tint=\"-0.249977111117893\"/></sheetPr>", 0x305496},
    // The file's theme numbers have light 1 first: 0 is white, 1 black.
    {"ThemeLightAndDarkSwapped", "<sheetPr><tabColor theme=\"0\" tint=\"-0.14999847407452621\"/></sheetPr>",
     0xD9D9D9},
    {"Indexed", "<sheetPr><tabColor indexed=\"11\"/></sheetPr>", 0x00FF00},
    {"NoTabColor", "<sheetPr><outlinePr/></sheetPr><sheetData><row/></sheetData>", -1},
    {"AutomaticColor", "<sheetPr><tabColor auto=\"1\"/></sheetPr>", -1},
    {"OnlyBeforeTheCells", "<sheetData/><extLst><tabColor rgb=\"FFFF0000\"/></extLst>", -1},
};

class TabColor : public ::testing::TestWithParam<TabCase>
{
};

TEST_P(TabColor, AsExcelShowsIt)
{
    // An empty result becomes -1, so one comparison serves both the coloured and the plain cases.
    const auto color = xl::detail::tabColorOf(QByteArray(GetParam().sheet), kTheme);
    EXPECT_EQ(color.value_or(-1), GetParam().color);
}

// The case names become parts of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tabs, TabColor, ::testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

class TabColors : public orv::test::EngineTest
{
};

// The coloured tab of a protected sheet came up plain and was saved so; the
// sheet stays protected. One protected with a password keeps the file's
// colour ("secret" hashes to DAA7) through saves, until a macro colours it.
TEST_F(TabColors, LoadedTabsKeepTheirColoursThroughASave)
{
    const QString file = copyOf(QStringLiteral("roundtrip_features.xlsx"));
    {
        // The inner scope ends the package's life before the file is read again and opened by the
        // engine below.
        auto package = xl::ooxml::Package::open(file, true);
        ASSERT_TRUE(package);
        for (const auto& [part, color] :
             {std::pair{QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray("<tabColor rgb=\"FFFF0000\"/>")},
              std::pair{QStringLiteral("xl/worksheets/sheet3.xml"),
                        QByteArray("<tabColor theme=\"5\" tint=\"0.3999755851924192\"/>")}}) {
            // A missing part becomes empty text, in which the search below gives -1, so the test
            // stops there and names the part.
            QByteArray xml = package->part(part).value_or(QByteArray());
            const qsizetype properties = xml.indexOf("<sheetPr>");
            ASSERT_GE(properties, 0) << part.toStdString();
            // 9 is the length of "<sheetPr>": the colour goes in as the first child of the
            // properties.
            xml.insert(properties + 9, color);
            // 12 is the length of "</sheetData>": the file format wants the protection after the
            // cells. Sheet 1 is protected without a password, the other with one.
            xml.insert(xml.indexOf("</sheetData>") + 12, part.endsWith(QLatin1String("sheet1.xml"))
                                                            ? "<sheetProtection sheet=\"1\"/>"
                                                            : "<sheetProtection password=\"DAA7\" sheet=\"1\"/>");
            package->replace(part, xml);
        }
        ASSERT_TRUE(package->commit());
    }
    // The baseline is read before the engine touches the file. The checks after it make sure that
    // colours and protections are reported at all, since a comparison of two readings that both
    // lack them would pass.
    const auto original = orv::test::package_meaning(file);
    EXPECT_EQ(original.value(QStringLiteral("Data tab")), QStringLiteral("FF0000"));
    EXPECT_FALSE(original.value(QStringLiteral("Data protection")).isEmpty());
    EXPECT_FALSE(original.value(QStringLiteral("Chart tab")).isEmpty());
    EXPECT_FALSE(original.value(QStringLiteral("Chart protection")).endsWith(QStringLiteral("password=")));
    // The second round opens what the first one saved, so a loss that shows only on reloading the
    // engine's own output is caught too. Both rounds compare with the baseline, not with each
    // other.
    for (int save = 0; save < 2; ++save) {
        auto book = engine().workbooks().open(file);
        book.save();
        book.close(false);
        const QStringList differences =
            orv::test::meaning_differences(original, orv::test::package_meaning(file));
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
    auto app = engine();
    auto book = app.workbooks().open(file);
    // The macro lifts the protection with its password before it sets the colour. RGB holds red in
    // the lowest byte, so RGB(0, 176, 80) is 0x50B000 as a number, while the file's order is red
    // first: 00B050.
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function Recolour()\n    Worksheets(\"Chart\").Unprotect \"secret\"\n"
                       "    Worksheets(\"Chart\").Tab.Color = RGB(0, 176, 80)\n    Recolour = 1\nEnd Function\n"));
    app.run(QStringLiteral("'%1'!Recolour").arg(book.name()));
    book.save();
    book.close(false);
    EXPECT_EQ(orv::test::package_meaning(file).value(QStringLiteral("Chart tab")), QStringLiteral("00B050"));
}

} // namespace
