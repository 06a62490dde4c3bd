// Saved formulas keep TRUE and FALSE as Excel writes them, not as the engine's
// calls; text in quotes and other names keep their words.
#include "repair_expectation.h"

#include "platform/excel/formula_logicals.h"

#include <gtest/gtest.h>

namespace
{

struct LogicalsCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

const LogicalsCase kCases[] = {
    {"CallsMadeBare", "<c r=\"A1\"><f aca=\"false\">IF(B1&gt;0,TRUE(),FALSE())</f><v>1</v></c>",
     "<c r=\"A1\"><f aca=\"false\">IF(B1&gt;0,TRUE,FALSE)</f><v>1</v></c>"},
    {"WholeFormula", "<c r=\"A1\"><f>TRUE()</f></c><c r=\"A2\"><f>VLOOKUP(1,B:C,2,FALSE())</f></c>",
     "<c r=\"A1\"><f>TRUE</f></c><c r=\"A2\"><f>VLOOKUP(1,B:C,2,FALSE)</f></c>"},
    {"QuotedTextKept", "<c r=\"A1\"><f>IF(B1,&quot;TRUE()&quot;,FALSE())&amp;\"FALSE()\"</f></c>",
     "<c r=\"A1\"><f>IF(B1,&quot;TRUE()&quot;,FALSE)&amp;\"FALSE()\"</f></c>"},
    {"LongerNamesKept", "<c r=\"A1\"><f>MY_TRUE()+X.FALSE()</f></c>", nullptr},
    {"OutsideFormulasKept", "<c r=\"A1\" t=\"inlineStr\"><is><t>TRUE()</t></is></c><f/>", nullptr},
};

class Logicals : public ::testing::TestWithParam<LogicalsCase>
{
};

TEST_P(Logicals, SavedAsExcelWritesThem)
{
    orv::test::expectRepair(xl::detail::withBareLogicals(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Formulas, Logicals, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
