/*
 * Judges cells and columns in three separate ways: whether a value is an error or empty, what kind
 * of format a number-format code describes, and which type prevails among a column's values.
 * Format codes are first stripped of everything that could imitate a type token, then tested in an
 * order where the earlier test wins. Column types are decided by counting one vote per recognised
 * value.
 */
#include "controller/excel_cell_ops/excel_cell_handler.h"

#include "platform/excel/range.h"
#include "platform/excel/types.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace orv
{

namespace
{

// Covers the dollar, the yen or yuan sign in its normal and full-width forms, and the euro.
bool isCurrencySign(QChar c)
{
    return c == QLatin1Char('$') || c == QChar(0x00A5) || c == QChar(0x20AC) || c == QChar(0xFFE5);
}

// The code without what does not decide its type: quoted literals, escaped
// and padding characters, colour and condition tags, and locale tags (of a
// currency tag such as [$¥-804] only the symbol stays; [h] keeps its letter).
// Currency signs survive quoting and escaping: they decide a currency.
QString significantPart(const QString& code)
{
    // Accepts only a run of one repeated letter, so [h] and [mm] count as elapsed time while [Red]
    // and [>100] are dropped.
    static const QRegularExpression elapsed(QStringLiteral("^(h+|m+|s+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString kept;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"')) {
            // Literal words must go because their letters look like tokens: the d in "day"0 would
            // make the number a date. A missing closing quote drops the rest of the code.
            const qsizetype close = code.indexOf(QLatin1Char('"'), i + 1);
            // A quoted currency sign still makes a currency ("$"#,##0 as files store it).
            for (const QChar quoted : code.mid(i + 1, (close < 0 ? code.size() : close) - i - 1))
                if (isCurrencySign(quoted))
                    kept += quoted;
            i = close < 0 ? code.size() : close;
        } else if (c == QLatin1Char('\\') && i + 1 < code.size() && isCurrencySign(code[i + 1])) {
            kept += code[++i]; // \$#,##0.00, as the engine saves "$#,##0.00"
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // Each of these marks takes the following character with it, so both are skipped. The
            // branch for an escaped currency sign has to come first, or \$ would lose its dollar.
            ++i;
        } else if (c == QLatin1Char('[')) {
            // For [$¥-804]#,##0.00 the tag text is $¥-804. Dropping the dollar and keeping what
            // stands before the dash leaves ¥#,##0.00. A tag such as [$-409] has nothing before
            // the dash and adds nothing.
            const qsizetype close = code.indexOf(QLatin1Char(']'), i + 1);
            const QString inner = code.mid(i + 1, (close < 0 ? code.size() : close) - i - 1);
            if (inner.startsWith(QLatin1Char('$')))
                kept += inner.mid(1).section(QLatin1Char('-'), 0, 0);
            else if (elapsed.match(inner).hasMatch())
                kept += inner;
            i = close < 0 ? code.size() : close;
        } else {
            kept += c;
        }
    }
    return kept;
}

// The names are compared whole and with case, whatever locale is in use.
bool isGeneralName(const QString& code)
{
    for (const auto& [locale, name] : ExcelCellHandler::general_format_names()) {
        if (code == name)
            return true;
    }
    return false;
}

} // namespace

const std::vector<std::pair<QString, QString>>& ExcelCellHandler::general_format_names()
{
    static const std::vector<std::pair<QString, QString>> names = {
        {QStringLiteral("en_US"), QStringLiteral("General")},
        {QStringLiteral("zh_CN"), QStringLiteral("G/通用格式")},
        {QStringLiteral("zh_TW"), QStringLiteral("G/通用格式")},
        {QStringLiteral("ja_JP"), QStringLiteral("標準")},
        {QStringLiteral("ko_KR"), QStringLiteral("일반")},
        {QStringLiteral("de_DE"), QStringLiteral("Standard")},
        {QStringLiteral("fr_FR"), QStringLiteral("Standard")},
        {QStringLiteral("es_ES"), QStringLiteral("General")},
        {QStringLiteral("it_IT"), QStringLiteral("Generale")},
        {QStringLiteral("ru_RU"), QStringLiteral("Общий")},
        {QStringLiteral("pt_PT"), QStringLiteral("Geral")},
        {QStringLiteral("nl_NL"), QStringLiteral("Algemeen")},
    };
    return names;
}

const ErrorType* ExcelCellHandler::check_cell_integrity(const xl::Range& cell) const
{
    // Formulas come as rows of cells, and only the first cell counts. An empty result is taken as
    // no formula.
    const auto formulas = cell.formulas();
    const QString formula =
        formulas.empty() || formulas.front().empty() ? QString() : formulas.front().front();
    return integrity_of(cell.value(), formula);
}

// Error values arrive either as their own type or as plain text. Any text starting with # is
// treated as an error, and one not in the table is reported as xlErrorUnknown. A cell without a
// value is fine only when a formula stands behind it.
const ErrorType* ExcelCellHandler::integrity_of(const QVariant& value, const QString& formula)
{
    if (value.typeId() == qMetaTypeId<xl::CellError>())
        return &ExcelCellErrors::get_error_info(value.value<xl::CellError>().text());
    if (value.typeId() == QMetaType::QString && value.toString().startsWith(QLatin1Char('#')))
        return &ExcelCellErrors::get_error_info(value.toString());
    if (!value.isValid())
        return formula.startsWith(QLatin1Char('=')) ? nullptr : &ExcelCellErrors::xlWarnNone();
    return nullptr;
}

QString ExcelCellHandler::get_cell_format_type(const std::optional<QString>& number_format)
{
    if (!number_format)
        return QStringLiteral("other");
    // The General names must be settled before the letter tests: the d in Standard would otherwise
    // make it a date.
    if (isGeneralName(*number_format))
        return QStringLiteral("general");
    const QString code = significantPart(*number_format);
    // Catches General behind a tag, as in [Red]General. The comparison avoids a second search when
    // stripping changed nothing.
    if (code != *number_format && isGeneralName(code))
        return QStringLiteral("general");
    if (code == QStringLiteral("@"))
        return QStringLiteral("text");

    // Date and time tokens decide before digit placeholders, so that seconds
    // with decimals stay a time. "m" is a month unless hours or seconds stand
    // beside it.
    QString lower = code.toLower();
    // The m of a lone AM/PM marker would otherwise pass for a month.
    lower.remove(QStringLiteral("am/pm")).remove(QStringLiteral("a/p"));
    // Tested before hours, so yyyy-mm-dd hh:mm is a date although it also shows a time.
    if (lower.contains(QLatin1Char('y')) || lower.contains(QLatin1Char('d')))
        return QStringLiteral("date");
    // The month test below relies on this one coming first: mm:ss.00 ends here as a time, while a
    // lone mmm goes on to be a date.
    if (lower.contains(QLatin1Char('h')) || lower.contains(QLatin1Char('s')))
        return QStringLiteral("time");
    if (lower.contains(QLatin1Char('m')))
        return QStringLiteral("date");

    // Without a digit placeholder a code is not numeric, so a currency sign alone gives "other".
    // Percent is tested before currency, and currency before fraction, so a code showing several
    // signs takes the earliest.
    if (code.contains(QLatin1Char('0')) || code.contains(QLatin1Char('#')) ||
        code.contains(QLatin1Char('?'))) {
        if (code.contains(QLatin1Char('%')) || code.contains(QChar(0x2030)) ||
            code.contains(QStringLiteral("permil")))
            return QStringLiteral("percentage");
        if (std::any_of(code.begin(), code.end(), isCurrencySign))
            return QStringLiteral("currency");
        if (code.contains(QStringLiteral("?/?")))
            return QStringLiteral("fraction");
        return QStringLiteral("decimal");
    }
    return QStringLiteral("other");
}

QString ExcelCellHandler::detect_column_type(const std::vector<QVariant>& values, const QString& ref_type)
{
    if (ref_type == QStringLiteral("currency") || ref_type == QStringLiteral("percentage"))
        return ref_type;
    // Neither pattern allows thousands separators, so $1200 is a currency and $1,200 gets no vote.
    static const QRegularExpression currency(QStringLiteral("^\\s*[$¥￥€]\\s*\\d+(\\.\\d+)?\\s*$"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression percent(QStringLiteral("^\\s*\\d+(\\.\\d+)?%\\s*$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Kept in order of first appearance, which settles ties at the end.
    std::vector<std::pair<QString, int>> counts;
    auto count = [&](const QString& type) {
        for (auto& [name, n] : counts) {
            if (name == type) {
                ++n;
                return;
            }
        }
        counts.emplace_back(type, 1);
    };
    for (const QVariant& value : values) {
        switch (value.typeId()) {
        // Empty cells do not vote, so gaps in a column do not affect its type.
        case QMetaType::UnknownType:
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            count(QStringLiteral("date"));
            break;
        case QMetaType::QTime:
            count(QStringLiteral("time"));
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
            count(QStringLiteral("integer"));
            break;
        case QMetaType::Double: {
            const double d = value.toDouble();
            // Tolerates rounding noise: 3.0000001 counts as an integer and 2.5 as a decimal.
            // Infinite and not-a-number values are left out because they cannot be rounded
            // meaningfully.
            if (std::isfinite(d))
                count(std::abs(d - std::round(d)) < 1e-06 ? QStringLiteral("integer")
                                                          : QStringLiteral("decimal"));
            break;
        }
        case QMetaType::QString: {
            const QString text = value.toString().trimmed();
            if (text.isEmpty())
                break;
            if (currency.match(text).hasMatch()) {
                count(QStringLiteral("currency"));
            } else if (percent.match(text).hasMatch()) {
                count(QStringLiteral("percentage"));
            } else {
                bool ok = false;
                // Conversion follows the C locale, so the decimal mark is a point and 1,234 is
                // refused. Text that is not a number casts no vote, so a column of words ends as
                // "unknown".
                text.toDouble(&ok);
                if (ok)
                    count(text.contains(QLatin1Char('.')) ? QStringLiteral("decimal")
                                                          : QStringLiteral("integer"));
            }
            break;
        }
        default:
            break;
        }
    }
    if (counts.empty())
        return QStringLiteral("unknown");
    auto best = counts.begin();
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        // Strictly greater, so the type seen first wins a tie: 5%, 3, 7, 6% gives two votes each
        // and the answer is "percentage".
        if (it->second > best->second)
            best = it;
    }
    return best->first;
}

} // namespace orv
