// A pivot table's data fields shown as shares or running totals are saved as
// Excel writes them: showDataAs, baseField and baseItem on the data field
// the open table names, stated ones replaced, other data fields as they are.
#include "platform/excel/pivot_shown_as.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::DataShownAs;

struct ShownAsCase {
    const char* name;
    const char* dataFields;
    std::vector<DataShownAs> shown;
    const char* saved;
};

const ShownAsCase kCases[] = {
    {"ShareOfTotalBesideAPlainCount",
     "<dataField name=\"Frequency\" fld=\"1\" subtotal=\"count\"/><dataField name=\"Percentage\" fld=\"1\" "
     "subtotal=\"count\" numFmtId=\"10\"/>",
     {{"Percentage", "percentOfTotal", 0, 0}},
     "<dataField name=\"Frequency\" fld=\"1\" subtotal=\"count\"/><dataField name=\"Percentage\" fld=\"1\" "
     "subtotal=\"count\" numFmtId=\"10\" showDataAs=\"percentOfTotal\" baseField=\"0\" baseItem=\"0\"/>"},
    {"StatedCalculationReplaced",
     "<dataField name=\"Sum of R&amp;D\" fld=\"2\" showDataAs=\"index\" baseField=\"0\" "
     "baseItem=\"0\"></dataField>",
     {{"Sum of R&D", "percent", 1, 1048828}},
     "<dataField name=\"Sum of R&amp;D\" fld=\"2\" showDataAs=\"percent\" baseField=\"1\" "
     "baseItem=\"1048828\"></dataField>"},
    {"NoneNamed",
     "<dataField name=\"Sum of Sales\" fld=\"2\"/>",
     {{"Count of Sales", "runTotal", 0, 0}},
     "<dataField name=\"Sum of Sales\" fld=\"2\"/>"},
};

class ShownAs : public ::testing::TestWithParam<ShownAsCase>
{
};

TEST_P(ShownAs, SavedAsExcelWritesThem)
{
    const ShownAsCase& c = GetParam();
    const QString definition =
        QStringLiteral("<pivotTableDefinition><dataFields>%1</dataFields></pivotTableDefinition>");
    EXPECT_EQ(xl::detail::withShownAs(definition.arg(QString::fromUtf8(c.dataFields)), c.shown).toStdString(),
              definition.arg(QString::fromUtf8(c.saved)).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Definitions, ShownAs, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ShownAsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
