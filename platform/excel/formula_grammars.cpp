#include "platform/excel/formula_grammars.h"

#include "platform/excel/vba/renamed_functions.h"

namespace xl::detail
{

namespace
{

// Whether the "." at `at` is a number's decimal point: digits alone before it
// and a digit after it (a sheet's cell, "$Sheet2.A1", follows its name).
bool isDecimalPoint(const QString& text, qsizetype at)
{
    if (at + 1 >= text.size() || !text[at + 1].isDigit())
        return false;
    qsizetype first = at;
    while (first > 0 && text[first - 1].isDigit())
        --first;
    return first < at && (first == 0 || !(text[first - 1].isLetterOrNumber() || text[first - 1] == u'_' ||
                                          text[first - 1] == u'$' || text[first - 1] == u'.'));
}

// `formula` with each `from` outside quotes written `to`; nullopt where one of
// `refused` stands outside quotes and a table's brackets, a number's decimal
// point aside. A table's columns (`Invoices[Sales]`,
// `Invoices[[#This Row],[Sales]]`) read alike in both grammars, whatever their
// names hold; `tables` tells whether the formula names one.
std::optional<QString> withSeparators(const QString& formula, QChar from, QChar to, QStringView refused,
                                      bool* tables = nullptr)
{
    QString text = formula;
    bool quoted = false;
    int bracketed = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar& c = text[i];
        if (c == u'"' && bracketed == 0) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'[') {
            ++bracketed;
            if (tables)
                *tables = true;
        } else if (c == u']' && bracketed > 0) {
            --bracketed;
        } else if (c == from) {
            c = to;
        } else if (bracketed == 0 && refused.contains(c) && !(c == u'.' && isDecimalPoint(text, i))) {
            return std::nullopt;
        }
    }
    if (bracketed != 0)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> excelFormulaOf(const QString& engineText)
{
    // Other sheets ($Sheet2.A1), quoted names, errors, arrays, the
    // intersection and union operators, dotted names, and the logical
    // constants, which the engine writes as calls, differ otherwise.
    auto text = withSeparators(engineText, u';', u',', u".!{}|~'#]");
    if (!text || text->contains(QLatin1String("TRUE("), Qt::CaseInsensitive) ||
        text->contains(QLatin1String("FALSE("), Qt::CaseInsensitive))
        return std::nullopt;
    return vba::withExcelFunctionNames(*text);
}

std::optional<QString> engineTableFormulaOf(const QString& excelText)
{
    bool tables = false;
    const auto text = withSeparators(excelText, u',', u';', u"!{}'#", &tables);
    if (!text || !tables)
        return std::nullopt;
    return vba::withEngineFunctionNames(*text);
}

} // namespace xl::detail
