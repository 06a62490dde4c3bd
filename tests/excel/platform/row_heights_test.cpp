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

} // namespace
