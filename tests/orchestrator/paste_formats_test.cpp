// Formats written from one workbook's block onto another's, as the styled
// result of a background styling is applied: every format goes over, at the
// block's offset, and the destination's values and formulas stay.
#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/paste_formats.h"
#include "platform/excel/range_format.h"

namespace orv::test
{

namespace
{

struct CellFormat {
    bool bold;
    bool italic;
    double size;
    int color;
    int fill;
    QString number_format;
    int left_border;
    int alignment;
    // The defaulted comparison covers each member, so a field added to the struct is compared
    // without further change.
    bool operator==(const CellFormat&) const = default;
};

// The values are listed in the order of the struct's members, and the two must be kept in step. A
// cell without a single number format yields an empty string, and the left edge stands for the
// borders.
CellFormat format_of(const xl::Range& cell)
{
    const xl::Font font(cell);
    return {font.bold(),
            font.italic(),
            font.size(),
            font.color(),
            xl::Interior(cell).color(),
            xl::numberFormat(cell).value_or(QString()),
            xl::Borders(cell).item(xl::xlEdgeLeft).lineStyle(),
            xl::horizontalAlignment(cell)};
}

} // namespace

class PasteFormatsTest : public EngineTest
{
  protected:
    void TearDown() override
    {
        // The workbooks are closed without saving while the engine is still set up, hence before
        // the base's TearDown.
        for (xl::Workbook& book : books)
            book.close(false);
        EngineTest::TearDown();
    }
    // Each call adds another workbook, so two calls give sheets in different workbooks. The
    // workbook is kept in books so that TearDown can close it; sheets are counted from 1.
    xl::Worksheet new_sheet()
    {
        books.push_back(engine().workbooks().add());
        return books.back().worksheets().item(1);
    }
    std::vector<xl::Workbook> books;
};

TEST_F(PasteFormatsTest, EveryFormatGoesOverAtTheOffsetAndTheValuesStay)
{
    xl::Worksheet from = new_sheet();
    from.range(QStringLiteral("A1:C3"))
        .setValues({{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                    {1.0, 2.0, 3.0},
                    {4.0, 5.0, 6.0}});
    // The formats cover different parts of the block: row 1, row 3, and B2:B3. Cells therefore
    // differ from each other, and a paste at a wrong offset would not match.
    const xl::Range header = from.range(QStringLiteral("A1:C1"));
    xl::Font(header).setBold(true);
    xl::Font(header).setSize(14);
    xl::Font(header).setColor(0x0000FF);
    xl::Interior(header).setColor(0x00FFFF);
    xl::setHorizontalAlignment(header, xl::xlHAlignCenter);
    xl::Font(from.range(QStringLiteral("A3:C3"))).setItalic(true);
    xl::setNumberFormat(from.range(QStringLiteral("B2:B3")), QStringLiteral("0.00%"));
    xl::Borders(from.range(QStringLiteral("A1:C3"))).all().setLineStyle(xl::xlContinuous);
    from.range(QStringLiteral("B1")).entireColumn().setColumnWidth(30);

    xl::Worksheet to = new_sheet();
    // D2 holds a formula that reads C3, so it shows 8 + 1 = 9. A paste that also carried contents,
    // or turned formulas into values, would be noticed.
    to.range(QStringLiteral("B2:D4"))
        .setValues({{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("=C3+1")},
                    {7.0, 8.0, 9.0},
                    {10.0, 11.0, 12.0}});
    // Both snapshots are needed: the values alone would not reveal a formula replaced by its
    // result.
    const auto formulas = to.range(QStringLiteral("B2:D4")).formulas();
    const auto values = to.range(QStringLiteral("B2:D4")).values();

    xl::pasteFormats(from.range(QStringLiteral("A1:C3")), to.range(QStringLiteral("B2:D4")));

    // The destination starts one row down and one column right, so source B2 (2, 2) is compared
    // with C3 (3, 3).
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            EXPECT_TRUE(format_of(to.cells(r + 1, c + 1)) == format_of(from.cells(r, c)));
        }
    // Equal formats could also mean that neither side has any, so two are checked by their known
    // values: bold from A1 and the percentage from B2.
    EXPECT_TRUE(xl::Font(to.range(QStringLiteral("B2"))).bold());
    EXPECT_EQ(xl::numberFormat(to.range(QStringLiteral("C3"))), QStringLiteral("0.00%"));
    // Width belongs to the column, so source column B arrives at column C. The tolerance allows
    // for rounding of widths by the engine.
    EXPECT_NEAR(to.range(QStringLiteral("C1")).columnWidth(), 30, 0.5);
    EXPECT_EQ(to.range(QStringLiteral("B2:D4")).formulas(), formulas);
    EXPECT_EQ(to.range(QStringLiteral("B2:D4")).values(), values);
}

TEST_F(PasteFormatsTest, BlocksOfAnotherSizeAreRefused)
{
    xl::Worksheet from = new_sheet();
    xl::Worksheet to = new_sheet();
    // The bold cell makes a partial paste visible. The 2 by 2 block must be refused for the 2 by 3
    // one before any format is written, so A1 of the destination stays plain.
    xl::Font(from.range(QStringLiteral("A1"))).setBold(true);
    EXPECT_THROW(xl::pasteFormats(from.range(QStringLiteral("A1:B2")), to.range(QStringLiteral("A1:C2"))),
                 xl::ExcelError);
    EXPECT_FALSE(xl::Font(to.range(QStringLiteral("A1"))).bold());
}

} // namespace orv::test
