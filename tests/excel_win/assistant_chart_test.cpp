/*
 * Drives the Excel handler's chart and shape calls against a real workbook and reads the outcome
 * back through the xl wrappers. The fixture opens a workbook per test and keeps the sheet that was
 * active then, so what the handler draws is looked up on that same sheet. Requests go in as JSON
 * objects, and the tests cover defaults, replacement, bad input, style stepping and the round trip
 * of shape placements.
 */
#include "excel_win/win_fixture.h"

#include "platform/excel/chart_format.h"
#include "platform/excel/shapes.h"

namespace orv::test
{
namespace
{

class AssistantChartTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        h = handler(QStringLiteral("win_WeeklySales.xlsx"));
        ws = h->active_sheet();
    }
    std::unique_ptr<ExcelWinHandler> h;
    // Optional because the sheet can only be had from the handler. Declared after h, so it is
    // destroyed before it.
    std::optional<xl::Worksheet> ws;
};

TEST_F(AssistantChartTest, DefaultsFromASourceAlone)
{
    h->add_chart(Json{{"source", "A1:B9"}});
    const xl::ChartObject chart = ws->chartObjects().item(ExcelHandler::VESK_BEAUTIFY_CHART_NAME);
    EXPECT_NEAR(chart.width(), 600, 0.1);
    EXPECT_NEAR(chart.height(), 400, 0.1);
    EXPECT_NEAR(chart.left(), ws->range(QStringLiteral("F1")).left(), 0.1);
    EXPECT_NEAR(chart.top(), ws->range(QStringLiteral("F1")).top(), 0.1);
    EXPECT_EQ(chart.chart().chartType(), 51);
    EXPECT_EQ(chart.chart().chartStyle(), 2);
    const auto title = xl::chartTitle(chart.chart());
    EXPECT_EQ(title->text(), QString());
    EXPECT_DOUBLE_EQ(title->font().size(), 12);
    EXPECT_EQ(title->font().name(), QStringLiteral("微软雅黑"));
    // Excel packs a colour as red + 256 * green + 65536 * blue, so this is red 0, green 112, blue
    // 192.
    EXPECT_EQ(title->font().color(), 0 + 256 * 112 + 65536 * 192);
    EXPECT_TRUE(log().contains(QStringLiteral("图表添加成功: ")));
}

TEST_F(AssistantChartTest, ASecondCallReplacesTheChartAndOtherSheetsFeedIt)
{
    // Width comes as text and height as a fraction: "300" is read as 300, and 200.7 is cut to 200.
    h->add_chart(Json{{"source", "A1:B9"},
                      {"type", "xlPie"},
                      {"title", "Share"},
                      {"width", "300"},
                      {"height", 200.7},
                      {"address", "H3"},
                      {"style", 7},
                      {"font-size", 14},
                      {"font-family", "Arial"},
                      {"color", "#FF0000"}});
    ASSERT_EQ(ws->chartObjects().count(), 1);
    xl::ChartObject chart = ws->chartObjects().item(1);
    EXPECT_EQ(chart.chart().chartType(), 5);
    EXPECT_NEAR(chart.width(), 300, 0.1);
    EXPECT_NEAR(chart.height(), 200, 0.1);
    EXPECT_EQ(xl::chartTitle(chart.chart())->text(), QStringLiteral("Share"));
    EXPECT_EQ(xl::chartTitle(chart.chart())->font().color(), 255);

    xl::Worksheet other = h->add_sheet(QStringLiteral("Data"));
    other.range(QStringLiteral("A1:B3"))
        .setValues({{QStringLiteral("k"), QStringLiteral("v")},
                    {QStringLiteral("a"), 1.0},
                    {QStringLiteral("b"), 2.0}});
    // The part before "!" names the sheet to read. One label column and one value column give one
    // series, and the unknown type is logged and falls back to 51.
    h->add_chart(Json{{"source", "Data!A1:B3"}, {"type", "xlTreemap"}});
    ASSERT_EQ(ws->chartObjects().count(), 1); // still on the active sheet, the first one gone
    EXPECT_EQ(ws->chartObjects().item(1).chart().chartType(), 51);
    EXPECT_EQ(xl::seriesCount(ws->chartObjects().item(1).chart()), 1);
    EXPECT_TRUE(log().contains(QStringLiteral("Invalid chart type: xlTreemap")));

    EXPECT_ANY_THROW(h->add_chart(Json{{"title", "no source"}}));
    EXPECT_EQ(ws->chartObjects().count(), 0); // the old chart went first
    EXPECT_ANY_THROW(h->add_chart(Json{{"source", "a!b!A1"}}));
    EXPECT_ANY_THROW(h->add_chart(Json{{"source", "A1:B9"}, {"width", "wide"}}));
}

TEST_F(AssistantChartTest, ChartStylesStepAndWrap)
{
    xl::ChartObject one = ws->chartObjects().add(300, 10, 200, 100);
    xl::ChartObject two = ws->chartObjects().add(300, 200, 200, 100);
    one.chart().setChartStyle(47);
    two.chart().setChartStyle(48);
    // An empty request moves each style on by one: 47 becomes 48, and 48, the last one, wraps to
    // 1.
    h->set_chart(Json::object());
    EXPECT_EQ(one.chart().chartStyle(), 48);
    EXPECT_EQ(two.chart().chartStyle(), 1);
}

TEST_F(AssistantChartTest, ShapePlacementsFreezeAndRestore)
{
    // A sheet without shapes freezes to an empty object, and restoring from an empty object then
    // succeeds.
    EXPECT_EQ(h->freeze_shapes_placement(true), Json::object());
    EXPECT_EQ(h->freeze_shapes_placement(false, Json::object()), Json(true));
    auto shapes = xl::shapes(*ws);
    xl::Shape rect = shapes.addShape(xl::msoShapeRectangle, 300, 40, 80, 40);
    rect.setPlacement(xl::xlMoveAndSize);
    xl::Shape box = shapes.addTextbox(400, 40, 80, 40);
    box.setPlacement(xl::xlMove);
    // The result maps shape names to the placement held before freezing, 1 for xlMoveAndSize and 2
    // for xlMove. It is the record the restoring call needs.
    const Json frozen = h->freeze_shapes_placement(true);
    EXPECT_EQ(frozen[rect.name().toStdString()], 1);
    EXPECT_EQ(frozen[box.name().toStdString()], 2);
    EXPECT_EQ(rect.placement(), xl::xlFreeFloating);
    EXPECT_EQ(box.placement(), xl::xlFreeFloating);
    EXPECT_NEAR(rect.left(), 300, 0.1); // placement changes do not move a shape
    h->freeze_shapes_placement(false, frozen);
    EXPECT_EQ(rect.placement(), xl::xlMoveAndSize);
    EXPECT_EQ(box.placement(), xl::xlMove);
    // Now that the sheet has shapes, the empty object accepted above is refused.
    EXPECT_ANY_THROW(h->freeze_shapes_placement(false, Json::object()));
}

} // namespace
} // namespace orv::test
