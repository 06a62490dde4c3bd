// Texts typed with a leading apostrophe keep the mark through saves, as long
// as their cells hold text.
#include "saved_cell_format.h"
#include "support/engine_environment.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class QuotePrefix : public orv::test::EngineTest
{
  protected:
    // Whether the saved cell's format carries the mark.
    static bool marked(const xl::ooxml::Package& package, const QString& cell)
    {
        return orv::test::savedCellFormat(package, cell).contains(QLatin1String("quotePrefix=\"1\""));
    }
};

TEST_F(QuotePrefix, KeptOnTextAndDroppedWithIt)
{
    const QString file = copyOf(QStringLiteral("cell_contents.xlsx"));
    auto book = engine().workbooks().open(file);
    // A12 and A13 hold '00123 and '1/2; A12 is given a number.
    book.worksheets().item(1).range(QStringLiteral("A12")).setValue(5.0);
    book.save();
    book.save();
    book.close(false);
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    EXPECT_TRUE(marked(*package, QStringLiteral("A13")));
    EXPECT_FALSE(marked(*package, QStringLiteral("A12")));
    EXPECT_FALSE(marked(*package, QStringLiteral("A11")));
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml")).value_or("").contains("OrvQuotePrefix"));
}

// The mark moves with its cells: rows inserted above them, by a macro, also
// in the reopened file, and a macro's own apostrophe text beside them.
TEST_F(QuotePrefix, MovesWithTheCells)
{
    const QString file = copyOf(QStringLiteral("cell_contents.xlsx"));
    for (const char* rows : {"1:2", "1:1"}) {
        auto book = engine().workbooks().open(file);
        runMacro(book,
                 QStringLiteral("Sub Shift()\n"
                                "    Worksheets(1).Rows(\"%1\").Insert\n"
                                "    Worksheets(1).Range(\"C3:D3\").Value = \"'0042\"\n"
                                "End Sub\n")
                     .arg(QLatin1String(rows)),
                 QStringLiteral("Shift"));
        book.save();
        book.close(false);
    }
    const auto package = xl::ooxml::Package::open(file);
    ASSERT_TRUE(package.has_value());
    // '00123 and '1/2 came down from A12:A13 three rows; the first C3:D3 one row.
    for (const char* cell : {"A15", "A16", "C3", "D3", "C4", "D4"})
        EXPECT_TRUE(marked(*package, QLatin1String(cell))) << cell;
    for (const char* cell : {"A12", "A13", "A14", "B3"})
        EXPECT_FALSE(marked(*package, QLatin1String(cell))) << cell;
}

} // namespace
