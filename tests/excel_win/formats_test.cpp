/*
 * Sends JSON formats and borders through the handler to a real sheet and reads the outcome back
 * through the xl wrappers. A range's formats are a list of maps applied in order, so a later map
 * can override or clear an earlier one. Unknown keys are logged and passed over, while malformed
 * values throw and leave earlier changes in place. The border tests draw on one block, B3:D6, and
 * also look at the cells around it.
 */
#include "excel_win/win_fixture.h"

#include "platform/excel/chart_format.h"
#include "platform/excel/range_format.h"

namespace orv::test
{
namespace
{

class FormatsTest : public WinHandlerTest
{
  protected:
    // The base set-up runs before a handler is asked for, and the sheet comes from that handler,
    // so the order matters.
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        h = handler(QStringLiteral("win_WeeklySales.xlsx"));
        ws = h->active_sheet();
    }
    xl::Range range(const char* address) const { return ws->range(QString::fromUtf8(address)); }
    std::unique_ptr<ExcelWinHandler> h;
    // Optional because there is no sheet until SetUp has run; range() may be used only after that.
    // Declared after the handler, it is destroyed before it.
    std::optional<xl::Worksheet> ws;
};

TEST_F(FormatsTest, PortableKeysAreWrittenInOrder)
{
    range("A1:C1").setMergeCells(false);
    h->set_range_format(Json::parse(R"({
        "A1:C1": [{"bold": true, "italic": false, "font-size": 14, "font-family": "Arial", "color": "1F4E78",
                   "background-color": "#DDEBF7"}, {"bold": false}],
        "B2:B11": [{"number_format": "#,##0.00"}],
        "E1:F1": [{"merge": "yes"}],
        "A13": [{"background-color": "#FF0000"}, {"background-color": null}]
    })"),
                        false);
    const xl::Font font(range("A1:C1"));
    EXPECT_FALSE(font.bold());  // the later map wins
    EXPECT_TRUE(font.italic()); // italic's presence turns it on, whatever its value
    EXPECT_DOUBLE_EQ(font.size(), 14);
    EXPECT_EQ(font.name(), QStringLiteral("Arial"));
    // Colours read back with red in the lowest byte, so 1F4E78 becomes 0x784E1F. The leading # is
    // optional, as the two colours in this entry show.
    EXPECT_EQ(font.color(), 0x784E1F);
    EXPECT_EQ(xl::Interior(range("A1:C1")).color(), 0xF7EBDD);
    EXPECT_EQ(xl::numberFormat(range("B5")), QStringLiteral("#,##0.00"));
    EXPECT_TRUE(range("E1:F1").mergeCells());
    // The null in the second map removes the red fill that the first map set.
    EXPECT_FALSE(xl::Interior(range("A13")).hasFill());
}

TEST_F(FormatsTest, UnknownKeysAreLoggedAndAlignmentIsTheWindowsPass)
{
    // Taken before formatting, since "left" must leave the vertical alignment at whatever the
    // workbook had.
    const int verticalB1 = xl::verticalAlignment(range("B1"));
    h->set_range_format(Json::parse(R"({
        "A1": [{"text-align": "center"}], "B1": [{"text-align": "left"}], "C1": [{"text-align": "bottom"}],
        "A2": [{"text-align": "justify"}], "A3": [{"shine": 1}]
    })"),
                        false);
    // The one key serves both axes: "center" sets both, "left" only the horizontal and "bottom"
    // only the vertical, so C1 stays General across.
    EXPECT_EQ(xl::horizontalAlignment(range("A1")), xl::xlHAlignCenter);
    EXPECT_EQ(xl::verticalAlignment(range("A1")), xl::xlVAlignCenter);
    EXPECT_EQ(xl::horizontalAlignment(range("B1")), xl::xlHAlignLeft);
    EXPECT_EQ(xl::verticalAlignment(range("B1")), verticalB1);
    EXPECT_EQ(xl::horizontalAlignment(range("C1")), xl::xlHAlignGeneral);
    EXPECT_EQ(xl::verticalAlignment(range("C1")), xl::xlVAlignBottom);
    EXPECT_EQ(xl::horizontalAlignment(range("A2")), xl::xlHAlignGeneral);
    // A known key with an unsupported value is logged just like an unknown key, and neither
    // throws.
    EXPECT_TRUE(log().contains(QStringLiteral("Unknown format type: text-align, content: justify")));
    EXPECT_TRUE(log().contains(QStringLiteral("Unknown format type: shine, content: 1")));
}

TEST_F(FormatsTest, AChartEntryGetsItsTitleAndStyle)
{
    h->set_range_format(Json::parse(R"({
        "E2": [{"chart": {"source-data": "A1:B11", "type": "bar_clustered", "title": "Weekly sales", "style": 5}}]
    })"),
                        false);
    // Stops here if no chart was made, as the lines below read the first one.
    ASSERT_EQ(ws->chartObjects().count(), 1);
    const xl::ChartObject chart = ws->chartObjects().item(1);
    EXPECT_NEAR(chart.width(), 600, 1);
    EXPECT_NEAR(chart.height(), 400, 1);
    // The entry's key, E2, places the chart; its data comes from source-data.
    EXPECT_NEAR(chart.left(), range("E2").left(), 1);
    EXPECT_EQ(chart.chart().chartType(), 57);
    EXPECT_TRUE(xl::hasTitle(chart.chart()));
    EXPECT_EQ(xl::chartTitle(chart.chart())->text(), QStringLiteral("Weekly sales"));
    EXPECT_EQ(chart.chart().chartStyle(), 5);
}

TEST_F(FormatsTest, BadValuesFailAtTheirKey)
{
    // The first map is applied before the second one throws, and nothing is rolled back.
    EXPECT_ANY_THROW(h->set_range_format(Json::parse(R"({"A1": [{"bold": true}, {"color": "#GG0000"}]})")));
    EXPECT_TRUE(xl::Font(range("A1")).bold()); // what came before stays
    EXPECT_ANY_THROW(h->set_range_format(Json::parse(R"({"A1": [{"font-size": "big"}]})")));
    EXPECT_ANY_THROW(h->set_range_format(Json::parse(R"({"A1": ["bold"]})")));
}

// A line between two cells is one line, as in Excel: a drawn edge clears the facing side of the
// cells beyond it, which the engine would keep and save beside the new one; their other lines stay.
TEST_F(FormatsTest, ADrawnEdgeIsTheOneLineWithTheCellsBeyond)
{
    // B2 lies above the block and A4 to its left. B2's bottom and A4's right face the block and
    // must be cleared; B2's top does not, so its double line stays.
    xl::Borders(range("B2")).item(xl::xlEdgeBottom).setWeight(xl::xlThick);
    xl::Borders(range("B2")).item(xl::xlEdgeTop).setLineStyle(xl::xlDouble);
    xl::Borders(range("A4")).item(xl::xlEdgeRight).setColor(0x0000FF);
    h->set_range_borders(range("B3:D6"), Json::parse(R"({"type": "outer"})"));
    EXPECT_EQ(xl::Borders(range("B2")).item(xl::xlEdgeBottom).lineStyle(), xl::xlLineStyleNone);
    EXPECT_EQ(xl::Borders(range("B2")).item(xl::xlEdgeTop).lineStyle(), xl::xlDouble);
    EXPECT_EQ(xl::Borders(range("A4")).item(xl::xlEdgeRight).lineStyle(), xl::xlLineStyleNone);
    EXPECT_EQ(xl::Borders(range("B3")).item(xl::xlEdgeTop).weight(), xl::xlThin);
    // The red set on A4's right edge must not show through: the line now belongs to the block and
    // is black.
    EXPECT_EQ(xl::Borders(range("B4")).item(xl::xlEdgeLeft).color(), 0);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. Colour and weight are compared only for drawn lines, so cases that draw nothing
// leave them unchecked.
struct BorderCase {
    const char* name;
    const char* dict;
    std::vector<int> drawn;   // border indexes drawn
    std::vector<int> undrawn; // border indexes left alone
    int color;                // expected colour of the drawn lines
    int weight;
};

class Borders : public FormatsTest, public ::testing::WithParamInterface<BorderCase>
{
};

TEST_P(Borders, DrawTheirSet)
{
    const BorderCase& c = GetParam();
    // Several rows and columns, so the block has inside lines in both directions for "inner" and
    // "all".
    const xl::Range block = range("B3:D6");
    h->set_range_borders(block, Json::parse(c.dict));
    const xl::Borders borders(block);
    for (int index : c.drawn) {
        EXPECT_EQ(borders.item(index).lineStyle(), xl::xlContinuous) << index;
        EXPECT_EQ(borders.item(index).color(), c.color) << index;
        EXPECT_EQ(borders.item(index).weight(), c.weight) << index;
    }
    for (int index : c.undrawn)
        EXPECT_EQ(borders.item(index).lineStyle(), xl::xlLineStyleNone) << index;
}

// Without a type nothing is drawn, even when position and style are given. "outer" draws 7 to 10,
// "inner" 11 and 12, "all" the six together. Weight is 2 unless lineWeight says otherwise. Black
// gives way to a colorIndex: index 3 yields 255, the same red as #FF0000, while 0000FF reads back
// as 16711680.
INSTANTIATE_TEST_SUITE_P(
    Cases, Borders,
    ::testing::Values(
        BorderCase{"Empty", "{}", {}, {7, 8, 9, 10, 11, 12}, 0, 2},
        BorderCase{"NoType", R"({"position": "all", "style": "thin"})", {}, {7, 8, 9, 10, 11, 12}, 0, 2},
        BorderCase{"Outer", R"({"type": "outer"})", {7, 8, 9, 10}, {11, 12}, 0, 2},
        BorderCase{"InnerRed", R"({"type": "inner", "color": "#FF0000"})", {11, 12}, {7, 8, 9, 10}, 255, 2},
        BorderCase{"AllBlackMeansIndex",
                   R"({"type": "all", "color": "#000000", "colorIndex": 3, "lineWeight": -4138})",
                   {7, 8, 9, 10, 11, 12},
                   {},
                   255,
                   -4138},
        BorderCase{"AllBlue",
                   R"({"type": "all", "color": "0000FF", "lineWeight": 4})",
                   {7, 8, 9, 10, 11, 12},
                   {},
                   16711680,
                   4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatsTest, AMalformedColourFailsEvenWithoutABorderType)
{
    // The colour is parsed whatever the type, so the bad value throws although "diagonal" is none
    // of the types drawn above.
    EXPECT_ANY_THROW(
        h->set_range_borders(range("A1"), Json::parse(R"({"type": "diagonal", "color": "#XYZ"})")));
}

} // namespace
} // namespace orv::test
