/*
 * Turns rows of cell values into a map that remembers entry order. rows_to_dict skips the header
 * row, gives each key its text form and each value its narrowest fitting type, then inserts the
 * pair. Lookups and inserts walk a plain vector, so their cost grows with the number of keys.
 */
#include "controller/excel_ops/range_dict.h"

#include "tool/utility/python_json.h"

#include <QRegularExpression>

#include <cmath>

namespace orv
{

void RangeDict::insert(const QString& key, const DictValue& value)
{
    // A repeated key keeps its first place and takes the new value: a=1, b=2, a=3 leaves a=3, b=2.
    for (auto& item : items_) {
        if (item.first == key) {
            item.second = value;
            return;
        }
    }
    items_.emplace_back(key, value);
}

// The pointer leads into the vector, so inserting a new key may invalidate it.
const DictValue* RangeDict::find(const QString& key) const
{
    for (const auto& item : items_)
        if (item.first == key)
            return &item.second;
    return nullptr;
}

namespace
{

QString shortestReal(double value)
{
    return QString::fromStdString(py_float_repr(value));
}

std::optional<QDateTime> parseDateTime(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2}) (\\d{1,2}):(\\d{1,2}):(\\d{1,2})$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks digits only; "2024-02-30 10:00:00" matches it but is no real date, so the
    // cell stays text.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

DictValue convert_range_value(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Double: {
        const double d = value.toDouble();
        // The bound lies just under the largest long long, which keeps the cast defined. 5.0
        // becomes 5, while 0.1, infinities and larger reals go on to Decimal.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.2e18)
            return static_cast<long long>(d);
        return Decimal{shortestReal(d)};
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date();
        return dt;
    }
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        break;
    }
    const QString text = value.toString();
    // Both patterns are anchored at each end, so a text can match only one of them, and text
    // around a date prevents a match.
    if (const auto dt = parseDateTime(text))
        return *dt;
    if (const auto date = parseDate(text))
        return *date;
    return text;
}

QString range_key_text(const QVariant& key)
{
    return QString::fromStdString(py_str(key));
}

RangeDict rows_to_dict(const std::vector<std::vector<QVariant>>& rows)
{
    RangeDict dict;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() < 2)
            continue;
        // Only invalid variants count as empty here; an empty string is a valid value and is kept.
        if (!row[0].isValid() || !row[1].isValid())
            continue;
        dict.insert(range_key_text(row[0]), convert_range_value(row[1]));
    }
    return dict;
}

} // namespace orv
