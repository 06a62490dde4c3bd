/*
 * Checks that formula text is translated between Excel's and the engine's function names in both
 * directions, by comparing whole strings.
 */
#include "platform/excel/vba/renamed_functions.h"

#include <gtest/gtest.h>

namespace
{

using xl::vba::withEngineFunctionNames;
using xl::vba::withExcelFunctionNames;

// Calls by Excel's names go in by the engine's and come back; longer names,
// quoted text, sheet names and names without a call stay.
TEST(RenamedFunctions, CallsRenamedBothWays)
{
    // Names match in any case, nested calls included: effect( becomes EFFECTIVE(. MYEFFECT( and a
    // bare EFFECT stay, and the doubled quote in "it""s EFFECT(" does not end the text. A bare
    // true gains parentheses; TRUE!A1 names a sheet.
    const std::pair<const char*, const char*> cases[] = {
        {"=EFFECT(0.1,4)", "=EFFECTIVE(0.1,4)"},
        {"=nominal(effect(A1,4),4)+RRI(2,100,B1)", "=nominal(EFFECTIVE(A1,4),4)+ZGZ(2,100,B1)"},
        {"=SKEW.P(A1:A9)&FORMULATEXT(B2)", "=SKEWP(A1:A9)&FORMULA(B2)"},
        {"=FORECAST.ETS(5,A1:A4,B1:B4)", "=FORECAST.ETS.ADD(5,A1:A4,B1:B4)"},
        {"=\"EFFECT(\"&'EFFECT(x'!A1&MYEFFECT(1)&EFFECT", "=\"EFFECT(\"&'EFFECT(x'!A1&MYEFFECT(1)&EFFECT"},
        {"=\"it\"\"s EFFECT(\"&EFFECT(1,2)", "=\"it\"\"s EFFECT(\"&EFFECTIVE(1,2)"},
        {"=IF(A1=true,FALSE(),TRUE!A1)&\"TRUE\"", "=IF(A1=TRUE(),FALSE(),TRUE!A1)&\"TRUE\""},
    };
    for (const auto& [excel, engine] : cases)
        EXPECT_EQ(withEngineFunctionNames(QString::fromUtf8(excel)).toStdString(), engine) << excel;
    EXPECT_EQ(withExcelFunctionNames(QStringLiteral("=EFFECTIVE(0.1,4)+ZGZ(1,2,3)+FORECAST.ETS.ADD(1,A1:A2,B1:B2)")),
              QStringLiteral("=EFFECT(0.1,4)+RRI(1,2,3)+FORECAST.ETS(1,A1:A2,B1:B2)"));
    // On the way back TRUE() loses its parentheses, except inside quotes.
    EXPECT_EQ(withExcelFunctionNames(QStringLiteral("=IF(A1=TRUE(),FALSE(),\"TRUE()\")")),
              QStringLiteral("=IF(A1=TRUE,FALSE,\"TRUE()\")"));
}

} // namespace
