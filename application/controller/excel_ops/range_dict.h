// The value conversions of reading a two-column range as a map: whole numbers
// become integers, other reals exact decimals, midnight date-times and
// date-like texts dates, and keys take their text form.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <utility>
#include <variant>
#include <vector>

namespace orv
{

// A decimal number kept exactly as its shortest text ("0.1").
struct Decimal {
    QString text;
    bool operator==(const Decimal&) const = default;
};

using DictValue = std::variant<bool, long long, Decimal, QDate, QDateTime, QString>;

// Key order is the order in which keys were first entered.
class RangeDict
{
  public:
    void insert(const QString& key, const DictValue& value);
    const std::vector<std::pair<QString, DictValue>>& items() const { return items_; }
    const DictValue* find(const QString& key) const;
    size_t size() const { return items_.size(); }

  private:
    std::vector<std::pair<QString, DictValue>> items_;
};

// Converts one cell value read from Excel (double, QDateTime, QString, bool).
DictValue convert_range_value(const QVariant& value);
// The text form of a key cell: text unchanged, numbers as "2023.0", date-times
// as "2024-03-05 00:00:00", booleans as "True"/"False".
QString range_key_text(const QVariant& key);
// Reads rows (the first a header) into the map; rows with an empty key or value are left out.
RangeDict rows_to_dict(const std::vector<std::vector<QVariant>>& rows);

} // namespace orv
