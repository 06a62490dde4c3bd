#include "platform/excel/vba/lacked_functions.h"
#include "platform/excel/vba/rewriter.h"

#include <gtest/gtest.h>

namespace
{

using xl::vba::functionTheEngineLacks;

TEST(LackedFunctions, FoundWhereAFormulaCallsThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"=XLOOKUP(A2,A:A,B:B)", "XLOOKUP"},
        {"=iferror(xlookup(A2,A:A,B:B),0)", "XLOOKUP"},
        {"=_xlfn._xlws.SORT(A1:A9)", "SORT"},
        {"=_xlfn.UNIQUE(A1:A9)", "UNIQUE"},
        {"=SUM(SORTBY (A1:A9, B1:B9))", "SORTBY"},
        {"=IF(A1=\"SORT(\",LET(x,1,x),0)", "LET"},
        // Other names: longer names, quoted text, a name without a call.
        {"=MYSORT(A1:A9)", ""},
        {"=Data.FILTER(A1)", ""},
        {"=\"use XLOOKUP(\"&A1", ""},
        {"=SUM(FILTER)", ""},
        {"=TEXTJOIN(\",\",TRUE,A1:A3)&IFS(A1>0,1)&MAXIFS(B:B,A:A,1)", ""},
        {"=VLOOKUP(A2,Sheet2!A:B,2,FALSE)", ""},
    };
    for (const auto& [formula, function] : cases)
        EXPECT_EQ(functionTheEngineLacks(QString::fromUtf8(formula)), QString::fromUtf8(function)) << formula;
}

// The statement that would write such a formula fails before it runs; the
// others of the macro are left as they were.
TEST(LackedFunctions, TheStatementCallingOneFailsNamingIt)
{
    const auto result = xl::vba::rewrite(QStringLiteral(
        "Sub A()\n"
        "    Range(\"B1\").Formula2 = \"=XLOOKUP(\" & key & \",A:A,B:B)\"\n"
        "    If done Then x = Application.WorksheetFunction.Unique(Range(\"A1:A9\"))\n"
        "    MsgBox \"Try XLOOKUP(\"\n"
        "    Range(\"C1\").Formula = \"=SUM(A1:A9)\"\n"
        "End Sub\n"));
    EXPECT_TRUE(result.source.contains(QStringLiteral("Err.Raise 1004, , \"The worksheet function XLOOKUP (Excel "
                                                      "365) is not supported on this engine")))
        << result.source.toStdString();
    EXPECT_TRUE(result.source.contains(QStringLiteral("If done Then Err.Raise 1004, , \"The worksheet function "
                                                      "UNIQUE")))
        << result.source.toStdString();
    EXPECT_EQ(result.source.count(QStringLiteral("its formula would read #NAME?")), 2) << result.source.toStdString();
}

} // namespace
