// A field's top or bottom items are saved as Excel writes them: a count filter
// with its top10, after the table's style (or where the style would stand), in
// place of a filters element the definition had.
#include "platform/excel/pivot_top_items.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::TopItems;

#define FILTER(fld, id, measure, top, count)                                                                 \
    "<filter fld=\"" fld "\" type=\"count\" evalOrder=\"-1\" id=\"" id "\" iMeasureFld=\"" measure "\">"     \
    "<autoFilter ref=\"A1\"><filterColumn colId=\"0\"><top10" top " val=\"" count "\" filterVal=\"" count    \
    "\"/></filterColumn></autoFilter></filter>"

struct TopItemsCase {
    const char* name;
    const char* definition;
    std::vector<TopItems> filters;
    const char* saved;
};

const TopItemsCase kCases[] = {
    {"TopItemsAfterTheStyle",
     "<pivotTableDefinition><pivotFields/><pivotTableStyleInfo name=\"S\"/><extLst/></pivotTableDefinition>",
     {{0, true, 2, 0}},
     "<pivotTableDefinition><pivotFields/><pivotTableStyleInfo name=\"S\"/><filters count=\"1\">" FILTER(
         "0", "1", "0", "", "2") "</filters><extLst/></pivotTableDefinition>"},
    {"BottomItemsOfTwoFieldsWithoutAStyle",
     "<pivotTableDefinition><pivotFields/><extLst/></pivotTableDefinition>",
     {{0, false, 1, 1}, {2, true, 3, 0}},
     "<pivotTableDefinition><pivotFields/><filters count=\"2\">" FILTER("0", "1", "1", " top=\"0\"", "1")
         FILTER("2", "2", "0", "", "3") "</filters><extLst/></pivotTableDefinition>"},
    {"OwnFiltersReplaced",
     "<pivotTableDefinition><pivotFields/><pivotTableStyleInfo/><filters count=\"1\"><filter fld=\"1\"/>"
     "</filters></pivotTableDefinition>",
     {{1, true, 5, 0}},
     "<pivotTableDefinition><pivotFields/><pivotTableStyleInfo/><filters count=\"1\">" FILTER(
         "1", "1", "0", "", "5") "</filters></pivotTableDefinition>"},
};

class TopItemsSaved : public ::testing::TestWithParam<TopItemsCase>
{
};

TEST_P(TopItemsSaved, AsExcelWritesThem)
{
    const TopItemsCase& c = GetParam();
    EXPECT_EQ(xl::detail::withTopItems(QString::fromUtf8(c.definition), c.filters).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Definitions, TopItemsSaved, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TopItemsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
