// Header detection on sheets built through the engine: captions merged over a
// two-level header, merged header cells, rows inside Excel tables, cross tables.
#include "snapshot/snapshot_fixture.h"

namespace orv::test
{
namespace
{

using Titles = std::vector<std::pair<CellPosition, QString>>;

// Gives each test an empty workbook and its current sheet. The sheet is optional because there is
// none until SetUp has made the workbook, and it is declared after the handler so that it is
// destroyed first.
class HeaderDetection : public SnapshotTest
{
  protected:
    void SetUp() override
    {
        SnapshotTest::SetUp();
        handler = new_workbook();
        sheet = handler->current_sheet();
    }
    // Returns column titles first and row titles second, each with its row and column. With
    // no_level true the titles stand alone; with false each carries its caption in front, as
    // "caption|title".
    std::pair<Titles, Titles> headers(bool no_level = true)
    {
        const auto [cols, rows] = handler->get_row_col_headers(std::nullopt, no_level);
        return {titles(cols), titles(rows)};
    }
    std::unique_ptr<SnapshotHandler> handler;
    std::optional<xl::Worksheet> sheet;
};

TEST_F(HeaderDetection, CrossTableWithTwoLevelTitles)
{
    build_cross_table(*sheet);
    const auto [cols, rows] = headers(false);
    // The caption "2023年" is merged over columns 5 to 8 and "2024年" over 9 and 10, so each quarter
    // takes the caption above it. Cells with neither caption nor title still appear, as
    // "None|None".
    EXPECT_EQ(cols, (Titles{{{7, 3}, "None|None"},
                            {{7, 4}, "None|None"},
                            {{7, 5}, "2023年|Q1"},
                            {{7, 6}, "2023年|Q2"},
                            {{7, 7}, "2023年|Q3"},
                            {{7, 8}, "2023年|Q4"},
                            {{7, 9}, "2024年|Q1"},
                            {{7, 10}, "2024年|Q2"}}));
    // The row titles stand in column 4 and take their captions from column 3, where "部门A" spans
    // rows 8 and 9 and so appears twice.
    EXPECT_EQ(rows, (Titles{{{6, 4}, "None|None"},
                            {{7, 4}, "None|None"},
                            {{8, 4}, "部门A|销售额"},
                            {{9, 4}, "部门A|利润"},
                            {{10, 4}, "部门B|销售额"},
                            {{11, 4}, "部门B|利润"},
                            {{12, 4}, "部门C|销售额"},
                            {{13, 4}, "部门C|利润"},
                            {{14, 4}, "备注|更新日期"}}));
}

TEST_F(HeaderDetection, CrossTableWithPlainTitles)
{
    build_cross_table(*sheet);
    const auto [cols, rows] = headers(true);
    // Without captions the untitled columns 3 and 4 drop out. Q1 and Q2 then occur twice and only
    // their positions tell the years apart.
    EXPECT_EQ(cols, (Titles{{{7, 5}, "Q1"},
                            {{7, 6}, "Q2"},
                            {{7, 7}, "Q3"},
                            {{7, 8}, "Q4"},
                            {{7, 9}, "Q1"},
                            {{7, 10}, "Q2"}}));
    EXPECT_TRUE(rows.empty());
}

TEST_F(HeaderDetection, FirstRowOfTitlesIsTheHeaderRow)
{
    put(*sheet, "A1", {{"Name", 2023.0, "Unit"}, {"x", 1.0, "kg"}});
    const auto [cols, rows] = headers();
    // A number that is not zero counts as a title and is given in its text form, so 2023.0 becomes
    // "2023.0".
    EXPECT_EQ(cols, (Titles{{{1, 1}, "Name"}, {{1, 2}, "2023.0"}, {{1, 3}, "Unit"}}));
    EXPECT_TRUE(rows.empty());
}

TEST_F(HeaderDetection, RowsWithoutTitlesArePassedOver)
{
    // Zeros are no titles: the filter empties the first row and the scan goes on.
    put(*sheet, "A1", {{0.0, 0.0, 0.0}, {"a", "b", "c"}, {1.0, 2.0, 3.0}});
    EXPECT_EQ(headers().first, (Titles{{{2, 1}, "a"}, {{2, 2}, "b"}, {{2, 3}, "c"}}));
}

TEST_F(HeaderDetection, HeaderCellsMergedDownwardMakeCaptionRows)
{
    // Each area is filled with its own column letter, the first character of its address: "A1:A2"
    // gets "A".
    for (const char* area : {"A1:A2", "B1:B2", "C1:C2", "D1:D2"})
        merge(*sheet, area, QString::fromLatin1(area).left(1));
    put(*sheet, "A3", {{"a", "b", "c", "d"}, {1.0, 2.0, 3.0, 4.0}});
    EXPECT_EQ(headers().first, (Titles{{{3, 1}, "a"}, {{3, 2}, "b"}, {{3, 3}, "c"}, {{3, 4}, "d"}}));
    // With captions the titles carry the merged cell above them.
    EXPECT_EQ(headers(false).first,
              (Titles{{{3, 1}, "A|a"}, {{3, 2}, "B|b"}, {{3, 3}, "C|c"}, {{3, 4}, "D|d"}}));
}

TEST_F(HeaderDetection, NeverMoreRowsThanColumnsAreScanned)
{
    // Two columns allow two rows to be scanned, and both hold only zeros. The usable titles in row
    // 3 are out of reach; a third column would have let the scan get there.
    put(*sheet, "A1", {{0.0, 0.0}, {0.0, 0.0}, {"a", "b"}, {1.0, 2.0}});
    const auto [cols, rows] = headers();
    EXPECT_TRUE(cols.empty());
    EXPECT_TRUE(rows.empty());
}

TEST_F(HeaderDetection, HeaderOnTheLastRowHasNoRowHeaders)
{
    merge(*sheet, "A1:C1", "Title");
    put(*sheet, "A2", {{"None", "b", "c"}});
    const auto [cols, rows] = headers();
    // "None" here is text and counts as a title. It would start row headers if a value stood below
    // it, but row 2 is the last row.
    EXPECT_EQ(cols, (Titles{{{2, 1}, "None"}, {{2, 2}, "b"}, {{2, 3}, "c"}}));
    EXPECT_TRUE(rows.empty());

    const auto single = handler->get_row_col_headers(sheet->range("A2:C2"));
    EXPECT_EQ(single.first.size(), 3u);
    EXPECT_TRUE(single.second.empty());
}

TEST_F(HeaderDetection, TitleNoneOverAValueStartsTheRowHeaders)
{
    put(*sheet, "A1", {{"None", "k", "v"}, {"x", "p", 1.0}, {"y", "q", 2.0}});
    // The row headers begin with the title cell itself, so "None" in row 1 comes before "x" and
    // "y".
    EXPECT_EQ(headers().second, (Titles{{{1, 1}, "None"}, {{2, 1}, "x"}, {{3, 1}, "y"}}));
    // An empty cell below the first title starts nothing.
    sheet->range("A2").clearContents();
    EXPECT_TRUE(headers().second.empty());
}

TEST_F(HeaderDetection, WideMergedCaptionCoversTheRowBelowIt)
{
    put(*sheet, "A1", {{"None", "k", "v"}, {"g1", "x", 1.0}, {"", "", 2.0}, {"g2", "y", 3.0}});
    merge(*sheet, "A3:B3", "grp");
    // Columns A and B hold the merged area and are caption columns; the two
    // columns wide area passes over the cell below it and its caption covers that row.
    EXPECT_EQ(headers(false).second,
              (Titles{{{1, 3}, "k|v"}, {{2, 3}, "x|1.0"}, {{3, 3}, "grp|2.0"}, {{4, 3}, "grp|3.0"}}));
}

TEST_F(HeaderDetection, CellsInsideExcelTablesAreNoHeaders)
{
    auto tables = open_copy("snapshot_tables.xlsx");
    const auto mixed = tables->workbook().worksheets().item("Mixed");
    // The range names its own sheet, so "Mixed" is not made active first.
    const auto [cols, rows] = tables->get_row_col_headers(mixed.usedRange());
    EXPECT_EQ(
        titles(cols),
        (Titles{{{4, 1}, "Name"}, {{4, 2}, "Qty"}, {{4, 3}, "Price"}, {{4, 4}, "Cost"}, {{4, 5}, "Tax"}}));
}

} // namespace
} // namespace orv::test
