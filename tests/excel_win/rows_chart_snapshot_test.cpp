#include "excel_win/win_fixture.h"

namespace orv::test
{
namespace
{

// rows_line_chart: months Jan..Dec in B1:M1, regions North..West in A2:A5, and the
// line chart "Regions" drawing one line per row.
class RowsChartTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        h = handler(QStringLiteral("rows_line_chart.xlsx"));
    }
    std::unique_ptr<ExcelWinHandler> h;
};

TEST_F(RowsChartTest, TheSnapshotDescribesEachRowAsASeries)
{
    const Json charts = h->get_chart_metadata();
    ASSERT_EQ(charts.size(), 1u) << charts.dump();
    const Json& chart = charts.begin().value();
    EXPECT_EQ(chart["chart_title"], "Regions");
    const Json& series = chart["series_info"];
    ASSERT_EQ(series.size(), 4u) << chart.dump();
    const std::vector<std::string> names = {"North", "South", "East", "West"};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(series[i]["series_number"], i + 1);
        EXPECT_EQ(series[i]["series_name"], names[i]);
        const Json& values = series[i]["series_values"];
        ASSERT_EQ(values.size(), 12u) << series[i].dump();
        EXPECT_EQ(values[0], 100.0 * (i + 1));
        EXPECT_EQ(values[11], 100.0 * (i + 1) + 11);
        const std::string row = std::to_string(i + 2);
        EXPECT_EQ(series[i]["series_formula"],
                  "=SERIES(Sales!$A$" + row + ",Sales!$B$1:$M$1,Sales!$B$" + row + ":$M$" + row + "," +
                      std::to_string(i + 1) + ")");
    }
    const Json& months = series[0]["series_x_values"];
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0], "Jan");
    EXPECT_EQ(months[11], "Dec");
}

TEST_F(RowsChartTest, AWholeWorkbookSnapshotRuns)
{
    const Json info = h->get_workbook_info();
    EXPECT_NE(info.dump().find("Regions"), std::string::npos) << info.dump();
}

} // namespace
} // namespace orv::test
