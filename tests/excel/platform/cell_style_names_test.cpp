// Excel's built-in cell styles, which the engine renamed "Excel Built-in …",
// are saved by Excel's names and numbers, as are the ones it numbered but
// named "*unknown*"; the user's own styles and a name the part already has stay.
#include "repair_expectation.h"
#include "support/engine_environment.h"

#include "platform/excel/cell_style_names.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <gtest/gtest.h>

namespace
{

struct StyleNamesCase {
    const char* name;
    const char* styles;
    const char* saved; // nullptr: unchanged
};

const StyleNamesCase kCases[] = {
    {"BuiltInNamesAndNumbers",
     "<cellStyles count=\"4\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"Excel Built-in Good\" xfId=\"21\"/><cellStyle name=\"Excel Built-in 40% - Accent3\" "
     "xfId=\"22\"/><cellStyle name=\"Excel Built-in Heading 1\" xfId=\"23\"></cellStyle></cellStyles>",
     "<cellStyles count=\"4\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"Good\" xfId=\"21\" builtinId=\"26\"/><cellStyle name=\"40% - Accent3\" xfId=\"22\" "
     "builtinId=\"39\"/><cellStyle name=\"Heading 1\" xfId=\"23\" builtinId=\"16\"></cellStyle></cellStyles>"},
    {"UsersOwnStylesKept",
     "<cellStyles><cellStyle name=\"Highlight\" xfId=\"20\"/><cellStyle name=\"Excel Built-in Sparkle\" "
     "xfId=\"21\"/></cellStyles>",
     nullptr},
    {"EnginesUnknownNameOfANumberedStyle",
     "<cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"*unknown*\" xfId=\"20\" builtinId=\"8\"/><cellStyle name=\"*unknown*\" xfId=\"21\" "
     "builtinId=\"99\"/></cellStyles>",
     "<cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"Hyperlink\" xfId=\"20\" builtinId=\"8\"/><cellStyle name=\"*unknown*\" xfId=\"21\" "
     "builtinId=\"99\"/></cellStyles>"},
    // A macro's Currency in a workbook that had none is the engine's own Excel Currency.
    {"MacrosNumberStyleIsTheEnginesOwn",
     "<cellXfs count=\"2\"><xf numFmtId=\"0\" xfId=\"0\"/><xf numFmtId=\"165\" xfId=\"20\" applyFont=\"false\"/>"
     "</cellXfs><cellStyles count=\"3\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"Currency\" xfId=\"17\" builtinId=\"4\"/><cellStyle name=\"Excel Built-in Currency\" "
     "xfId=\"20\"/></cellStyles>",
     "<cellXfs count=\"2\"><xf numFmtId=\"0\" xfId=\"0\"/><xf numFmtId=\"165\" xfId=\"17\" applyFont=\"false\"/>"
     "</cellXfs><cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
     "<cellStyle name=\"Currency\" xfId=\"17\" builtinId=\"4\"/></cellStyles>"},
    {"NameTakenAlready",
     "<cellStyles><cellStyle name=\"Good\" xfId=\"3\" builtinId=\"26\"/><cellStyle name=\"Excel Built-in Good\" "
     "xfId=\"21\"/></cellStyles>",
     nullptr},
};

class CellStyleNames : public ::testing::TestWithParam<StyleNamesCase>
{
};

TEST_P(CellStyleNames, SavedAsExcelNamesThem)
{
    orv::test::expectRepair(xl::detail::withExcelStyleNames(QByteArray(GetParam().styles)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Styles, CellStyleNames, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The styles the program gives macros' conditional formats and the engine
// its pivot tables' cells are no styles of the user's: their names go, and the
// count with them; a style of such a name but another, and the formats, stay.
TEST(OwnStyles, LeftOutOfTheSavedNames)
{
    orv::test::expectRepair(
        xl::detail::withoutOwnStyles(
            "<cellStyleXfs count=\"3\"><xf/><xf/><xf/></cellStyleXfs><cellStyles count=\"6\"><cellStyle "
            "name=\"Normal\" xfId=\"0\" builtinId=\"0\"/><cellStyle name=\"XlC_Condition1\" xfId=\"1\"/>"
            "<cellStyle name=\"XlC_Conditions\" xfId=\"2\"/><cellStyle name=\"XlC_Condition12\" "
            "xfId=\"3\"><extLst/></cellStyle><cellStyle name=\"Pivot Table Corner\" xfId=\"4\"/>"
            "<cellStyle name=\"Pivot Table Totals\" xfId=\"5\"/></cellStyles><dxfs count=\"0\"/>"),
        "<cellStyleXfs count=\"3\"><xf/><xf/><xf/></cellStyleXfs><cellStyles count=\"3\"><cellStyle "
        "name=\"Normal\" xfId=\"0\" builtinId=\"0\"/><cellStyle name=\"XlC_Conditions\" xfId=\"2\"/>"
        "<cellStyle name=\"Pivot Table Totals\" xfId=\"5\"/></cellStyles><dxfs count=\"0\"/>");
    orv::test::expectRepair(xl::detail::withoutOwnStyles("<cellStyles count=\"1\"><cellStyle name=\"Normal\" "
                                                         "xfId=\"0\"/></cellStyles>"),
                            nullptr);
}

// Only the named styles' records are saved, numbered anew in their order, so
// that a cell's record is its named style's place (the engine wrote records of
// its own styles, unnamed, between them); a cell format of an unnamed record
// takes Normal's.
TEST(NamedStyleRecords, OnlyTheNamedOnesInTheirOrder)
{
    orv::test::expectRepair(
        xl::detail::withNamedStyleRecordsOnly(
            "<cellStyleXfs count=\"4\"><xf fontId=\"0\"/><xf fontId=\"1\"/><xf fontId=\"2\"><alignment/></xf>"
            "<xf fontId=\"3\"/></cellStyleXfs><cellXfs count=\"3\"><xf numFmtId=\"0\" xfId=\"0\"/>"
            "<xf numFmtId=\"2\" xfId=\"3\"/><xf numFmtId=\"0\" fontId=\"4\" xfId=\"1\"/></cellXfs>"
            "<cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
            "<cellStyle name=\"Good\" xfId=\"3\" builtinId=\"26\"/></cellStyles>"),
        "<cellStyleXfs count=\"2\"><xf fontId=\"0\"/><xf fontId=\"3\"/></cellStyleXfs><cellXfs count=\"3\">"
        "<xf numFmtId=\"0\" xfId=\"0\"/><xf numFmtId=\"2\" xfId=\"1\"/><xf numFmtId=\"0\" fontId=\"4\" "
        "xfId=\"0\"/></cellXfs><cellStyles count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
        "<cellStyle name=\"Good\" xfId=\"1\" builtinId=\"26\"/></cellStyles>");
    orv::test::expectRepair(
        xl::detail::withNamedStyleRecordsOnly("<cellStyleXfs count=\"2\"><xf/><xf/></cellStyleXfs><cellStyles "
                                              "count=\"2\"><cellStyle name=\"Normal\" xfId=\"0\"/><cellStyle "
                                              "name=\"Good\" xfId=\"1\"/></cellStyles>"),
        nullptr);
}

class LoadedCellStyles : public orv::test::EngineTest
{
};

// A workbook made in another language's Excel keeps its Normal style's name
// (the engine saved it as "Normal").
TEST_F(LoadedCellStyles, NormalKeepsTheFilesName)
{
    const QString file = orv::test::copy_test_workbook(QStringLiteral("roundtrip/GDPBreakdown.xlsx"), dir.path(),
                                                       QStringLiteral("GDPBreakdown.xlsx"));
    auto book = orv::test::engine().workbooks().open(file);
    book.save();
    book.close(false);
    const QByteArray styles =
        xl::ooxml::Package::open(file)->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    EXPECT_TRUE(styles.contains("<cellStyle name=\"\xE5\xB8\xB8\xE8\xA7\x84\" xfId=\"0\" builtinId=\"0\"/>"))
        << styles.toStdString();
    EXPECT_FALSE(xl::detail::withNormalStyleNamed(styles, QStringLiteral("\u5E38\u89C4")).has_value());
    EXPECT_FALSE(xl::detail::normalStyleName("<cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"));
}

// A macro reads a loaded cell's built-in style by Excel's name.
TEST_F(LoadedCellStyles, ReadByExcelsNames)
{
    auto app = orv::test::engine();
    auto book = app.workbooks().open(copyOf(QStringLiteral("cell_styles.xlsx")));
    book.vbProject().vbComponents().add().codeModule().addFromString(QStringLiteral(
        "Function Names()\n    Names = Range(\"A1\").Style & \"|\" & Range(\"A2\").Style & \"|\" & "
        "Range(\"A5\").Style.Name & \"|\" & Range(\"A10\").Style\nEnd Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("'%1'!Names").arg(book.name())).toString(),
              QStringLiteral("Highlight|Good|Heading 1|Normal"));
    book.close(false);
}

} // namespace
