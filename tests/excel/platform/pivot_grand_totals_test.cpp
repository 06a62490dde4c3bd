// A pivot table's grand total switches and caption are saved as Excel writes
// them: a switch that is off as "0", one that is on not at all, a caption of
// its own escaped, the default one not at all; the rest of the definition
// stays as it is.
#include "platform/excel/pivot_grand_totals.h"

#include <gtest/gtest.h>

namespace
{

struct GrandTotalsCase {
    const char* name;
    const char* definition;
    bool columns;
    bool rows;
    const char* caption;
    const char* saved;
};

const GrandTotalsCase kCases[] = {
    {"BothOn", "<pivotTableDefinition xmlns=\"m\" name=\"P\"><location/></pivotTableDefinition>", true, true,
     "Grand Total", "<pivotTableDefinition xmlns=\"m\" name=\"P\"><location/></pivotTableDefinition>"},
    {"BothOff", "<pivotTableDefinition xmlns=\"m\" name=\"P\"><location/></pivotTableDefinition>", false,
     false, "Grand Total",
     "<pivotTableDefinition rowGrandTotals=\"0\" colGrandTotals=\"0\" xmlns=\"m\" "
     "name=\"P\"><location/></pivotTableDefinition>"},
    {"ColumnsOffOverAStatedSwitch",
     "<pivotTableDefinition name=\"P\" colGrandTotals=\"1\" rowGrandTotals=\"0\"/>", false, true,
     "Grand Total", "<pivotTableDefinition colGrandTotals=\"0\" name=\"P\"/>"},
    {"CaptionOfItsOwnEscaped", "<pivotTableDefinition name=\"P\"/>", true, true, "All \"A&B\"",
     "<pivotTableDefinition grandTotalCaption=\"All &quot;A&amp;B&quot;\" name=\"P\"/>"},
    {"CaptionChangedBackToTheDefault", "<pivotTableDefinition name=\"P\" grandTotalCaption=\"All\"/>", true,
     true, "Grand Total", "<pivotTableDefinition name=\"P\"/>"},
    {"StatedCaptionKept", "<pivotTableDefinition name=\"P\" grandTotalCaption=\"Grand Total\"/>", true, true,
     "Grand Total", "<pivotTableDefinition name=\"P\" grandTotalCaption=\"Grand Total\"/>"},
    {"NoDefinition", "<other name=\"P\"/>", false, false, "All", "<other name=\"P\"/>"},
};

class GrandTotals : public ::testing::TestWithParam<GrandTotalsCase>
{
};

TEST_P(GrandTotals, SavedAsExcelWritesThem)
{
    const GrandTotalsCase& c = GetParam();
    EXPECT_EQ(xl::detail::withGrandTotals(QString::fromUtf8(c.definition), c.columns, c.rows,
                                          QString::fromUtf8(c.caption))
                  .toStdString(),
              c.saved);
}

INSTANTIATE_TEST_SUITE_P(Definitions, GrandTotals, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GrandTotalsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
