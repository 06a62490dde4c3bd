// Row sampling within the token budget: whole tables, two runs of rows,
// borders, budgets of nothing, and the row size estimate.
#include "snapshot/snapshot_fixture.h"

#include "app_config/environment.h"
#include "tool/utility/python_json.h"
#include "tool/utility/token_counter.h"

namespace orv::test
{
namespace
{

class RowSampling : public SnapshotTest
{
  protected:
    void SetUp() override
    {
        SnapshotTest::SetUp();
        saved_limit = GENERAL_TOKEN_LIMIT;
        // A budget far above the rows' size: max_sending_row alone sets it.
        GENERAL_TOKEN_LIMIT = 1000000;
        handler = new_workbook();
    }
    void TearDown() override
    {
        GENERAL_TOKEN_LIMIT = saved_limit;
        SnapshotTest::TearDown();
    }
    // A header ("id", "name") over `rows` data rows (i, "row i"); returns its address.
    QString table(int rows)
    {
        xl::Rows values{{"id", "name"}};
        for (int i = 1; i <= rows; ++i)
            values.push_back({1.0 * i, QStringLiteral("row %1").arg(i)});
        put(handler->current_sheet(), "A1", values);
        return QStringLiteral("A1:B%1").arg(rows + 1);
    }
    // The ids of a dimension 0 sample ("id" for the header row).
    static std::vector<std::string> ids(const Json& sample)
    {
        std::vector<std::string> out;
        for (const auto& row : sample)
            out.push_back(py_str(row[0]));
        return out;
    }
    int saved_limit = 0;
    std::unique_ptr<SnapshotHandler> handler;
};

using Ids = std::vector<std::string>;

TEST_F(RowSampling, SingleRowGivesNothing)
{
    table(0);
    for (int dimension : {0, 1, 2})
        EXPECT_EQ(handler->get_sheet_data("A1:B1", dimension), Json::array()) << dimension;
    EXPECT_TRUE(handler->get_sheet_data(table(3), 2).is_null());
}

TEST_F(RowSampling, TableOfTheBudgetGoesWhole)
{
    const QString range = table(5);
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, false, 6)), (Ids{"1.0", "2.0", "3.0", "4.0", "5.0"}));
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, true, 6)),
              (Ids{"id", "1.0", "2.0", "3.0", "4.0", "5.0"}));
    const Json border = handler->get_sheet_data(range, 1, false, 6);
    EXPECT_EQ(json_dumps(border), json_dumps(Json::parse(R"([[1.0, "row 1"], [5.0, "row 5"],
        ["id", 1.0, 2.0, 3.0, 4.0, 5.0], ["name", "row 1", "row 2", "row 3", "row 4", "row 5"]])")));
}

TEST_F(RowSampling, LongerTableSendsItsTwoEnds)
{
    const QString range = table(10);
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, false, 4)), (Ids{"1.0", "2.0", "9.0", "10.0"}));
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, true, 4)), (Ids{"id", "1.0", "2.0", "9.0", "10.0"}));
    // An odd budget is sent whole: one more row at the top.
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, false, 5)), (Ids{"1.0", "2.0", "3.0", "9.0", "10.0"}));
    const Json border = handler->get_sheet_data(range, 1, false, 4);
    EXPECT_EQ(json_dumps(border), json_dumps(Json::parse(R"([[1.0, "row 1"], [10.0, "row 10"],
        [1.0, 2.0, 9.0, 10.0], ["row 1", "row 2", "row 9", "row 10"]])")));
    const Json with_header = handler->get_sheet_data(range, 1, true, 4);
    EXPECT_EQ(json_dumps(with_header[0]), R"(["id", "name"])");
    EXPECT_EQ(json_dumps(with_header[2]), R"(["id", 1.0, 9.0, 10.0])");
}

TEST_F(RowSampling, WholeSheetWithAnOddNumberOfRowsKeepsTheMiddleRow)
{
    // A whole-sheet request asks for as many rows as the table has.
    for (int rows : {5, 7}) {
        const QString range = table(rows);
        Ids expected;
        for (int i = 1; i <= rows; ++i)
            expected.push_back(std::to_string(i) + ".0");
        EXPECT_EQ(ids(handler->get_sheet_data(range, 0, false, rows)), expected) << rows;
    }
}

TEST_F(RowSampling, RowLargerThanTheLimitLeavesOnlyTheEdges)
{
    const QString range = table(10);
    GENERAL_TOKEN_LIMIT = 1;
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, true)), (Ids{"id"}));
    EXPECT_EQ(handler->get_sheet_data(range, 0, false), Json::array());
    EXPECT_EQ(json_dumps(handler->get_sheet_data(range, 1, false)),
              R"([[1.0, "row 1"], [10.0, "row 10"], [], []])");
}

TEST_F(RowSampling, TokenLimitCutsTheRequestedRows)
{
    const QString range = table(20);
    const int row_tokens = std::get<2>(handler->get_estimated_row_size(range));
    ASSERT_GT(row_tokens, 0);
    GENERAL_TOKEN_LIMIT = 4 * row_tokens + row_tokens / 2;
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, false, 50)), (Ids{"1.0", "2.0", "19.0", "20.0"}));
    // A smaller request is the budget however small the rows are.
    GENERAL_TOKEN_LIMIT = 1000000;
    EXPECT_EQ(handler->get_sheet_data(range, 0, false, 10).size(), 10u);
}

TEST_F(RowSampling, OneColumnRangeGivesSingleValues)
{
    table(10);
    EXPECT_EQ(json_dumps(handler->get_sheet_data("A1:A11", 0, true, 4)), "[\"id\", 1.0, 2.0, 9.0, 10.0]");
    EXPECT_EQ(std::get<0>(handler->get_estimated_row_size("A1:A11")), 1);
}

TEST_F(RowSampling, EstimateMeasuresFiveRowsAtEachEnd)
{
    // Row i holds i*i characters: overlapping ends count shared rows twice.
    xl::Rows values{{"h"}};
    for (int i = 1; i <= 10; ++i)
        values.push_back({QString(i * i, QLatin1Char('a'))});
    put(handler->current_sheet(), "A1", values);
    EXPECT_EQ(std::get<1>(handler->get_estimated_row_size("A1:A7")), (55 + 90) / 10);
    EXPECT_EQ(std::get<1>(handler->get_estimated_row_size("A1:A11")), (55 + 330) / 10);
    EXPECT_EQ(std::get<1>(handler->get_estimated_row_size("A2:A3", false)), (1 + 4) / 2);
    EXPECT_EQ(handler->get_estimated_row_size("A1"), (std::tuple<int, int, int>{0, 1, 1}));
    // Empty cells are left out of the text, dates measured in their text form.
    put(handler->current_sheet(), "C1",
        {{"h", "h"}, {QVariant(), QDateTime(QDate(2024, 1, 5), QTime(0, 0))}});
    EXPECT_EQ(handler->get_estimated_row_size("C1:D2"),
              (std::tuple<int, int, int>{2, 19, static_cast<int>(get_token_count("2024-01-05 00:00:00"))}));
}

TEST_F(RowSampling, FailedEstimateIsNoMeasure)
{
    EXPECT_EQ(handler->get_estimated_row_size("not a range"), (std::tuple<int, int, int>{0, 0, 0}));
}

// Runs in a process of its own (see CMakeLists.txt): the estimate can only
// fail for want of the token encoding before the encoding was ever loaded.
class EstimateFailure : public RowSampling
{
};

TEST_F(EstimateFailure, NoRowsWithoutAMeasure)
{
    const QString range = table(10);
    const QString resources = SYS_RESOURCES_PATH;
    SYS_RESOURCES_PATH = dir.path();
    bool loaded = true;
    try {
        get_token_count(QStringLiteral("x"));
    } catch (const std::exception&) {
        loaded = false;
    }
    if (loaded) {
        SYS_RESOURCES_PATH = resources;
        GTEST_SKIP() << "the token encoding was loaded earlier in this process";
    }
    EXPECT_EQ(handler->get_estimated_row_size(range), (std::tuple<int, int, int>{0, 0, 0}));
    // Neither a division by zero nor the whole table: only the edges go out.
    EXPECT_EQ(handler->get_sheet_data(range, 0, false, 10), Json::array());
    EXPECT_EQ(ids(handler->get_sheet_data(range, 0, true)), (Ids{"id"}));
    EXPECT_EQ(json_dumps(handler->get_sheet_data(range, 1, false)),
              R"([[1.0, "row 1"], [10.0, "row 10"], [], []])");
    SYS_RESOURCES_PATH = resources;
}

} // namespace
} // namespace orv::test
