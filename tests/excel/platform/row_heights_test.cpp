// Rows the engine sized to their text are saved at the height Excel gives the
// same text; heights set by hand, or that no Calibri size explains, are kept.
#include "repair_expectation.h"

#include "platform/excel/row_heights.h"

#include <gtest/gtest.h>

namespace
{

struct HeightsCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

const HeightsCase kCases[] = {
    {"DefaultFontRows",
     "<row r=\"1\" customFormat=\"false\" ht=\"13.8\" hidden=\"false\" customHeight=\"false\"><c "
     "r=\"A1\"/></row>"
     "<row r=\"2\" ht=\"13.8\"><c r=\"A2\"/></row>",
     "<row r=\"1\" customFormat=\"false\" ht=\"15\" hidden=\"false\" customHeight=\"false\"><c "
     "r=\"A1\"/></row>"
     "<row r=\"2\" ht=\"15\"><c r=\"A2\"/></row>"},
    {"TitleAndWrappedRows",
     "<row r=\"1\" ht=\"19.7\" customHeight=\"false\"/><row r=\"2\" ht=\"23.85\" customHeight=\"0\"/>"
     "<row r=\"3\" ht=\"12.8\"/>",
     "<row r=\"1\" ht=\"21\" customHeight=\"false\"/><row r=\"2\" ht=\"30\" customHeight=\"0\"/>"
     "<row r=\"3\" ht=\"12.75\"/>"},
    {"HeightSetByHandKept",
     "<row r=\"1\" ht=\"13.8\" customHeight=\"true\"/><row r=\"2\" customHeight=\"1\" ht=\"19.7\"/>",
     nullptr},
    // Excel's own heights (whole pixels), and one the table has not, stay.
    {"OtherHeightsKept", "<row r=\"1\" ht=\"15\"/><row r=\"2\" ht=\"15.75\"/><row r=\"3\" ht=\"13.85\"/>",
     nullptr},
    {"OnlyTheRowsHeightChanges", "<row r=\"1\" ht=\"15\" x=\"13.8\"/><rowBreaks ht=\"13.8\"/>", nullptr},
};

class RowHeights : public ::testing::TestWithParam<HeightsCase>
{
};

TEST_P(RowHeights, SavedAsExcelSizesThem)
{
    orv::test::expectRepair(xl::detail::withExcelRowHeights(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowHeights, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The rows of a height of their own, as runs of equal heights; rows without
// one, without a number or a height, are none; a height past Excel's highest
// is its highest.
TEST(CustomRowHeights, RunsOfRowsOfTheirOwnHeight)
{
    const auto runs = xl::detail::customRowHeights(
        "<row r=\"1\" ht=\"20\" customHeight=\"1\"/><row r=\"2\" customHeight=\"true\" ht=\"20\"/>"
        "<row r=\"3\" ht=\"13.8\" customHeight=\"1\"/><row r=\"4\" ht=\"30\"/><row r=\"6\" ht=\"13.8\" "
        "customHeight=\"1\"/><row r=\"7\" ht=\"x\" customHeight=\"1\"/><row ht=\"9\" customHeight=\"1\"/>"
        "<row r=\"9\" ht=\"99999\" customHeight=\"1\"/>");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].last, 1);
    EXPECT_EQ(runs[0].points, 20);
    EXPECT_EQ(runs[1].first, 2);
    EXPECT_EQ(runs[1].last, 2);
    EXPECT_EQ(runs[2].first, 5) << "row 4 sized to its text, row 5 absent";
    EXPECT_EQ(runs[2].points, 13.8);
    EXPECT_EQ(runs[3].first, 8);
    EXPECT_EQ(runs[3].points, 409.5);
}

} // namespace
