// Formulas read and written between the engine's text and Excel's without the
// engine's parser, where only separators differ: the parser dropped a table
// from its columns ("Invoices[[#This Row],[Sales]]" printed ",Sales", and a
// cell given it computed #VALUE!), and a decimal point sent every formula with
// a number such as 0.1 to it.
#include "platform/excel/formula_grammars.h"

#include <gtest/gtest.h>

namespace
{

struct GrammarCase {
    const char* from;
    const char* to; // nullptr: left to the parser
};

// Each case's text through `convert`, which leaves to the parser what it gives nothing for.
template <std::size_t N>
void expectConverted(const GrammarCase (&cases)[N], std::optional<QString> (*convert)(const QString&))
{
    for (const auto& c : cases) {
        const auto converted = convert(QString::fromUtf8(c.from));
        if (c.to)
            EXPECT_EQ(converted.value_or(QStringLiteral("(parser)")).toStdString(), c.to) << c.from;
        else
            EXPECT_FALSE(converted.has_value()) << c.from << " gave " << converted->toStdString();
    }
}

TEST(ExcelFormulaText, ReadWithoutTheParserWhereOnlySeparatorsDiffer)
{
    const GrammarCase cases[] = {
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
    expectConverted(cases, xl::detail::excelFormulaOf);
}

TEST(ExcelFormulaText, WrittenWithoutTheParserWhereTheyNameATable)
{
    const GrammarCase cases[] = {
        {"=SUM(Invoices[Sales],1.5)", "=SUM(Invoices[Sales];1.5)"},
        {"=ROWS(Sales[[#All],[Amount]])", "=ROWS(Sales[[#All];[Amount]])"},
        {"=SUM(A1,B1)", nullptr},
        {"=Invoices[[#This Row],[Sales]]*Rates!B1", nullptr},
        {"=\"[x]\"&A1", nullptr},
    };
    expectConverted(cases, xl::detail::engineTableFormulaOf);
}

} // namespace
