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

} // namespace

std::optional<QString> excelFormulaOf(const QString& engineText)
{
    // Other sheets ($Sheet2.A1), quoted names, errors, arrays, the
    // intersection and union operators, dotted names, and the logical
    // constants, which the engine writes as calls, differ otherwise. A
    // decimal point reads alike. A table's columns (`Invoices[Sales]`,
    // `Invoices[[#This Row],[Sales]]`) read as Excel's, whatever their names
    // hold; the engine's parser prints them without the table ("Sales").
    static const QString other = QStringLiteral(".!{}|~'#]");
    QString text = engineText;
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
        } else if (c == u']' && bracketed > 0) {
            --bracketed;
        } else if (c == u';') {
            c = u',';
        } else if (bracketed == 0 && c == u'.' && isDecimalPoint(text, i)) {
            continue;
        } else if (bracketed == 0 && other.contains(c)) {
            return std::nullopt;
        }
    }
    if (bracketed != 0)
        return std::nullopt;
    if (text.contains(QLatin1String("TRUE("), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("FALSE("), Qt::CaseInsensitive))
        return std::nullopt;
    return vba::withExcelFunctionNames(text);
}

} // namespace xl::detail
