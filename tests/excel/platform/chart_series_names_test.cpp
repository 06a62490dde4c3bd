// Series named by a text of their own are saved as Excel writes them, not as the
// engine's reference to a quoted text; names from cells stay references.
#include "repair_expectation.h"

#include "platform/excel/chart_series_names.h"

#include <gtest/gtest.h>

namespace
{

struct NamesCase {
    const char* name;
    const char* chart;
    const char* saved; // nullptr: unchanged
};

#define CACHE(text)                                                                                          \
    "<c:strCache><c:ptCount val=\"1\"/><c:pt idx=\"0\"><c:v>" text "</c:v></c:pt></c:strCache>"

const NamesCase kCases[] = {
    {"TextWritten",
     "<c:ser><c:tx><c:strRef><c:f>&quot;Target&quot;</c:f>" CACHE("Target") "</c:strRef></c:tx></c:ser>",
     "<c:ser><c:tx><c:v>Target</c:v></c:tx></c:ser>"},
    {"EachSeries",
     "<c:tx><c:strRef><c:f>&quot;A &amp; B&quot;</c:f>" CACHE(
         "A &amp; B") "</c:strRef></c:tx><c:spPr/>"
                      "<c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>" CACHE(
                          "Cost") "</c:strRef></c:tx>"
                                  "<c:tx><c:strRef><c:f>&quot;Say "
                                  "&quot;&quot;hi&quot;&quot;&quot;</c:f>" CACHE("x") "</c:strRef></c:tx>",
     "<c:tx><c:v>A &amp; B</c:v></c:tx><c:spPr/><c:tx><c:strRef><c:f>Sheet1!$C$1</c:f>" CACHE(
         "Cost") "</c:strRef></c:tx><c:tx><c:v>Say &quot;hi&quot;</c:v></c:tx>"},
    {"CellNamesKept", "<c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>" CACHE("Sales") "</c:strRef></c:tx>", nullptr},
};

class SeriesNames : public ::testing::TestWithParam<NamesCase>
{
};

TEST_P(SeriesNames, SavedAsExcelWritesThem)
{
    orv::test::expectRepair(xl::detail::withTextSeriesNames(QByteArray(GetParam().chart)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Charts, SeriesNames, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
