#include "excel_win/win_fixture.h"

#include <string>
#include <vector>

namespace orv::test
{
namespace
{

// Line charts plotted by rows, read as their series: one per row of the block,
// names from its first column, categories from its first row.
struct RowsChart {
    const char* workbook;
    const char* sheet;
    const char* title;
    std::vector<std::string> names;
    std::vector<std::vector<double>> values; // first and last value of each series
    std::vector<std::string> formulas;
    size_t points;
};

std::ostream& operator<<(std::ostream& out, const RowsChart& c)
{
    return out << c.workbook;
}

// rows_line_chart: months Jan..Dec in B1:M1, regions North..West in A2:A5, one line
// per region (more points than series). roundtrip_features, sheet "Chart": Q1..Q3
// in B1:D1, East and West in A2:A3. Both were written by another program, whose
// name references have no dollar signs: the formulas give them as the chart holds them.
const RowsChart kCharts[] = {
    {"rows_line_chart.xlsx",
     "Sales",
     "Regions",
     {"North", "South", "East", "West"},
     {{100, 111}, {200, 211}, {300, 311}, {400, 411}},
     {"=SERIES(Sales!A2,Sales!$B$1:$M$1,Sales!$B$2:$M$2,1)",
      "=SERIES(Sales!A3,Sales!$B$1:$M$1,Sales!$B$3:$M$3,2)",
      "=SERIES(Sales!A4,Sales!$B$1:$M$1,Sales!$B$4:$M$4,3)",
      "=SERIES(Sales!A5,Sales!$B$1:$M$1,Sales!$B$5:$M$5,4)"},
     12},
    {"roundtrip_features.xlsx",
     "Chart",
     "By rows",
     {"East", "West"},
     {{10, 30}, {15, 35}},
     {"=SERIES(Chart!A2,Chart!$B$1:$D$1,Chart!$B$2:$D$2,1)",
      "=SERIES(Chart!A3,Chart!$B$1:$D$1,Chart!$B$3:$D$3,2)"},
     3},
};

class RowsChartTest : public WinHandlerTest, public ::testing::WithParamInterface<RowsChart>
{
};

TEST_P(RowsChartTest, TheSnapshotDescribesEachRowAsASeries)
{
    const RowsChart& c = GetParam();
    auto h = handler(QString::fromLatin1(c.workbook));
    h->active_sheet(QString::fromLatin1(c.sheet));
    const Json charts = h->get_chart_metadata();
    ASSERT_EQ(charts.size(), 1u) << charts.dump();
    const Json& chart = charts.begin().value();
    EXPECT_EQ(chart["chart_title"], c.title);
    const Json& series = chart["series_info"];
    ASSERT_EQ(series.size(), c.names.size()) << chart.dump();
    for (size_t i = 0; i < c.names.size(); ++i) {
        SCOPED_TRACE(c.names[i]);
        EXPECT_EQ(series[i]["series_number"], i + 1);
        EXPECT_EQ(series[i]["series_name"], c.names[i]);
        const Json& values = series[i]["series_values"];
        ASSERT_EQ(values.size(), c.points) << series[i].dump();
        EXPECT_EQ(values.front(), c.values[i][0]);
        EXPECT_EQ(values.back(), c.values[i][1]);
        EXPECT_EQ(series[i]["series_formula"], c.formulas[i]);
        EXPECT_EQ(series[i]["series_x_values"].size(), c.points) << series[i].dump();
    }
}

TEST_P(RowsChartTest, AWholeWorkbookSnapshotRuns)
{
    auto h = handler(QString::fromLatin1(GetParam().workbook));
    const Json info = h->get_workbook_info();
    EXPECT_NE(info.dump().find(GetParam().title), std::string::npos) << info.dump();
    EXPECT_NE(info.dump().find(GetParam().names.back()), std::string::npos) << info.dump();
}

INSTANTIATE_TEST_SUITE_P(Workbooks, RowsChartTest, ::testing::ValuesIn(kCharts),
                         [](const ::testing::TestParamInfo<RowsChart>& info) {
                             return std::string(info.param.sheet);
                         });

class RowsChartCategories : public WinHandlerTest
{
};

TEST_F(RowsChartCategories, AreReadAsTheyAreWritten)
{
    auto h = handler(QStringLiteral("rows_line_chart.xlsx"));
    const Json charts = h->get_chart_metadata();
    ASSERT_EQ(charts.size(), 1u);
    const Json& months = charts.begin().value()["series_info"][0]["series_x_values"];
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0], "Jan");
    EXPECT_EQ(months[11], "Dec");
}

} // namespace
} // namespace orv::test
