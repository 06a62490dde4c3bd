// Formulas read and written between the engine's text and Excel's without the
// engine's parser, where only separators differ: the parser dropped a table
// from its columns ("Invoices[[#This Row],[Sales]]" printed ",Sales", and a
// cell given it computed #VALUE!), and a decimal point sent every formula with
// a number such as 0.1 to it.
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

TEST(ExcelFormulaText, WrittenWithoutTheParserWhereTheyNameATable)
{
    const struct {
        const char* excel;
        const char* engine; // nullptr: left to the parser
    } cases[] = {
        {"=SUM(Invoices[Sales],1.5)", "=SUM(Invoices[Sales];1.5)"},
        {"=ROWS(Sales[[#All],[Amount]])", "=ROWS(Sales[[#All];[Amount]])"},
        {"=SUM(A1,B1)", nullptr},
        {"=Invoices[[#This Row],[Sales]]*Rates!B1", nullptr},
        {"=\"[x]\"&A1", nullptr},
    };
    for (const auto& c : cases) {
        const auto written = xl::detail::engineTableFormulaOf(QString::fromUtf8(c.excel));
        if (c.engine)
            EXPECT_EQ(written.value_or(QStringLiteral("(parser)")).toStdString(), c.engine) << c.excel;
        else
            EXPECT_FALSE(written.has_value()) << c.excel << " written " << written->toStdString();
    }
}

} // namespace
