// A formula in the engine's text read as Excel reads it without the engine's
// parser, where only separators differ: the parser dropped a table from its
// columns ("Invoices[[#This Row],[Sales]]" printed ",Sales"), and a decimal
// point sent every formula with a number such as 0.1 to it.
#include "platform/excel/formula_grammars.h"

#include <gtest/gtest.h>

namespace
{

TEST(ExcelFormulaText, ReadWithoutTheParserWhereOnlySeparatorsDiffer)
{
    const struct {
        const char* engine;
        const char* excel; // nullptr: left to the parser
    } cases[] = {
        {"=SUM(A1;B2)", "=SUM(A1,B2)"},
        {"=ROUND(A1*0.1;2)+12.5", "=ROUND(A1*0.1,2)+12.5"},
        {"=Invoices[[#This Row];[Sales]]*0.1", "=Invoices[[#This Row],[Sales]]*0.1"},
        {"=SUM(Invoices[Sales])", "=SUM(Invoices[Sales])"},
        {"=\"a.b; c\"&A1", "=\"a.b; c\"&A1"},
        {"=SUM($Sheet2.A1:A3)", nullptr},
        {"=SUM($Sheet2.1:1)", nullptr},
        {"=SUM($Q1.A1)", nullptr},
        {"=rate.2*A1", nullptr},
        {"=IF(A1;TRUE();FALSE())", nullptr},
        {"=Invoices[[#This Row];[Sales]]*$Rates.B1", nullptr},
    };
    for (const auto& c : cases) {
        const auto read = xl::detail::excelFormulaOf(QString::fromUtf8(c.engine));
        if (c.excel)
            EXPECT_EQ(read.value_or(QStringLiteral("(parser)")).toStdString(), c.excel) << c.engine;
        else
            EXPECT_FALSE(read.has_value()) << c.engine << " read " << read->toStdString();
    }
}

} // namespace
