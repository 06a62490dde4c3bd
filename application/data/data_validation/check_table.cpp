/*
 * Turns cell values into the forms the rule checks compare and report: a number, a display text, a
 * JSON value or a sheet address. number_of decides what counts as numeric, and text_form and
 * finding_value build on it after taking out booleans, which would otherwise appear as 1 or 0.
 * Numbers written as text go through read_number instead, because number_of does not parse. The
 * last two functions serve the rules themselves: they turn a column number into an index, or note
 * in the caller's list why the rule was skipped.
 */
#include "data/data_validation/check_table.h"

#include "platform/excel/address.h"
#include "platform/excel/types.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace orv
{

bool is_missing(const QVariant& value)
{
    // An empty string is a valid QVariant and so does not count as missing.
    return !value.isValid();
}

bool is_cell_error(const QVariant& value)
{
    return value.typeId() == qMetaTypeId<xl::CellError>();
}

std::optional<double> number_of(const QVariant& value)
{
    // Deciding by stored type keeps the text "12" from passing as a number, which QVariant's own
    // conversion would allow.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    default:
        return std::nullopt;
    }
}

bool nearly_equal(double a, double b)
{
    if (a == b)
        return true;
    // Needed before the tolerance: with an infinite operand both sides of the comparison below are
    // infinite, and infinity would equal 5.
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    // The tolerance grows with the values, 0.001 at one million, and does not drop below 1e-9 near
    // zero.
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

QString text_form(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
        break;
    }
    if (is_cell_error(value))
        return value.value<xl::CellError>().text();
    if (const auto number = number_of(value)) {
        const double d = *number;
        // Below 1e15 a whole double is exact and fits long long, so 3.0 shows as "3".
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
            return QString::number(static_cast<long long>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    return value.toString();
}

Json finding_value(const QVariant& value)
{
    if (is_missing(value))
        return nullptr;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString)
        return value.toString().toStdString();
    if (const auto number = number_of(value)) {
        if (std::isfinite(*number) && *number == std::floor(*number) && std::abs(*number) < 1e15)
            return static_cast<long long>(*number);
        // JSON has no form for infinity or NaN, so they travel as null.
        if (!std::isfinite(*number))
            return nullptr;
        return *number;
    }
    return text_form(value).toStdString();
}

QString cell_address(int row, int column)
{
    return xl::columnLetters(column) + QString::number(row);
}

std::optional<double> read_number(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    // Brackets are removed before the percent sign, so "(5%)" reads as -0.05 while "(5)%" is
    // refused.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    double scale = 1.0;
    if (t.endsWith(QLatin1Char('%'))) {
        scale = 0.01;
        t.chop(1);
        t = t.trimmed();
    }
    // Plain decimals, or thousands groups of three with "," before an optional
    // "." fraction; an exponent only after plain digits.
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // "1,234.5" matches and loses its comma; "12,34" fits neither pattern and gives nothing.
    static const QRegularExpression grouped(QStringLiteral("^[+-]?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    QString digits;
    for (const QChar c : t) {
        // Digits of any script (full-width included) read as their value.
        digits += c.isDigit() && c.digitValue() >= 0 ? QChar(u'0' + c.digitValue()) : c;
    }
    if (grouped.match(digits).hasMatch())
        digits.remove(QLatin1Char(','));
    else if (!plain.match(digits).hasMatch())
        return std::nullopt;
    // Brackets already stand for the minus, so "(-5)" is refused as ambiguous.
    if (negative && (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))))
        return std::nullopt;
    bool ok = false;
    const double value = digits.toDouble(&ok);
    // A text can fit the pattern and still exceed a double, as "1e999" does.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return (negative ? -value : value) * scale;
}

} // namespace orv

namespace orv
{

void skip_rule(Json& skipped, const char* check, int column, const QString& reason)
{
    // The first note creates the list, so callers may pass a null Json.
    if (!skipped.is_array())
        skipped = Json::array();
    skipped.push_back({{"check", check}, {"column", column}, {"reason", reason.toStdString()}});
}

std::optional<int> rule_column(const CheckTable& df, int key, Json& skipped, const char* check)
{
    if (key < 1 || key > df.columnCount()) {
        skip_rule(skipped, check, key, QStringLiteral("column outside the table"));
        return std::nullopt;
    }
    // Rules count columns from 1 and CheckTable::at from 0, so rule column 1 is index 0.
    return key - 1;
}

} // namespace orv
