// The data check of a live table end to end on the engine: one findings
// table naming each fault, and a finding's position selecting its cell.
#include "support/engine_environment.h"

#include "controller/excel_win/excel_win_handler.h"
#include "platform/excel/range_format.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

// Runs check_cells_by_pandas on a small sheet in a live engine and checks that each planted fault
// comes back at its address. SetUp fills the sheet anew for each test; a test may then edit cells
// or a copy of these rules before it runs the check. The check returns a pair: table, whose rows
// hold a category, a type text and one position or a list of them, and findings, an object keyed
// by kind of result. The helpers positions() and holds() search the table, so the order of its
// rows does not matter.
const Json kRuleSet = Json::parse(R"({
  "Unique Column": {"A": "ID"},
  "Digital Column": {"C": {"type": "int", "name": "Qty", "negative": false},
                     "D": {"type": "decimal", "name": "Price"}},
  "Datetime Column": {"F": {"type": "date", "name": "Date"}},
  "Special Column": {},
  "Date Range Column": {},
  "Time Range Column": {},
  "Digital Range Column": {"C2": {"type": "int", "min": 0, "max": 100}},
  "Amount Matching": {"E": {"formula_placeholder": "=VAR*VAR", "columns_letter": ["C", "D"],
                            "formula_column": "Amount"}}
})");

class DataCheckTest : public EngineTest
{
  protected:
    void SetUp() override
    {
        // The base class goes first, so that whatever it prepares is in place before the handler
        // is built.
        EngineTest::SetUp();
        handler = std::make_unique<ExcelWinHandler>(QString(), false);
        // Later code dereferences sheet without asking, so an active sheet must exist at this
        // point.
        sheet = handler->active_sheet();
        const QVariant none;
        // Gives midnight of a day in March 2024; day(5) is 2024-03-05.
        auto day = [](int d) { return QVariant(QDateTime(QDate(2024, 3, d), QTime(0, 0))); };
        const QString ok = QStringLiteral("ok");
        // Row 4 misses its name, row 5's amount adds where its neighbours
        // multiply, row 6 divides by zero, row 7 repeats row 2, row 8 is
        // blank, row 9's quantity is out of range, row 10's is a text and
        // row 11's date carries a number format.
        sheet->range(QStringLiteral("A1:G11"))
            .setValues({{"ID", "Name", "Qty", "Price", "Amount", "Date", "Status"},
                        {1.0, "Apple", 4.0, 12.5, "=C2*D2", day(5), ok},
                        {2.0, "Pear", 3.0, 19.99, "=C3*D3", day(6), ok},
                        {3.0, none, 2.0, 5.0, "=C4*D4", day(7), ok},
                        {4.0, "Plum", 2.0, 10.0, "=C5+D5", day(8), ok},
                        {5.0, "Fig", 1.0, 2.0, "=1/0", day(9), ok},
                        {1.0, "Apple", 4.0, 12.5, "=C7*D7", day(5), ok},
                        {none, none, none, none, none, none, none},
                        {7.0, "Kiwi", 500.0, 1.0, "=C9*D9", day(10), ok},
                        {8.0, "Lime", "twelve", 1.0, "=C10*D10", day(11), ok},
                        {9.0, "Date", 1.0, 1.0, "=C11*D11", day(12), ok}});
        // The order matters: the whole column gets the date format first, then F11 alone is
        // overridden. Swapped, this line would wipe out the planted format fault.
        xl::setNumberFormat(sheet->range(QStringLiteral("F2:F11")), QStringLiteral("yyyy-mm-dd"));
        xl::setNumberFormat(sheet->range(QStringLiteral("F11")), QStringLiteral("0.00"));
        // A note under the table is no part of it.
        sheet->range(QStringLiteral("A13")).setValue(QStringLiteral("Prices in CNY"));
    }

    // The position lists of the rows whose category and type texts are given.
    Json positions(const Json& table, const std::string& category, const std::string& typePrefix) const
    {
        Json found = Json::array();
        for (const Json& row : table) {
            // rfind with position 0 tests only the start of the text, and an empty prefix accepts
            // every type. Rows whose type is not a string are passed over.
            if (row[0] == category && row[1].is_string() &&
                row[1].get<std::string>().rfind(typePrefix, 0) == 0) {
                // A position may be a list or a single value; both end up in one flat list.
                if (row[2].is_array())
                    for (const Json& p : row[2])
                        found.push_back(p);
                else
                    found.push_back(row[2]);
            }
        }
        return found;
    }

    static bool holds(const Json& list, const char* address)
    {
        // Compares whole strings, so looking for "C1" does not match "C10".
        return std::find(list.begin(), list.end(), Json(address)) != list.end();
    }

    // Declared before sheet, so that sheet is released first: members are destroyed in reverse
    // order.
    std::unique_ptr<ExcelWinHandler> handler;
    std::optional<xl::Worksheet> sheet;
};

TEST_F(DataCheckTest, OneFindingsTableNamesEveryFault)
{
    const auto [table, findings] =
        handler->check_cells_by_pandas(sheet->range(QStringLiteral("A1:G11")), kRuleSet);
    ASSERT_TRUE(table.is_array());

    // Where holds() is used, other addresses may be listed too; where the list is compared as a
    // whole, the named address must be the only one.
    EXPECT_TRUE(holds(positions(table, "missing_cells", ""), "B4")) << table.dump();
    EXPECT_EQ(positions(table, "error_cells", "#DIV/0!"), Json::array({"E6"})) << table.dump();
    // E10 multiplies the text "twelve" by 1, so the fault in C10 shows up here as an error value
    // as well.
    EXPECT_TRUE(holds(positions(table, "error_cells", "#VALUE!"), "E10")) << table.dump();
    // The type names the first row and the positions name its repeats. The two amount formulas are
    // written differently, but both give 4 * 12.5 = 50.
    EXPECT_EQ(positions(table, "duplicated_rows", "r2"), Json::array({"r7"})) << table.dump();
    EXPECT_EQ(positions(table, "blank_rows_cols", "blank_row"), Json::array({"r8"})) << table.dump();
    // 500 is above the maximum of 100. The rule is keyed by C2, yet it reaches down the column to
    // C9.
    EXPECT_TRUE(holds(positions(table, "data_range_cols", ""), "C9")) << table.dump();
    // The type text starts with the column's number, so column C is "c3:".
    EXPECT_TRUE(holds(positions(table, "data_valid_cols", "c3:"), "C10")) << table.dump();
    EXPECT_TRUE(holds(positions(table, "format_valid_cols", ""), "F11")) << table.dump();
    // E5 adds 2 + 10 = 12 where the rule's product of C and D would be 20. E6 and E10, which hold
    // error values, must not be listed here.
    EXPECT_EQ(positions(table, "matching_cells", "c5:"), Json::array({"E5"})) << table.dump();
    // Nothing below the table, and no rule was skipped.
    EXPECT_EQ(table.dump().find("13\""), std::string::npos) << table.dump();
    // The key is absent altogether when no rule was skipped.
    EXPECT_FALSE(findings.contains("skipped_rules")) << findings.dump();
}

TEST_F(DataCheckTest, ReadsTheLiveSheetAndSelectsAFinding)
{
    // Never saved, then edited: the check sees the sheet as it stands.
    sheet->range(QStringLiteral("D3")).setValue(QStringLiteral("n/a"));
    const auto [table, findings] =
        handler->check_cells_by_pandas(sheet->range(QStringLiteral("A1:G11")), kRuleSet);
    // Column D is the fourth, hence "c4:", and its rule asks for a decimal.
    EXPECT_TRUE(holds(positions(table, "data_valid_cols", "c4:"), "D3")) << table.dump();

    handler->select_range(QStringLiteral("E5"));
    const auto selection = handler->get_sheet_selection();
    // Stops the test before an empty selection is dereferenced.
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->select_name, QStringLiteral("$E$5"));
}

TEST_F(DataCheckTest, BadRulesAreReportedAndTheRestStillRuns)
{
    Json rules = kRuleSet;
    rules.erase("Amount Matching");
    // An unclosed group and bracket, so the pattern cannot be compiled.
    rules["Special Column"]["B"] = {{"type", "special"}, {"regex", "(["}};
    // Braced pairs that start with a string become objects, so this reads {"C12": {"range": "not a
    // range"}}.
    rules["Sum Row/Column"] = {{"C12", {{"range", "not a range"}}}};
    const auto [table, findings] =
        handler->check_cells_by_pandas(sheet->range(QStringLiteral("A1:G11")), rules);
    ASSERT_TRUE(findings.contains("skipped_rules"));
    // One entry for the pattern and one for the range.
    EXPECT_EQ(findings["skipped_rules"].size(), 2u) << findings["skipped_rules"].dump();
    EXPECT_TRUE(holds(positions(table, "data_range_cols", ""), "C9"));
}

TEST_F(DataCheckTest, TotalsCompareWithinTolerance)
{
    // Column J lies outside the checked range A1:G11; the sum rules name their cells themselves.
    sheet->range(QStringLiteral("J1:J4")).setValues({{0.1}, {0.2}, {0.3}, {0.4}});
    Json rules = kRuleSet;
    rules["Sum Row/Column"] = {{"J3", {{"range", "J1:J2"}}}, {"J4", {{"range", "J1:J2"}}}};
    const auto [table, findings] =
        handler->check_cells_by_pandas(sheet->range(QStringLiteral("A1:G11")), rules);
    // In doubles 0.1 + 0.2 is 0.30000000000000004, not the 0.3 in J3, so an exact comparison would
    // report this cell.
    EXPECT_FALSE(findings["sum_cells"].contains("J3"));
    ASSERT_TRUE(findings["sum_cells"].contains("J4"));
    // sum_value is the computed sum, not the 0.4 that stands in J4.
    EXPECT_DOUBLE_EQ(findings["sum_cells"]["J4"]["sum_value"].get<double>(), 0.3);
}

} // namespace
} // namespace orv::test
