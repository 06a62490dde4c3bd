// One-sheet copies of a saved workbook file, and the file names made of sheet names.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/environment.h"
#include "controller/window_ops/path_guard.h"
#include "controller/window_ops/workbook_file.h"
#include "platform/excel/range_format.h"

#include <QDir>
#include <QFile>

namespace orv::test
{

// Each test saves one sheet through the handler and then reads the result back from disk, the CSV
// as text and the workbooks through PrivateCopy, so what is checked is the file and not the state
// of the save.
class SheetCopiesTest : public OrchestratorTest
{
  protected:
    QString source() const { return copyOf(QStringLiteral("orch_WeeklySales.xlsx")); }
};

TEST_F(SheetCopiesTest, CsvCopyHoldsTheSheetWithItsFirstRowAsHeader)
{
    const QString path = handler->save_sheet_as_csv(source(), QStringLiteral("Sheet1"));
    // The file is named after the sheet, not after the workbook, and goes to the program's
    // temporary folder.
    EXPECT_EQ(path, QDir(TMP_FOLDER).filePath(QStringLiteral("Sheet1.csv")));
    const QStringList lines = QString::fromUtf8(read_file(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header and ten weeks. Empty pieces are skipped, so a line break at the end of the file
    // does not count as a twelfth line.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Week,Sales,COGS"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Week 1,")));
    // A missing source file is an exception here, while the xlsx copy below answers a missing
    // sheet with an empty path.
    EXPECT_THROW(
        handler->save_sheet_as_csv(dir.filePath(QStringLiteral("missing.xlsx")), QStringLiteral("Sheet1")),
        std::exception);
}

TEST_F(SheetCopiesTest, XlsxCopyHoldsOnlyThatSheetAndReplacesAnEarlierCopy)
{
    // The test does not create this folder; the save has to.
    const QString out = dir.filePath(QStringLiteral("copies"));
    const QString first = OperationHandler::save_sheet_as_xlsx(source(), QStringLiteral("Sheet1"), out);
    EXPECT_EQ(first, QDir(out).filePath(QStringLiteral("Sheet1.xlsx")));
    const QString second = OperationHandler::save_sheet_as_xlsx(source(), QStringLiteral("Sheet1"), out);
    EXPECT_EQ(second, first);
    // The listing shows that the second save replaced the first and left neither a numbered
    // sibling nor a temporary file beside it.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("Sheet1.xlsx")});

    PrivateCopy copy(first);
    EXPECT_EQ(copy.book().worksheets().names(), QStringList{QStringLiteral("Sheet1")});
    // Sheets are counted from 1 in the engine, while the rows and columns of the returned values
    // are counted from 0: rows[0][1] is B1.
    const auto rows = copy.book().worksheets().item(1).usedRange().values();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Sales"));

    // A sheet the file lacks: no file, no path.
    EXPECT_TRUE(OperationHandler::save_sheet_as_xlsx(source(), QStringLiteral("Nope"), out).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(out).filePath(QStringLiteral("Nope.xlsx"))));
}

TEST_F(SheetCopiesTest, XlsxCopyKeepsFormulaTextAndDropsFormatting)
{
    // A source whose sheet holds values, formulas and formatted cells.
    const QString file = dir.filePath(QStringLiteral("formulas.xlsx"));
    {
        xl::Workbook book = engine().workbooks().add();
        xl::Worksheet sheet = book.worksheets().item(1);
        sheet.setName(QStringLiteral("Sheet1"));
        // Text that begins with an equals sign is entered as a formula, so D2 and D3 are
        // calculated while the other cells hold plain values.
        sheet.range(QStringLiteral("A1:D3"))
            .setValues({{QStringLiteral("Week"), QStringLiteral("Sales"), QStringLiteral("COGS"),
                         QStringLiteral("Margin")},
                        {QStringLiteral("W1"), 120.5, 80.0, QStringLiteral("=B2-C2")},
                        {QStringLiteral("W2"), 0.1, 30.0, QStringLiteral("=ROUND(SUM(B2:C3),1)")}});
        // Bold headers and a percent format give the copy something to drop; without them the
        // checks at the end would prove nothing.
        xl::Font(sheet.range(QStringLiteral("A1:D1"))).setBold(true);
        xl::setNumberFormat(sheet.range(QStringLiteral("B2:B3")), QStringLiteral("0.00%"));
        // The book is saved before close(false), which discards unsaved changes, and it is closed
        // before PrivateCopy opens the same file.
        book.saveAs(file);
        book.close(false);
    }
    PrivateCopy original(file);
    const xl::Range source_cells = original.book().worksheets().item(QStringLiteral("Sheet1")).usedRange();
    const auto source_formulas = source_cells.formulas();
    // The source is checked first: [1][3] is D2 with its formula and [1][1] is B2 without one. If
    // the source held no formulas, the comparison below would pass on empty texts.
    ASSERT_EQ(source_formulas[1][3], QStringLiteral("=B2-C2"));
    ASSERT_TRUE(source_formulas[1][1].isEmpty()); // a value cell has no formula text

    const QString out = OperationHandler::save_sheet_as_xlsx(file, QStringLiteral("Sheet1"),
                                                             dir.filePath(QStringLiteral("copies")));
    PrivateCopy copy(out);
    const xl::Range copied = copy.book().worksheets().item(1).usedRange();
    // The copy must cover the same cells, since formulas are copied as text: =B2-C2 still gives
    // 120.5 - 80 = 40.5, and the rounded sum 230.6, only if B2 to C3 are where they were.
    EXPECT_EQ(copied.address(), source_cells.address());
    EXPECT_EQ(copied.formulas(), source_formulas);
    EXPECT_EQ(copied.values(), source_cells.values()); // the formulas compute the same results
    EXPECT_FALSE(xl::Font(copied.cells(1, 1)).bold());
    // B2 had the percent format in the source; General is the format of a cell that was given
    // none.
    EXPECT_EQ(xl::numberFormat(copied.cells(2, 2)), QStringLiteral("General"));
}

TEST(SafeFileComponent, SheetNamesBecomeOneNameInsideTheFolder)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"Sales", "Sales"},
                 {"../../etc/passwd", "_._.._etc_passwd"},
                 {"..", "_"},
                 {"", "_"},
                 {"a\\b:c*?\"<>|", "a_b_c______"},
                 {".hidden", "_hidden"},
                 {"tab\there", "tab_here"},
                 {"销售 2024", "销售 2024"}};
    for (const auto& c : cases) {
        const QString clean = safe_file_component(QString::fromUtf8(c.name));
        EXPECT_EQ(clean, QString::fromUtf8(c.expected)) << c.name;
        EXPECT_FALSE(clean.contains(QLatin1Char('/')));
        // The property that counts, whatever the spelling: joined to a folder, the name stays
        // directly in it. An unchanged ".." would lead up to /tmp.
        EXPECT_EQ(QFileInfo(QDir(QStringLiteral("/tmp/x")).filePath(clean)).absolutePath(),
                  QStringLiteral("/tmp/x"));
    }
}

} // namespace orv::test
