#include "beautify/beautify_fixture.h"

#include "platform/excel/range_format.h"
#include "tool/excel_utility/xlsx_range_format.h"

namespace orv::test
{
namespace
{

using excel_utility::convert_color;
using excel_utility::set_range_format_xlsx;

struct ColourCase {
    Json input;
    const char* expected;
};

TEST(ConvertColorTest, FollowsTheFirstMatchingRule)
{
    const ColourCase cases[] = {{"", "00000000"},        {nullptr, "00000000"},    {12, "FF000000"},
                                {"#0000FF", "FF0000FF"}, {"0x0000FF", "FF0000FF"}, {"0000FF", "FF0000FF"},
                                {"1f4e78", "FF1f4e78"},  {"800000FF", "800000FF"}, {"#FFF", "FFFFF"},
                                {"12345", "FF000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(convert_color(c.input), QString::fromLatin1(c.expected)) << c.input.dump();
}

class XlsxFormatTest : public BeautifyTest
{
  protected:
    void SetUp() override
    {
        BeautifyTest::SetUp();
        handler = typed_workbook(4);
    }
    void format(const char* map, bool auto_fit = false)
    {
        set_range_format_xlsx(Json::parse(map), *sheet, auto_fit);
    }
};

// A later map that gives only a colour keeps what an earlier one set: fonts,
// fills and alignments merge key by key.
TEST_F(XlsxFormatTest, PartialStylesMergeIntoTheCellsStyles)
{
    format(
        R"({"A1:B2": [{"bold": true, "font-size": 15, "font-family": "Arial", "background-color": "#FFEEDD",
                          "alignment": {"horizontal": "right"}},
                         {"color": "#FF0000", "alignment": {"vertical": "top"}}]})");
    const xl::Font font(range(QStringLiteral("A1:B2")));
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.size(), 15);
    EXPECT_EQ(font.name(), QStringLiteral("Arial"));
    EXPECT_EQ(font.color(), excel_colour(0xFF0000));
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A1:B2"))).color(), excel_colour(0xFFEEDD));
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("B2"))), xl::xlHAlignRight);
    EXPECT_EQ(xl::verticalAlignment(range(QStringLiteral("B2"))), xl::xlVAlignTop);
    EXPECT_FALSE(xl::Font(range(QStringLiteral("C1"))).bold()); // A1:B2 only
}

TEST_F(XlsxFormatTest, KeysOfTheFileWriter)
{
    xl::setNumberFormat(range(QStringLiteral("B3")), QStringLiteral("0.000"));
    format(R"({"A2": [{"italic": false}],
               "B2": [{"text-align": "center"}], "B3": [{"text-align": "justify", "number_format": ""}],
               "C2": [{"text-align": "left", "alignment": "anything"}],
               "D2:E3": [{"merged": true}], "A4": [{"chart": {"type": "pie"}, "shine": 1}]})");
    EXPECT_TRUE(xl::Font(range(QStringLiteral("A2"))).italic());
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("B2"))), xl::xlHAlignCenter);
    EXPECT_EQ(xl::verticalAlignment(range(QStringLiteral("B2"))), xl::xlVAlignCenter);
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("B3"))), xl::xlHAlignGeneral);
    EXPECT_EQ(xl::numberFormat(range(QStringLiteral("B3"))), QStringLiteral("0.000"));
    EXPECT_EQ(xl::horizontalAlignment(range(QStringLiteral("C2"))),
              xl::xlHAlignCenter); // alignment came last
    EXPECT_TRUE(range(QStringLiteral("D2:E3")).mergeCells());
    EXPECT_EQ(sheet->chartObjects().count(), 0);
}

struct BorderCase {
    const char* name;
    const char* border;
    int weight;
    int colour;
};

class XlsxBorderTest : public XlsxFormatTest, public ::testing::WithParamInterface<BorderCase>
{
};

// Every cell of the block gets all four sides, inner lines included.
TEST_P(XlsxBorderTest, EveryCellGetsFourSides)
{
    const BorderCase c = GetParam();
    format(
        QStringLiteral(R"({"B2:C3": [{"border": %1}]})").arg(QLatin1String(c.border)).toUtf8().constData());
    for (const char* cell : {"B2", "C3"})
        for (int edge : {xl::xlEdgeLeft, xl::xlEdgeTop, xl::xlEdgeBottom, xl::xlEdgeRight}) {
            const xl::Border side(range(QString::fromLatin1(cell)), edge);
            EXPECT_EQ(side.weight(), c.weight) << cell << " " << edge;
            EXPECT_EQ(side.color(), c.colour) << cell << " " << edge;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, XlsxBorderTest,
    ::testing::Values(BorderCase{"outer_draws_inner_edges_too",
                                 R"({"position": "outer", "color": "#FF0000"})", xl::xlThin,
                                 excel_colour(0xFF0000)},
                      BorderCase{"inner_is_hair",
                                 R"({"position": "inner", "style": "thick", "color": "00FF00"})",
                                 xl::xlHairline, excel_colour(0x00FF00)},
                      BorderCase{"any_value_is_thin_automatic", "true", xl::xlThin, 0},
                      BorderCase{"medium_all", R"({"style": "medium"})", xl::xlMedium, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XlsxFormatTest, BadValuesFailAndKeepWhatWasWritten)
{
    EXPECT_ANY_THROW(format(R"({"A1": [{"bold": true}], "A2": [{"color": "#FFF"}]})"));
    EXPECT_TRUE(xl::Font(range(QStringLiteral("A1"))).bold());
    EXPECT_ANY_THROW(format(R"({"A:C": [{"bold": true}]})"));
    EXPECT_ANY_THROW(format(R"({"A1": [{"border": {"style": "wavy"}}]})"));
    EXPECT_ANY_THROW(format(R"({"A1": [{"font-size": "big"}]})"));
    EXPECT_ANY_THROW(format(R"({"A1": [{"alignment": {"wrap": "yes"}}]})"));
    EXPECT_NO_THROW(format(R"({"B5:B2": [{"bold": true}]})")); // a block that holds no cells
}

TEST_F(XlsxFormatTest, WidthsFollowTheLongestTextFromColumnA)
{
    range(QStringLiteral("H1")).setValue(QString());
    range(QStringLiteral("I3")).setValue(QStringLiteral("twelve chars"));
    format(R"({"I3": [{"bold": true}]})", true);
    EXPECT_NEAR(range(QStringLiteral("A1")).columnWidth(), 25 + 2, 0.6); // "Northwest Regional Office"
    EXPECT_NEAR(range(QStringLiteral("D1")).columnWidth(), 19 + 2, 0.6); // a date-time
    EXPECT_NEAR(range(QStringLiteral("H1")).columnWidth(), 4 + 2, 0.6);  // an empty column
    EXPECT_NEAR(range(QStringLiteral("I1")).columnWidth(), 12 + 2, 0.6);
}

} // namespace
} // namespace orv::test
