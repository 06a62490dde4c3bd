// Saved date and blanks rules of conditional formats as Excel writes them:
// a date rule with the formula of its period over its range's first cell, a
// blanks rule typed as one; other rules keep what they hold.
#include "repair_expectation.h"

#include "platform/excel/condition_rules.h"

#include <gtest/gtest.h>

namespace
{

struct RulesCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

const RulesCase kCases[] = {
    {"DateRulesGetTheirPeriodsFormula",
     "<conditionalFormatting sqref=\"C2:C10 E1\"><cfRule type=\"timePeriod\" priority=\"1\" "
     "timePeriod=\"lastWeek\" dxfId=\"0\"></cfRule><cfRule type=\"timePeriod\" priority=\"2\" "
     "timePeriod=\"yesterday\" dxfId=\"1\"/></conditionalFormatting>",
     "<conditionalFormatting sqref=\"C2:C10 E1\"><cfRule type=\"timePeriod\" priority=\"1\" "
     "timePeriod=\"lastWeek\" dxfId=\"0\"><formula>AND(TODAY()-ROUNDDOWN(C2,0)&gt;=(WEEKDAY(TODAY())),"
     "TODAY()-ROUNDDOWN(C2,0)&lt;(WEEKDAY(TODAY())+7))</formula></cfRule><cfRule type=\"timePeriod\" "
     "priority=\"2\" timePeriod=\"yesterday\" dxfId=\"1\"><formula>FLOOR(C2,1)=TODAY()-1</formula></cfRule>"
     "</conditionalFormatting>"},
    {"BlanksRulesTypedSo",
     "<conditionalFormatting sqref=\"F1:F10\"><cfRule type=\"expression\" priority=\"1\" dxfId=\"0\">"
     "<formula>LEN(TRIM(F1))=0</formula></cfRule><cfRule type=\"expression\" priority=\"2\" dxfId=\"0\">"
     "<formula>LEN(TRIM(F1))&gt;0</formula></cfRule></conditionalFormatting>",
     "<conditionalFormatting sqref=\"F1:F10\"><cfRule type=\"containsBlanks\" priority=\"1\" dxfId=\"0\">"
     "<formula>LEN(TRIM(F1))=0</formula></cfRule><cfRule type=\"notContainsBlanks\" priority=\"2\" "
     "dxfId=\"0\"><formula>LEN(TRIM(F1))&gt;0</formula></cfRule></conditionalFormatting>"},
    {"AverageRulesWithoutAFormula",
     "<conditionalFormatting sqref=\"B1:B20\"><cfRule type=\"aboveAverage\" priority=\"3\" aboveAverage=\"0\" "
     "dxfId=\"0\"><formula>0</formula></cfRule></conditionalFormatting>",
     "<conditionalFormatting sqref=\"B1:B20\"><cfRule type=\"aboveAverage\" priority=\"3\" aboveAverage=\"0\" "
     "dxfId=\"0\"/></conditionalFormatting>"},
    {"OtherRulesKept",
     "<conditionalFormatting sqref=\"F1:F10\"><cfRule type=\"expression\" priority=\"1\" dxfId=\"0\">"
     "<formula>LEN(TRIM(G1))=0</formula></cfRule><cfRule type=\"timePeriod\" timePeriod=\"today\" "
     "dxfId=\"0\"><formula>FLOOR(F1,1)=TODAY()</formula></cfRule></conditionalFormatting>"
     "<x14:conditionalFormatting><x14:cfRule type=\"dataBar\"/><xm:sqref>A1</xm:sqref>"
     "</x14:conditionalFormatting>",
     nullptr},
};

class ConditionRules : public ::testing::TestWithParam<RulesCase>
{
};

TEST_P(ConditionRules, SavedAsExcelWritesThem)
{
    orv::test::expectRepair(xl::detail::withExcelConditionRules(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Rules, ConditionRules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Priorities numbered from 1 in their order, the extension list's rules among
// them; ties stay ties.
const RulesCase kPriorityCases[] = {
    {"ShiftedDownToOne",
     "<cfRule type=\"cellIs\" priority=\"2\" dxfId=\"0\"/><cfRule type=\"top10\" priority=\"3\" rank=\"3\"/>",
     "<cfRule type=\"cellIs\" priority=\"1\" dxfId=\"0\"/><cfRule type=\"top10\" priority=\"2\" rank=\"3\"/>"},
    {"GapsClosedWithTheExtensionsRules",
     "<cfRule type=\"dataBar\" priority=\"4\"/><cfRule type=\"cellIs\" priority=\"2\"/>"
     "<x14:cfRule type=\"dataBar\" priority=\"4\" id=\"{1}\"/><x14:cfRule type=\"iconSet\" priority=\"7\"/>",
     "<cfRule type=\"dataBar\" priority=\"2\"/><cfRule type=\"cellIs\" priority=\"1\"/>"
     "<x14:cfRule type=\"dataBar\" priority=\"2\" id=\"{1}\"/><x14:cfRule type=\"iconSet\" priority=\"3\"/>"},
    {"AlreadyFromOne", "<cfRule type=\"cellIs\" priority=\"1\"/><cfRule type=\"cellIs\" priority=\"2\"/>", nullptr},
};

class RulePriorities : public ::testing::TestWithParam<RulesCase>
{
};

TEST_P(RulePriorities, NumberedFromOneAsExcelNumbersThem)
{
    orv::test::expectRepair(xl::detail::withRulePrioritiesFromOne(QByteArray(GetParam().sheet)), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Rules, RulePriorities, ::testing::ValuesIn(kPriorityCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
