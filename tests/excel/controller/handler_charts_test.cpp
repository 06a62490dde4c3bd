/*
 * Drives the handler's chart operations against a real sheet filled with a small table. Charts are
 * made directly or through JSON commands, then checked by reading position, type and style back
 * from the engine. Export and picture tests look at the files left in the test's own folder.
 */
#include "excel/controller/handler_fixture.h"

#include "platform/excel/excel_error.h"

#include <QFile>
#include <QImage>

namespace
{

using orv::test::HandlerDouble;
using orv::test::HandlerTest;

// The handler sits in an optional so that it is built in SetUp(), after the base class has done
// its own set-up, and not together with the fixture object.
class Charts : public HandlerTest
{
  protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        handler.emplace();
        // A used range of B2:E10.
        xl::Rows rows{
            {QStringLiteral("Region"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3")}};
        // Eight data rows below the header fill rows 3 to 10; the label and three numbers fill
        // columns B to E.
        for (int i = 0; i < 8; ++i)
            rows.push_back({QStringLiteral("R%1").arg(i), 10.0 + i, 20.0 + i, 30.0 + i});
        handler->current_sheet().range(QStringLiteral("B2")).setValues(rows);
    }
    std::optional<HandlerDouble> handler;
};

TEST_F(Charts, PieChartBesideTheData)
{
    auto chart = handler->insert_pie_chart();
    // F2 is the first cell to the right of the used range, level with its top row. Positions are
    // compared within half a point because the engine may round them.
    const auto f2 = handler->current_sheet().range(QStringLiteral("F2"));
    EXPECT_NEAR(chart.left(), f2.left(), 0.5);
    EXPECT_NEAR(chart.top(), f2.top(), 0.5);
    EXPECT_NEAR(chart.width(), 400, 0.5);
    EXPECT_NEAR(chart.height(), 300, 0.5);
    EXPECT_EQ(chart.chart().chartType(), xl::xlPie);
}

TEST_F(Charts, ProcessOperationRunsTheFirstChartCommand)
{
    // Commands are tried in order and the first chart command wins: "delete" is passed over, the
    // bar chart is made, and the pie chart after it never runs. The count of one proves that.
    const auto result = handler->process_operation(
        orv::Json::parse(R"([{"delete": []}, {"Insert Bar Chart": {"x": 1}}, {"Insert Pie Chart": []}])"));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->kind, QStringLiteral("chart"));
    EXPECT_EQ(result->chart->chart().chartType(), xl::xlBarClustered);
    EXPECT_EQ(handler->current_sheet().chartObjects().count(), 1);

    // An empty list and a list without a usable command both give no result and do not throw.
    EXPECT_FALSE(handler->process_operation(orv::Json::array()).has_value());
    EXPECT_FALSE(
        handler->process_operation(orv::Json::parse(R"([{"Unknown": 1}, {"delete": 2}])")).has_value());
    // A pivot command returns its arguments under "pivot" in the result.
    const auto pivot = handler->process_operation(orv::Json::parse(R"([{"Insert Pivot Table": ["s"]}])"));
    EXPECT_EQ(pivot->kind, QStringLiteral("pivot_table"));
    EXPECT_EQ(pivot->pivot_table["pivot"], orv::Json::parse(R"(["s"])"));
}

TEST_F(Charts, ExportChartByKind)
{
    const QString png = path(QStringLiteral("c.png"));
    // The first argument selects the chart: std::monostate names none, a string gives its name,
    // and a chart object is used directly.
    handler->export_chart(std::monostate(), png);
    EXPECT_FALSE(QFile::exists(png)); // no chart yet: nothing happens
    auto chart = handler->insert_chart();
    handler->export_chart(chart.name(), png);
    EXPECT_FALSE(QImage(png).isNull());
    const QString pdf = path(QStringLiteral("c.pdf"));
    handler->export_chart(chart, pdf, QStringLiteral("pdf"));
    EXPECT_TRUE(QFile::exists(pdf));
    const QString other = path(QStringLiteral("c.gif"));
    // An unsupported kind writes no file and raises no error, unlike an unknown chart name, which
    // throws.
    handler->export_chart(std::monostate(), other, QStringLiteral("gif"));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_THROW(handler->export_chart(QStringLiteral("Missing"), png), xl::ExcelError);
}

TEST_F(Charts, CopyChartPicturesTheCellsUnderIt)
{
    EXPECT_THROW(handler->copy_chart(), xl::ExcelError);
    auto chart = handler->insert_pie_chart();
    const QString file = path(QStringLiteral("cells.png"));
    const auto span = handler->copy_chart(chart, file);
    // The chart's corner lies exactly on the border of E1 and F2: the walks
    // stop at row 1 and column E, and the picture starts one column later.
    EXPECT_EQ(span.first, (orv::CellPosition{1, 6}));
    // Only lower bounds are checked, since the last row and column depend on the engine's cell
    // sizes.
    EXPECT_GE(span.second.first, 2);
    EXPECT_GE(span.second.second, 7);
    EXPECT_FALSE(QImage(file).isNull());
}

TEST_F(Charts, CellTestRaisesTheChartStyle)
{
    auto chart = handler->insert_pie_chart();
    // The style is read first because cell_test() changes it in place, by exactly one.
    const int style = chart.chart().chartStyle();
    handler->cell_test();
    EXPECT_EQ(chart.chart().chartStyle(), style + 1);
}

} // namespace
