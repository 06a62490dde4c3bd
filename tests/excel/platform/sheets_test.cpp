#include "package_meaning.h"
#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class Sheets : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = engine().workbooks().add();
    }
    std::optional<xl::Workbook> book;
};

TEST_F(Sheets, AddGoesBeforeTheActiveSheetAndActivates)
{
    auto sheets = book->worksheets();
    auto added = sheets.add();
    EXPECT_EQ(added.name(), QStringLiteral("Sheet2"));
    EXPECT_EQ(sheets.names(), (QStringList{QStringLiteral("Sheet2"), QStringLiteral("Sheet1")}));
    EXPECT_EQ(*book->activeSheet(), added);
    auto last = sheets.add(std::nullopt, sheets.item(2));
    EXPECT_EQ(last.index(), 3);
}

TEST_F(Sheets, MoveAfterPlacesTheSheetEitherWay)
{
    auto sheets = book->worksheets();
    sheets.add(std::nullopt, sheets.item(1)).setName(QStringLiteral("B"));
    sheets.add(std::nullopt, sheets.item(2)).setName(QStringLiteral("C"));
    sheets.item(1).setName(QStringLiteral("A"));
    sheets.item(QStringLiteral("A")).moveAfter(sheets.item(QStringLiteral("C")));
    EXPECT_EQ(sheets.names(), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    sheets.item(QStringLiteral("A")).moveAfter(sheets.item(QStringLiteral("B")));
    EXPECT_EQ(sheets.names(), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    sheets.item(QStringLiteral("B")).moveAfter(sheets.item(QStringLiteral("A")));
    EXPECT_EQ(sheets.names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    auto other = engine().workbooks().add();
    EXPECT_THROW(sheets.item(1).moveAfter(other.worksheets().item(1)), xl::ExcelError);
}

TEST_F(Sheets, HiddenSheetsStayInTheCollection)
{
    auto sheets = book->worksheets();
    auto hidden = sheets.add(std::nullopt, sheets.item(1));
    hidden.setName(QStringLiteral("_stats"));
    hidden.setVisible(xl::xlSheetHidden);
    EXPECT_EQ(hidden.visible(), xl::xlSheetHidden);
    EXPECT_EQ(sheets.count(), 2);
    EXPECT_TRUE(sheets.find(QStringLiteral("_STATS")).has_value());
    // The last visible sheet can be neither hidden nor deleted.
    EXPECT_THROW(sheets.item(1).setVisible(xl::xlSheetHidden), xl::ExcelError);
    EXPECT_THROW(sheets.item(1).remove(), xl::ExcelError);
    hidden.remove();
    EXPECT_EQ(sheets.count(), 1);
}

TEST_F(Sheets, RenameFollowsExcelRules)
{
    auto sheets = book->worksheets();
    auto second = sheets.add();
    EXPECT_THROW(second.setName(QStringLiteral("sheet1")), xl::ExcelError);
    EXPECT_THROW(second.setName(QStringLiteral("a/b")), xl::ExcelError);
    EXPECT_THROW(second.setName(QString(32, QLatin1Char('n'))), xl::ExcelError);
    EXPECT_EQ(second.name(), QStringLiteral("Sheet2"));
    second.setName(QStringLiteral("Data"));
    EXPECT_EQ(sheets.item(QStringLiteral("data")).name(), QStringLiteral("Data"));
    EXPECT_THROW(sheets.item(QStringLiteral("nope")), xl::ExcelError);
}

TEST_F(Sheets, CopyWithinAndAcrossWorkbooks)
{
    auto source = book->worksheets().item(1);
    source.range(QStringLiteral("A1:B1")).setValue(QVariantList{QStringLiteral("k"), 3.0});
    auto inside = source.copy(std::nullopt, source);
    EXPECT_EQ(inside.name(), QStringLiteral("Sheet1 (2)"));
    EXPECT_EQ(inside.index(), 2);

    auto other = engine().workbooks().add();
    auto target = other.worksheets().item(1);
    auto copied = source.copy(target);
    EXPECT_EQ(copied.parent(), other);
    EXPECT_EQ(copied.name(), QStringLiteral("Sheet1 (2)"));
    EXPECT_EQ(copied.index(), 1);
    EXPECT_EQ(copied.range(QStringLiteral("B1")).value(), QVariant(3.0));
    // The source workbook is untouched.
    EXPECT_EQ(book->worksheets().count(), 2);
}

TEST_F(Sheets, CopyIntoAWorkbookThatRanAMacro)
{
    auto module = book->vbProject().vbComponents().add(xl::vbext_ct_StdModule);
    module.codeModule().addFromString(QStringLiteral("Function Mark()\n"
                                                     "    Worksheets(1).Range(\"C1\").Value = \"marked\"\n"
                                                     "    Mark = Worksheets.Count\n"
                                                     "End Function\n"));
    EXPECT_EQ(engine().run(QStringLiteral("Mark")).toDouble(), 1.0);

    auto other = engine().workbooks().add();
    auto source = other.worksheets().item(1);
    source.setName(QStringLiteral("Data"));
    source.range(QStringLiteral("A1:B1")).setValue(QVariantList{QStringLiteral("k"), 7.0});
    auto copied = source.copy(std::nullopt, book->worksheets().item(1));
    EXPECT_EQ(copied.parent(), *book);
    EXPECT_EQ(copied.range(QStringLiteral("B1")).value(), QVariant(7.0));
    EXPECT_EQ(book->worksheets().names(), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Data")}));
    // Macros still run in the workbook, and see the copy.
    book->activate();
    EXPECT_EQ(engine().run(QStringLiteral("Mark")).toDouble(), 2.0);
    EXPECT_EQ(book->worksheets().item(1).range(QStringLiteral("C1")).value().toString(),
              QStringLiteral("marked"));
}

// A sheet copied into another workbook keeps its pivot tables (the engine's
// import took their cells only), over the cells of the sheet of the same name
// there, with their fields' roles and names; without such a sheet a table
// stays its cells.
TEST_F(Sheets, CopyAcrossWorkbooksKeepsItsPivotTables)
{
    const auto fill = [](xl::Worksheet data) {
        data.setName(QStringLiteral("Data"));
        data.range(QStringLiteral("A1:C5"))
            .setValues({{QStringLiteral("Region"), QStringLiteral("Product"), QStringLiteral("Sales")},
                        {QStringLiteral("East"), QStringLiteral("Pen"), 10.0},
                        {QStringLiteral("West"), QStringLiteral("Ink"), 20.0},
                        {QStringLiteral("East"), QStringLiteral("Ink"), 30.0},
                        {QStringLiteral("North"), QStringLiteral("Pen"), 40.0}});
    };
    const xl::Worksheet data = book->worksheets().item(1);
    fill(data);
    xl::Worksheet report = book->worksheets().add(std::nullopt, data);
    report.setName(QStringLiteral("Report"));
    auto pivot = xl::pivotTableWizard(report, data.range(QStringLiteral("A1:C5")),
                                      report.range(QStringLiteral("A3")), QStringLiteral("Sales"));
    pivot.pivotFields(QStringLiteral("Region")).setOrientation(xl::xlRowField);
    pivot.pivotFields(QStringLiteral("Product")).setOrientation(xl::xlPageField);
    pivot.pivotFields(QStringLiteral("Sales")).setOrientation(xl::xlDataField);
    const QString laidOut = pivot.tableRange2().address();

    auto other = engine().workbooks().add();
    fill(other.worksheets().item(1));
    const auto copied = report.copy(std::nullopt, other.worksheets().item(1));
    const auto tables = xl::pivotTables(copied);
    ASSERT_EQ(tables.count(), 1);
    const xl::PivotTable table = tables.item(1);
    EXPECT_EQ(table.name(), QStringLiteral("Sales"));
    EXPECT_EQ(table.sourceData(), QStringLiteral("Data!R1C1:R5C3"));
    EXPECT_EQ(table.tableRange2().address(), laidOut);
    ASSERT_EQ(table.rowFields().size(), 1u);
    EXPECT_EQ(table.rowFields()[0].name(), QStringLiteral("Region"));
    ASSERT_EQ(table.pageFields().size(), 1u);
    EXPECT_EQ(table.pageFields()[0].name(), QStringLiteral("Product"));
    ASSERT_EQ(table.dataFields().size(), 1u);
    EXPECT_EQ(table.dataFields()[0].name(), QStringLiteral("Sum of Sales"));

    auto bare = engine().workbooks().add();
    EXPECT_EQ(xl::pivotTables(report.copy(std::nullopt, bare.worksheets().item(1))).count(), 0);
}

TEST_F(Sheets, CopyAcrossWorkbooksKeepsAFreeName)
{
    auto other = engine().workbooks().add();
    other.worksheets().item(1).setName(QStringLiteral("Report"));
    auto copied = book->worksheets().item(1).copy(std::nullopt, other.worksheets().item(1));
    EXPECT_EQ(copied.name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(other.worksheets().names(), (QStringList{QStringLiteral("Report"), QStringLiteral("Sheet1")}));
}

// A sheet copied into another workbook prints as it did; the target's own
// sheets keep their page setup.
TEST_F(Sheets, CopyAcrossWorkbooksKeepsThePageSetup)
{
    const QString setup =
        QStringLiteral("Function Setup(n)\n    With Worksheets(n).PageSetup\n"
                       "        Setup = .Orientation & \" \" & .LeftMargin & \" \" & .CenterFooter\n"
                       "    End With\nEnd Function\n");
    book->vbProject()
        .vbComponents()
        .add(xl::vbext_ct_StdModule)
        .codeModule()
        .addFromString(
            setup +
            QStringLiteral("Sub Landscape()\n    With Worksheets(1).PageSetup\n"
                           "        .Orientation = xlLandscape: .LeftMargin = 20: .CenterFooter = \"Mine\"\n"
                           "    End With\nEnd Sub\n"));
    engine().run(QStringLiteral("'%1'!Landscape").arg(book->name()));
    const QString before = engine().run(QStringLiteral("'%1'!Setup").arg(book->name()), {1}).toString();

    auto other = engine().workbooks().add();
    other.vbProject().vbComponents().add(xl::vbext_ct_StdModule).codeModule().addFromString(setup);
    const QString own = engine().run(QStringLiteral("'%1'!Setup").arg(other.name()), {1}).toString();
    book->worksheets().item(1).copy(std::nullopt, other.worksheets().item(1));
    EXPECT_EQ(engine().run(QStringLiteral("'%1'!Setup").arg(other.name()), {2}).toString().toStdString(),
              before.toStdString());
    EXPECT_EQ(engine().run(QStringLiteral("'%1'!Setup").arg(other.name()), {1}).toString().toStdString(),
              own.toStdString());
    EXPECT_NE(before, own);
}

// A sheet removed takes its page setup along, as in Excel: the engine kept
// the page style of each, so every undo that put a sheet back in place of
// another left the workbook a style more ("PageStyle_Sheet1 (2)", "(3)" …).
TEST_F(Sheets, ARemovedSheetTakesItsPageStyleAlong)
{
    const QString styles = QStringLiteral(
        "Function Styles()\n    Dim n\n    Styles = 0\n"
        "    For Each n In ThisComponent.StyleFamilies.getByName(\"PageStyles\").getElementNames()\n"
        "        If Left(n, 10) = \"PageStyle_\" Then Styles = Styles + 1\n    Next\nEnd Function\n");
    const auto other = engine().workbooks().open(copyOf(QStringLiteral("vba_pricing.xlsx")));
    other.vbProject().vbComponents().add(xl::vbext_ct_StdModule).codeModule().addFromString(styles);
    const auto count = [&] { return engine().run(QStringLiteral("'%1'!Styles").arg(other.name())).toInt(); };
    ASSERT_EQ(count(), 2);
    const QString sourceFile = path(QStringLiteral("source.xlsx"));
    ASSERT_TRUE(QFile::copy(copyOf(QStringLiteral("vba_pricing.xlsx")), sourceFile));
    const auto source = engine().workbooks().open(sourceFile);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto replaced = other.worksheets().item(QStringLiteral("Sheet1"));
        auto taken = source.worksheets().item(QStringLiteral("Sheet1")).copy(replaced);
        replaced.remove();
        taken.setName(QStringLiteral("Sheet1"));
        EXPECT_EQ(count(), 2);
    }
    // A style another sheet prints with stays.
    other.worksheets().item(1).copy(std::nullopt, other.worksheets().item(1)).remove();
    EXPECT_EQ(count(), 2);
}

// As in Excel, where a sheet's page breaks show once it is printed or
// previewed: neither a workbook's window nor a sheet copied in from another
// (as undo puts a sheet back, its page style set anew) shows them.
TEST_F(Sheets, PageBreaksAreNotShown)
{
    const QString shown = QStringLiteral(
        "Function Shown()\n    Shown = ThisComponent.getCurrentController().ShowPageBreaks\nEnd Function\n");
    book->worksheets().item(1).range(QStringLiteral("A1:P120")).setValue(7);
    auto other = engine().workbooks().add();
    other.vbProject().vbComponents().add(xl::vbext_ct_StdModule).codeModule().addFromString(shown);
    EXPECT_FALSE(engine().run(QStringLiteral("'%1'!Shown").arg(other.name())).toBool());
    book->worksheets().item(1).copy(std::nullopt, other.worksheets().item(1)).activate();
    EXPECT_FALSE(engine().run(QStringLiteral("'%1'!Shown").arg(other.name())).toBool());
}

// A sheet's charts copied into another workbook (as an undo puts a sheet back)
// keep what the engine's copy lost of them: a series' name given as text, the
// smoothing of lines, and what the program notes by a chart's name (axis skips,
// a trend line label's place); removing a sheet before a chart's, or adding
// one, dropped the chart's text names.
TEST_F(Sheets, ChartsCopiedAcrossWorkbooksKeepWhatExcelReads)
{
    const QString file = copyOf(QStringLiteral("chart_axes.xlsx"));
    const auto charts = [](const QString& path) {
        QMap<QString, QString> meaning = orv::test::package_meaning(path);
        meaning.removeIf([](const auto& entry) { return !entry.key().startsWith(QLatin1String("chart ")); });
        return meaning;
    };
    const QMap<QString, QString> original = charts(file);
    ASSERT_FALSE(original.isEmpty());
    auto from = engine().workbooks().open(file);
    book->worksheets().item(1).setName(QStringLiteral("Scratch"));
    from.worksheets().item(QStringLiteral("Data")).copy(std::nullopt, book->worksheets().item(1));
    from.close(false);
    const QString copied = path(QStringLiteral("copied.xlsx"));
    book->saveCopyAs(copied);
    EXPECT_EQ(orv::test::meaning_differences(original, charts(copied)).join(u'\n').toStdString(), "");
    book->worksheets().item(QStringLiteral("Scratch")).remove();
    book->worksheets().add(book->worksheets().item(QStringLiteral("Data")));
    const QString moved = path(QStringLiteral("moved.xlsx"));
    book->saveCopyAs(moved);
    EXPECT_EQ(orv::test::meaning_differences(original, charts(moved)).join(u'\n').toStdString(), "");
}

} // namespace
