// The workbook snapshot: key order, empty sheets, title rows above the header,
// sheets in their order with their own objects, selection, a real workbook.
#include "snapshot/snapshot_fixture.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/types.h"
#include "tool/utility/python_json.h"

namespace orv::test
{
namespace
{

// Returns the keys in the order the map iterates them. Vectors compare element by element, so a
// comparison with this result checks the order of the keys as well as their presence.
std::vector<std::string> keys(const Json& map)
{
    std::vector<std::string> out;
    for (const auto& item : map.items())
        out.push_back(item.key());
    return out;
}

using Keys = std::vector<std::string>;
const Keys kEntryKeys{"sheet_name", "sheet_table", "tables", "charts", "pivot_tables", "pivot_charts"};
const Keys kTableKeys{"table_range", "table_type", "used_range", "col_header_dict", "row_header_dict",
                      "col_names",   "row_names",  "row_count",  "col_count",       "cell_count"};

// Adds nothing to SnapshotTest; it only gives the tests here a suite name of their own.
class Snapshot : public SnapshotTest
{
};

TEST_F(Snapshot, EmptySheet)
{
    auto handler = new_workbook();
    const Json info = handler->get_sheet_info();
    // The extra parentheses around the expected value are needed: the preprocessor would take the
    // commas inside the braces for further macro arguments.
    EXPECT_EQ(keys(info), (Keys{"sheets", "workbook", "info", "data"}));
    const std::string name = handler->current_sheet().name().toStdString();
    const Json& entry = info["sheets"][name];
    EXPECT_EQ(keys(entry), kEntryKeys);
    const Json& table = entry["sheet_table"];
    EXPECT_EQ(keys(table), kTableKeys);
    // Without any content the used range is still the single cell A1. That is why cell_count is 1
    // while row_count and col_count are 0.
    EXPECT_EQ(table["used_range"], "A1");
    EXPECT_EQ(table["table_range"], "A1");
    EXPECT_EQ(table["table_type"], "complex");
    EXPECT_EQ(table["row_count"], 0);
    EXPECT_EQ(table["col_count"], 0);
    EXPECT_EQ(table["cell_count"], 1);
    EXPECT_EQ(table["col_names"], Json::array());
    EXPECT_EQ(table["row_header_dict"], Json::object());
    // The handler does offer a selection here, but the sheet description leaves it out. Only the
    // workbook description carries one.
    EXPECT_FALSE(entry.contains("selection"));
    EXPECT_EQ(keys(info["workbook"]), (Keys{"name", "full_name", "active_sheet", "active_table_range"}));
    EXPECT_EQ(keys(info["info"]), (Keys{"os_type", "os_version", "excel_type", "excel_version"}));
    EXPECT_EQ(info["info"]["excel_type"], "Excel");
    EXPECT_EQ(info["data"], (Json{{"active_sheet_header", Json::array()}}));
}

TEST_F(Snapshot, TitleRowAboveTheHeader)
{
    auto handler = new_workbook();
    xl::Worksheet sheet = handler->current_sheet();
    merge(sheet, "A1:D1", "Quarterly report");
    // The header stands in row 3 with 17 data rows below it, so the block fills A3:D20. Row 2
    // stays empty between the title and the header.
    xl::Rows rows{{"Region", "Q1", "Q2", "Q3"}};
    for (int i = 0; i < 17; ++i)
        rows.push_back({QStringLiteral("R%1").arg(i), 1.0 * i, 2.0 * i, 3.0 * i});
    put(sheet, "A3", rows);

    const Json info = handler->get_sheet_info();
    const Json& table = info["sheets"][sheet.name().toStdString()]["sheet_table"];
    EXPECT_EQ(table["table_range"], "A3:D20");
    EXPECT_EQ(table["table_type"], "table");
    EXPECT_EQ(table["used_range"], "A1:D20");
    // The counts follow the used range A1:D20, not the table range. Its 20 rows less one give 19,
    // although A3:D20 has 18 rows, and 20 rows by 4 columns give 80 cells.
    EXPECT_EQ(table["row_count"], 19);
    EXPECT_EQ(table["col_count"], 4);
    EXPECT_EQ(table["cell_count"], 80);
    // The merged title in A1 must not appear among the column headers, whose keys are cell
    // addresses in row 3.
    EXPECT_EQ(keys(table["col_header_dict"]), (Keys{"A3", "B3", "C3", "D3"}));
    EXPECT_EQ(table["col_header_dict"]["B3"],
              (Json{{"name", "Q1"}, {"row", 3}, {"col", 2}, {"address", "B3"}}));
    EXPECT_EQ(keys(table["col_header_dict"]["B3"]), (Keys{"name", "row", "col", "address"}));
    EXPECT_EQ(info["data"]["active_sheet_header"], (Json{"Region", "Q1", "Q2", "Q3"}));
    // The sheet description names the table range, the workbook description the used range.
    EXPECT_EQ(info["workbook"]["active_table_range"], "A3:D20");
    EXPECT_EQ(handler->get_workbook_info()["workbook"]["active_table_range"], "A1:D20");
    // Asked for "range", the call answers with the bare address of the used range instead of a
    // description.
    EXPECT_EQ(handler->get_sheet_info(std::nullopt, "range"), "A1:D20");
}

// The handler drops the empty title in A1, so B1 becomes the leftmost header and the table starts
// there. Column A still counts in the used range because A2 holds a value.
TEST_F(Snapshot, EmptyLeftmostTitleMovesTheTableStart)
{
    auto handler = new_workbook();
    put(handler->current_sheet(), "A1", {{"", "x", "y"}, {"r1", 1.0, 2.0}});
    const Json info = handler->get_sheet_info();
    const Json& table = info["sheets"][handler->current_sheet().name().toStdString()]["sheet_table"];
    EXPECT_EQ(table["table_range"], "B1:C2");
    EXPECT_EQ(table["used_range"], "A1:C2");
}

TEST_F(Snapshot, CrossTableKeepsTitlesAsRead)
{
    auto handler = new_workbook();
    build_cross_table(handler->current_sheet());
    const Json info = handler->get_sheet_info();
    const Json& table = info["sheets"][handler->current_sheet().name().toStdString()]["sheet_table"];
    // The quarters in row 7 are taken as the header, not the year captions in row 6, so the table
    // starts at E7. The captions and the label columns C and D lie outside it but inside the used
    // range.
    EXPECT_EQ(table["table_range"], "E7:J14");
    EXPECT_EQ(table["used_range"], "C6:J14");
    // Q1 and Q2 occur under both years. The names stay a plain list with their repeats, neither
    // renamed nor merged.
    EXPECT_EQ(table["col_names"], (Json{"Q1", "Q2", "Q3", "Q4", "Q1", "Q2"}));
    EXPECT_EQ(table["row_names"], Json::array());
    // The used range C6:J14 has nine rows, and the count is one less.
    EXPECT_EQ(table["row_count"], 8);
}

TEST_F(Snapshot, EverySheetInOrderWithItsOwnObjects)
{
    auto handler = new_workbook();
    xl::Worksheets sheets = handler->workbook().worksheets();
    // The number of sheets in a new workbook is an Excel setting, so sheets are added after the
    // last one until there are three.
    while (sheets.count() < 3)
        sheets.add(std::nullopt, sheets.item(sheets.count()));
    const QStringList names = sheets.names();
    put(sheets.item(1), "A1", {{"a", "b"}, {1.0, 2.0}});
    put(sheets.item(3), "B2", {{"c"}, {3.0}});
    // The hidden sheet must still appear in the snapshot with its contents read.
    sheets.item(3).setVisible(xl::xlSheetHidden);
    xl::Worksheet second = sheets.item(2);
    // Making the second sheet the active one lets the key order below tell "active first" apart
    // from plain workbook order.
    second.activate();
    handler->active_sheet(second.name());

    const Json info = handler->get_workbook_info();
    EXPECT_EQ(keys(info), (Keys{"sheets", "workbook", "info", "data"}));
    // The active sheet comes first and the others follow in workbook order: second, first, third.
    EXPECT_EQ(keys(info["sheets"]),
              (Keys{names[1].toStdString(), names[0].toStdString(), names[2].toStdString()}));
    for (const auto& [name, entry] : info["sheets"].items()) {
        // Each entry's platform objects were asked on that entry's own sheet.
        EXPECT_EQ(entry["charts"]["asked_on"], name);
        // Only the active sheet's entry may have a selection. The streamed name tells which sheet
        // failed, since the loop runs the same check for all of them.
        EXPECT_EQ(entry.contains("selection"), name == names[1].toStdString()) << name;
    }
    EXPECT_EQ(
        keys(info["sheets"][names[1].toStdString()]),
        (Keys{"sheet_name", "sheet_table", "tables", "charts", "pivot_tables", "pivot_charts", "selection"}));
    EXPECT_EQ(info["sheets"][names[1].toStdString()]["selection"], (Json{{"select_type", "range"},
                                                                         {"select_name", "$B$2:$D$9"},
                                                                         {"show_name", "$B$2:$D$9"},
                                                                         {"select_parent_type", ""},
                                                                         {"select_parent_name", ""}}));
    // The hidden sheet has "c" in B2 over 3.0 in B3, which gives B2:B3. A table need not start in
    // column A or row 1.
    EXPECT_EQ(info["sheets"][names[2].toStdString()]["sheet_table"]["table_range"], "B2:B3");
    EXPECT_EQ(info["workbook"]["active_sheet"], names[1].toStdString());
    // The workbook description leaves data empty, whereas the sheet description puts
    // active_sheet_header there.
    EXPECT_EQ(info["data"], Json::object());
    // The handler's current sheet is the same before and after.
    EXPECT_TRUE(handler->current_sheet() == second);

    // With false as the second argument the selection is left out of the active sheet's entry too.
    const Json without = handler->get_workbook_info(std::nullopt, false);
    for (const auto& [name, entry] : without["sheets"].items())
        EXPECT_FALSE(entry.contains("selection")) << name;
    // A sheet passed in is described alone, even when it is hidden and not the current one.
    const Json one = handler->get_sheet_info(sheets.item(3));
    EXPECT_EQ(keys(one), (Keys{names[2].toStdString()}));
}

// A handler that returns no selection makes the whole workbook call throw; the missing value is
// not turned into an empty entry. The second call shows that the failure comes only from asking
// for the selection.
TEST_F(Snapshot, SelectionMustBeGiven)
{
    auto handler = new_workbook();
    handler->selection.reset();
    EXPECT_THROW(handler->get_workbook_info(), std::runtime_error);
    EXPECT_NO_THROW(handler->get_workbook_info(std::nullopt, false));
}

// Chart metadata is asked on the current sheet, so describing another sheet means switching to it
// for a while. The forced exception comes during that time, and the earlier sheet must be current
// again once it has left the call.
TEST_F(Snapshot, FailureLeavesTheCurrentSheetInPlace)
{
    auto handler = new_workbook();
    xl::Worksheets sheets = handler->workbook().worksheets();
    xl::Worksheet other = sheets.add(std::nullopt, sheets.item(sheets.count()));
    const xl::Worksheet current = handler->current_sheet();
    handler->fail_chart_metadata = true;
    EXPECT_THROW(handler->get_sheet_info(other), xl::ExcelError);
    EXPECT_TRUE(handler->current_sheet() == current);
}

TEST_F(Snapshot, RealSalesWorkbook)
{
    auto handler = open_copy("snapshot_EntireSummerSales.xlsx");
    const Json info = handler->get_workbook_info();
    const std::string name = info["workbook"]["active_sheet"];
    const Json& table = info["sheets"][name]["sheet_table"];
    EXPECT_EQ(table["used_range"], "A1:G2001");
    EXPECT_EQ(table["table_range"], "A1:G2001");
    // The used range has 2001 rows, one of them the header, so 2000 are counted.
    EXPECT_EQ(table["row_count"], 2000);
    EXPECT_EQ(table["col_names"],
              (Json{"Date", "Month", "Week", "Promotion", "Sales Channel", "Product", "Revenue"}));
    EXPECT_EQ(info["workbook"]["name"], "snapshot_EntireSummerSales.xlsx");
    // The whole snapshot is one JSON text.
    EXPECT_NO_THROW(json_dumps(info));
}

} // namespace
} // namespace orv::test
