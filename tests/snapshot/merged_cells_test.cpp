// Merged cells at the top of a table range, and the Excel tables of a sheet.
#include "snapshot/snapshot_fixture.h"

#include "platform/excel/excel_error.h"
#include "tool/utility/python_json.h"

namespace orv::test
{
namespace
{

class MergedCells : public SnapshotTest
{
  protected:
    void SetUp() override
    {
        SnapshotTest::SetUp();
        handler = new_workbook();
    }
    // Gives the areas as JSON text, so the tests also pin the order of the areas, the order of the
    // keys and the form of numbers.
    std::string merged(const QString& range) { return json_dumps(handler->get_merge_cells(range)); }
    std::unique_ptr<SnapshotHandler> handler;
};

TEST_F(MergedCells, TableWithoutMergedCells)
{
    put(handler->current_sheet(), "A1", {{"a", "b"}, {1.0, 2.0}});
    EXPECT_EQ(merged("A1:B2"), "[]");
}

TEST_F(MergedCells, EachAreaOnceInTheOrderMet)
{
    build_cross_table(handler->current_sheet());
    // The order is row by row, left to right: both captions of row 6 come before the areas of
    // column C. E6:H6 covers four cells of the range but is listed once, at its first cell.
    EXPECT_EQ(merged("C6:J14"),
              R"([{"range": "E6:H6", "value": "2023年"}, {"range": "I6:J6", "value": "2024年"}, )"
              R"({"range": "C8:C9", "value": "部门A"}, {"range": "C10:C11", "value": "部门B"}, )"
              R"({"range": "C12:C13", "value": "部门C"}])");
}

TEST_F(MergedCells, AreaInsideADenseBlock)
{
    xl::Rows rows(4, xl::Row(4, QVariant(1.0)));
    put(handler->current_sheet(), "A1", rows);
    merge(handler->current_sheet(), "B2:C3", "inner");
    // The filled block ends at column D, so this area reaches one column beyond the range asked
    // for and must still be reported as D4:E4.
    merge(handler->current_sheet(), "D4:E4", "edge");
    EXPECT_EQ(merged("A1:D4"),
              R"([{"range": "B2:C3", "value": "inner"}, {"range": "D4:E4", "value": "edge"}])");
}

TEST_F(MergedCells, OnlyAreasStartingInTheFirstTwoHundredRows)
{
    put(handler->current_sheet(), "C300", {{1.0}});
    // What counts is the row an area starts in. This one starts in row 199 and is kept whole
    // although it ends in row 202; the one starting in row 250 is left out.
    merge(handler->current_sheet(), "A199:B202", "reaches below");
    merge(handler->current_sheet(), "B250:B251", "starts below");
    EXPECT_EQ(merged("A1:C300"), R"([{"range": "A199:B202", "value": "reaches below"}])");
}

TEST_F(MergedCells, AreaStickingOutOfTheRangeKeepsItsWholeAddressAndValue)
{
    merge(handler->current_sheet(), "A1:B2", "caption");
    put(handler->current_sheet(), "C3", {{1.0, 2.0}, {3.0, 4.0}});
    // Only B2, the last cell of the merged area, lies in the range. The address and the value
    // nevertheless come from the whole area, whose text sits in A1 outside the range.
    EXPECT_EQ(merged("B2:D4"), R"([{"range": "A1:B2", "value": "caption"}])");
}

TEST_F(MergedCells, ValuesAreJsonSafe)
{
    merge(handler->current_sheet(), "A1:B1", QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    merge(handler->current_sheet(), "A2:B2", QVariant());
    merge(handler->current_sheet(), "A3:B3", 12.5);
    EXPECT_EQ(merged("A1:B3"), R"([{"range": "A1:B1", "value": "2024-01-05T00:00:00"}, )"
                               R"({"range": "A2:B2", "value": ""}, {"range": "A3:B3", "value": 12.5}])");
    // Both methods have to give the same result for the same range, so a change to one must be
    // matched in the other.
    EXPECT_EQ(handler->get_merge_cells2("A1:B3"), handler->get_merge_cells("A1:B3"));
}

TEST_F(MergedCells, HeadAndTailRangesOfATable)
{
    const auto [head, tail] = ExcelHandler::safe_get_ranges(handler->current_sheet(), "B2:D400");
    ASSERT_TRUE(head && tail);
    // The head is the first row plus 100 more, rows 2 to 102, and the tail is the last 100 rows,
    // 301 to 400. Rows 103 to 300 are in neither.
    EXPECT_EQ(head->address(false), "B2:D102");
    EXPECT_EQ(tail->address(false), "B301:D400");
    EXPECT_THROW(ExcelHandler::safe_get_ranges(handler->current_sheet(), "no range"), xl::ExcelError);
}

class TableMetadata : public SnapshotTest
{
};

TEST_F(TableMetadata, TablesWithAndWithoutHeaderOrTotalRows)
{
    auto handler = open_copy("snapshot_tables.xlsx");
    // The metadata is that of the active sheet, so the sheet is chosen first; the new sheet made
    // active at the end has no tables and gives an empty object.
    handler->active_sheet("Tables");
    const Json tables = handler->get_table_metadata();
    // The row count covers the whole table and not just its data: B2:D11 has 10 rows, of which the
    // data range from B3 leaves out the header.
    EXPECT_EQ(json_dumps(tables["Sales"]),
              R"({"table_name": "Sales", "table_range": "B2:D11", "source_data_range": "B3:D11", )"
              R"("col_names": ["Region", "Units", "Price"], "col_count": 3, "row_count": 10})");
    EXPECT_EQ(tables["Totals"]["source_data_range"], "F3:G5");
    // Here the data fills three rows, 3 to 5, and the count of 5 takes in the header row and the
    // total row as well.
    EXPECT_EQ(tables["Totals"]["row_count"], 5);
    EXPECT_EQ(tables["NoHeader"]["col_names"], Json::array());
    EXPECT_EQ(tables["NoHeader"]["source_data_range"], "I2:J4");
    EXPECT_EQ(tables.size(), 3u);

    const Json info = handler->get_sheet_info();
    EXPECT_EQ(info["sheets"]["Tables"]["tables"], tables);
    // Every titled row of the used range lies in a table: no header row.
    EXPECT_EQ(info["sheets"]["Tables"]["sheet_table"]["table_type"], "complex");

    handler->active_sheet(handler->workbook().worksheets().add().name());
    EXPECT_EQ(handler->get_table_metadata(), Json::object());
}

} // namespace
} // namespace orv::test
