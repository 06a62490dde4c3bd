/*
 * Tests how the handler reads, writes, clears and locates cells. Each test gets a new handler on a
 * new workbook, writes through the handler or directly through the sheet, and compares what the
 * engine reads back. Spans are pairs of (row, column) positions counted from one, with both ends
 * included.
 */
#include "excel/controller/handler_fixture.h"

#include "data/error_object/app_exception.h"
#include "platform/excel/excel_error.h"

namespace
{

using orv::test::HandlerDouble;
using orv::test::HandlerTest;

class Ranges : public HandlerTest
{
  protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        handler.emplace();
    }
    std::optional<HandlerDouble> handler;
};

TEST_F(Ranges, ExportRangeToDictReadsTheStatisticsSheet)
{
    auto stats = handler->add_sheet(QStringLiteral("_stats_orvantel"), false);
    // The first column supplies the keys and the second the values. The rows mix types to show how
    // each is converted.
    stats.range(QStringLiteral("A1"))
        .setValues({{QStringLiteral("metric"), QStringLiteral("value")},
                    {QStringLiteral("rows"), 3.0},
                    {QStringLiteral("share"), 0.25},
                    {QStringLiteral("day"), QDate(2024, 3, 5)},
                    {2023.0, QStringLiteral("year")}});
    const auto dict = handler->export_range_to_dict(QStringLiteral("_stats_orvantel"));
    // A whole number such as 3.0 comes back as an integer and 0.25 as a decimal, while a date
    // stays a date. A numeric key becomes text and keeps its ".0", as in "2023.0".
    EXPECT_EQ(*dict.find(QStringLiteral("rows")), orv::DictValue(3LL));
    EXPECT_EQ(*dict.find(QStringLiteral("share")), orv::DictValue(orv::Decimal{QStringLiteral("0.25")}));
    EXPECT_EQ(*dict.find(QStringLiteral("day")), orv::DictValue(QDate(2024, 3, 5)));
    EXPECT_EQ(*dict.find(QStringLiteral("2023.0")), orv::DictValue(QStringLiteral("year")));
    // A1:B2 holds two rows but yields one entry, because the first row is taken as the header.
    EXPECT_EQ(
        handler->export_range_to_dict(QStringLiteral("_stats_orvantel"), QStringLiteral("A1:B2")).size(), 1u);
    EXPECT_THROW(handler->export_range_to_dict(QStringLiteral("Missing")), xl::ExcelError);
}

// One input for set_range(): the JSON text, the optional start cell and the span expected back.
// Without a start cell, writing begins at A1.
struct SetRangeCase {
    const char* data;
    std::optional<orv::CellPosition> at;
    orv::CellSpan span;
};

class SetRange : public Ranges, public ::testing::WithParamInterface<SetRangeCase>
{
};

TEST_P(SetRange, WritesOneBlock)
{
    const auto span = handler->set_range(orv::Json::parse(GetParam().data), {}, GetParam().at);
    EXPECT_EQ(span, GetParam().span);
}

// The header counts as a row, so a header and two rows of three from (1, 1) end at (3, 3). The
// widest row sets the width: rows of two and four cells from (5, 2) end at row 6, column 2 + 4 - 1
// = 5. With nothing to write, the span shrinks to the start cell.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SetRange,
    ::testing::Values(
        SetRangeCase{
            R"({"header": ["a", "b", "c"], "data": [[1, 2, 3], [4, 5, 6]]})", std::nullopt, {{1, 1}, {3, 3}}},
        SetRangeCase{R"({"data": [[1, 2], [1, 2, 3, 4]]})", orv::CellPosition{5, 2}, {{5, 2}, {6, 5}}},
        SetRangeCase{R"({})", orv::CellPosition{5, 2}, {{5, 2}, {5, 2}}},
        SetRangeCase{R"({"header": [], "data": []})", orv::CellPosition{5, 2}, {{5, 2}, {5, 2}}}));

TEST_F(Ranges, SetRangeWritesValuesAndFindsSheetsRegardlessOfCase)
{
    handler->set_range(
        orv::Json::parse(R"({"header": ["name", "total"], "data": [["north", 12.5], ["south", null]]})"));
    // A JSON null leaves its cell empty, which reads back as an invalid QVariant.
    EXPECT_EQ(handler->current_sheet().range(QStringLiteral("A1:B3")).value(),
              QVariant(QVariantList{QVariantList{QStringLiteral("name"), QStringLiteral("total")},
                                    QVariantList{QStringLiteral("north"), 12.5},
                                    QVariantList{QStringLiteral("south"), QVariant()}}));
    // "sheet1" must find the existing Sheet1, so the count stays at one. "Summary" matches no
    // sheet and is created.
    handler->set_range(orv::Json::parse(R"({"data": [[1]]})"), QStringLiteral("sheet1"));
    EXPECT_EQ(handler->workbook().worksheets().count(), 1);
    handler->set_range(orv::Json::parse(R"({"data": [[1]]})"), QStringLiteral("Summary"));
    EXPECT_EQ(handler->workbook().worksheets().count(), 2);
    EXPECT_EQ(
        handler->workbook().worksheets().item(QStringLiteral("Summary")).range(QStringLiteral("A1")).value(),
        QVariant(1.0));
}

TEST_F(Ranges, DelRangeClearsContentsOnly)
{
    // Writing a date also gives the cells a date format, which the checks below rely on.
    handler->current_sheet()
        .range(QStringLiteral("B2:C3"))
        .setValue(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    // A missing sheet is ignored here, whereas export_range_to_dict() throws for one.
    handler->del_range(QStringLiteral("Missing"));
    handler->del_range();
    EXPECT_FALSE(handler->current_sheet().range(QStringLiteral("B2")).value().isValid());
    // The plain number 45000 reads back as a date and time only if the format survived
    // del_range(), which shows that contents alone were cleared.
    handler->current_sheet().range(QStringLiteral("B2")).setValue(45000.0);
    EXPECT_EQ(handler->current_sheet().range(QStringLiteral("B2")).value().metaType().id(),
              QMetaType::QDateTime);
    // With an address, only that range is cleared; text that is no address raises AppException,
    // not ExcelError.
    handler->del_range({}, QStringLiteral("B2"));
    EXPECT_FALSE(handler->current_sheet().range(QStringLiteral("B2")).value().isValid());
    EXPECT_THROW(handler->del_range({}, QStringLiteral("not a range")), orv::AppException);
}

// What each address selects is read back by the Windows back end's selection
// reader (excel_win selection tests); here, what is no reference is refused.
TEST_F(Ranges, SelectRangeRefusesWhatIsNoReference)
{
    // A lone column letter and a range without its second corner both count as no reference.
    EXPECT_THROW(handler->select_range(QStringLiteral("c")), xl::ExcelError);
    EXPECT_THROW(handler->select_range(QStringLiteral("B7:")), xl::ExcelError);
}

TEST_F(Ranges, PositionWalks)
{
    // Widths are read from the sheet, not fixed, because the default column width depends on the
    // engine and its fonts.
    const double a = handler->current_sheet().range(QStringLiteral("A1")).width();
    const double b = handler->current_sheet().range(QStringLiteral("B1")).width();
    EXPECT_EQ(handler->get_column_from_position(0)->column(), 1);
    EXPECT_EQ(handler->get_column_from_position(a / 2)->column(), 1);
    // A position exactly on a border belongs to the column that ends there: a + b gives column 2,
    // and half a point more gives column 3.
    EXPECT_EQ(handler->get_column_from_position(a + b)->column(), 2);
    EXPECT_EQ(handler->get_column_from_position(a + b + 0.5)->column(), 3);
    const double row1 = handler->current_sheet().range(QStringLiteral("A1")).height();
    // With equal row heights, 2.5 heights down lies in the middle of row 3.
    EXPECT_EQ(handler->get_row_from_position(row1 * 2.5)->row(), 3);
}

TEST_F(Ranges, GotoCellResolvesText)
{
    EXPECT_NO_THROW(handler->goto_cell(QStringLiteral("D4")));
    EXPECT_THROW(handler->goto_cell(QStringLiteral("??")), xl::ExcelError);
}

} // namespace
