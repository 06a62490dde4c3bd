// Range rules: numbers, dates and times between literal bounds, "today" or
// the values of another column.
#include "controller/excel_cell_ops/parse_datetime.h"
#include "data/data_validation/data_validation.h"

#include <QDate>
#include <QTime>

namespace orv
{

namespace
{

bool isNumericType(const QString& type)
{
    return type == QStringLiteral("int") || type == QStringLiteral("decimal") ||
           type == QStringLiteral("float");
}

bool isDateType(const QString& type)
{
    return type == QStringLiteral("date") || type == QStringLiteral("datetime");
}

// Takes text that reads as a number as well as real numbers, so a cell holding the text 12 can
// pass a numeric range.
std::optional<double> numericReading(const QVariant& value)
{
    if (const auto number = number_of(value))
        return number;
    if (value.typeId() == QMetaType::QString)
        return read_number(value.toString());
    return std::nullopt;
}

// A bound: nothing, a literal, or the header text of another column.
struct Bound {
    QVariant literal;
    std::optional<int> column; // 0-based table column of a column reference
    Json shown = nullptr;      // the bound as the finding's rule shows it
    bool set = false;
};

// The dictionary maps header text to 1-based column numbers, and the result is 0-based. A number
// outside the table gives nothing, and the caller then reads the text as a literal.
std::optional<int> referencedColumn(const Json& col_name_dict, const QString& text, int columns)
{
    const std::string key = text.toStdString();
    if (!col_name_dict.is_object() || !col_name_dict.contains(key) || !col_name_dict[key].is_number_integer())
        return std::nullopt;
    const int q = col_name_dict[key].get<int>() - 1;
    return q >= 0 && q < columns ? std::optional<int>(q) : std::nullopt;
}

enum class BoundSide { Lower, Upper };

// The forms are tried in a fixed order: number, empty, column header, numeric text, date text. A
// header therefore wins over a literal of the same text, so a column headed 100 is a reference and
// not the number 100.
Bound boundOf(const Json& raw, BoundSide side, const QString& type, const Json& col_name_dict, int columns,
              const QDateTime& now)
{
    Bound bound;
    bound.shown = raw;
    if (raw.is_number()) {
        bound.literal = raw.get<double>();
        // Zero is a real limit for numeric types, but for dates and times it means that no bound
        // is set.
        bound.set = isNumericType(type) || raw.get<double>() != 0;
        return bound;
    }
    if (!raw.is_string() || raw.get<std::string>().empty())
        return bound;
    const QString text = QString::fromStdString(raw.get<std::string>());
    // Set even if the text turns out unreadable. The literal then stays empty and puts no limit on
    // the cells, but they are still tested for being of the rule's type.
    bound.set = true;
    if ((bound.column = referencedColumn(col_name_dict, text, columns)))
        return bound;
    if (isNumericType(type)) {
        if (const auto number = read_number(text))
            bound.literal = *number;
        return bound;
    }
    // "today" is the whole day: its start as a lower bound and its last moment
    // as an upper bound, so every date and time of today passes either way. A
    // date written with "today" in it reads the current date.
    if (text == QStringLiteral("today")) {
        bound.literal = side == BoundSide::Lower ? QDateTime(now.date(), QTime(0, 0))
                                                 : QDateTime(now.date(), QTime(23, 59, 59, 999));
    } else if (text.startsWith(QStringLiteral("today"))) {
        QString written = text;
        written.replace(QStringLiteral("today"), now.date().toString(QStringLiteral("yyyy-MM-dd")));
        bound.literal = parse_datetime(written);
    } else if (is_date_time(text) != QStringLiteral("None")) {
        bound.literal = parse_datetime(text);
    }
    // The finding shows the resolved date instead of the word it was written with. Column
    // references and numeric bounds have returned above and keep the form the rule gave them.
    if (bound.literal.isValid())
        bound.shown = finding_value(bound.literal);
    return bound;
}

// -1, 0 or 1 for two values of one kind; nothing when they cannot be ordered.
std::optional<int> compareValues(const QVariant& a, const QVariant& b)
{
    // Numbers are tried before the types are compared, so an integer and a floating-point value
    // can still be ordered, and nearly equal ones count as 0.
    const auto x = number_of(a);
    const auto y = number_of(b);
    if (x && y)
        return nearly_equal(*x, *y) ? 0 : (*x < *y ? -1 : 1);
    // A number against a text, for example, has no order; the caller takes the empty result as no
    // failure.
    if (a.typeId() != b.typeId())
        return std::nullopt;
    if (a.typeId() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime() ? 0 : (a.toDateTime() < b.toDateTime() ? -1 : 1);
    if (a.typeId() == QMetaType::QTime)
        return a.toTime() == b.toTime() ? 0 : (a.toTime() < b.toTime() ? -1 : 1);
    if (a.typeId() == QMetaType::QString)
        return a.toString() == b.toString() ? 0 : (a.toString() < b.toString() ? -1 : 1);
    return std::nullopt;
}

} // namespace

// Names the kind of a value as date, datetime or time, or the text None when it is none of them.
// Midnight counts as having no time of day, so a QDateTime at 00:00 is a date.
QString is_date_time(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().time() == QTime(0, 0) ? QStringLiteral("date") : QStringLiteral("datetime");
    case QMetaType::QDate:
        return QStringLiteral("date");
    case QMetaType::QTime:
        return value.toTime() == QTime(0, 0) ? QStringLiteral("date") : QStringLiteral("time");
    case QMetaType::QString: {
        const auto parts = read_date_time_parts(value.toString(), true);
        if (!parts)
            return QStringLiteral("None");
        // A time of 0:00 without a date also ends up as a date here, in step with the QTime case
        // above.
        const bool midnight = !parts->time || *parts->time == QTime(0, 0);
        if (midnight)
            return QStringLiteral("date");
        return parts->date ? QStringLiteral("datetime") : QStringLiteral("time");
    }
    default:
        // A bare number is no date: the engine gives dates as dates.
        return QStringLiteral("None");
    }
}

// Three answers: true or false for a type that is known, nothing for one that is not. A value that
// cannot be read as the type is false even when neither bound is given.
std::optional<bool> is_valid_between(const QVariant& value, const QString& type, const QVariant& min_value,
                                     const QVariant& max_value)
{
    if (isNumericType(type)) {
        const auto number = numericReading(value);
        if (!number)
            return false;
        // A bound that yields no number sets no limit on its side.
        const auto lo = number_of(min_value);
        const auto hi = number_of(max_value);
        // The nearly_equal test lets a value through that lies below the limit by no more than a
        // rounding difference; the upper limit works the same way.
        if (lo && *number < *lo && !nearly_equal(*number, *lo))
            return false;
        if (hi && *number > *hi && !nearly_equal(*number, *hi))
            return false;
        return true;
    }
    if (isDateType(type)) {
        // Everything is brought to a QDateTime first, a plain date as its midnight. Text counts if
        // it parses to a date and time; text that parses to a bare time leaves d invalid and
        // fails.
        QDateTime d;
        if (value.typeId() == QMetaType::QDateTime)
            d = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            d = QDateTime(value.toDate(), QTime(0, 0));
        else if (const QVariant parsed = parse_datetime(value); parsed.typeId() == QMetaType::QDateTime)
            d = parsed.toDateTime();
        if (!d.isValid())
            return false;
        // A bound of another kind, such as a plain number, is ignored instead of failing the cell.
        if (min_value.typeId() == QMetaType::QDateTime && d < min_value.toDateTime())
            return false;
        if (max_value.typeId() == QMetaType::QDateTime && d > max_value.toDateTime())
            return false;
        return true;
    }
    if (type == QStringLiteral("time")) {
        QTime t;
        // Of a full date and time just the time of day is compared, so the same limits hold on
        // each day.
        if (value.typeId() == QMetaType::QDateTime)
            t = value.toDateTime().time();
        else if (value.typeId() == QMetaType::QTime)
            t = value.toTime();
        else if (const QVariant parsed = parse_datetime(value); parsed.typeId() == QMetaType::QTime)
            t = parsed.toTime();
        if (!t.isValid())
            return false;
        if (min_value.typeId() == QMetaType::QTime && t < min_value.toTime())
            return false;
        if (max_value.typeId() == QMetaType::QTime && t > max_value.toTime())
            return false;
        return true;
    }
    return std::nullopt;
}

// Literal bounds and column bounds are checked in two separate passes over the rows, and both add
// to one list of failures. now is passed in, so all rules of a call share the same idea of today.
Json check_column_range(const CheckTable& df, const RuleMap& cols_dict, const Json& col_name_dict,
                        const QDateTime& now, Json& skipped)
{
    Json result = Json::object();
    for (const auto& [key, rule] : cols_dict) {
        if (!rule.is_object() || !rule.contains("type") || !rule["type"].is_string()) {
            skip_rule(skipped, "range", key, QStringLiteral("rule without type"));
            continue;
        }
        const auto column = rule_column(df, key, skipped, "range");
        if (!column)
            continue;
        const QString type = QString::fromStdString(rule["type"].get<std::string>());
        Json finding = {{"valid", true},
                        {"col_name", df.names[*column].toStdString()},
                        {"invalid_cells", Json::array()},
                        {"type", type.toStdString()},
                        {"additional_check", nullptr}};
        const bool tested = isNumericType(type) || isDateType(type) || type == QStringLiteral("time");
        // A type without a range test still gets a finding, and that finding says valid.
        if (!tested) {
            result[std::to_string(key)] = finding;
            continue;
        }
        const Bound lo =
            boundOf(rule.value("min", Json(nullptr)), BoundSide::Lower, type, col_name_dict, df.columnCount(), now);
        const Bound hi =
            boundOf(rule.value("max", Json(nullptr)), BoundSide::Upper, type, col_name_dict, df.columnCount(), now);
        Json failures = Json::array();
        auto fail = [&](int r) {
            failures.push_back({{"row", r + 1}, {"col", key}, {"value", finding_value(df.at(r, *column))}});
        };
        // Missing and error cells have findings of their own.
        auto skipped_cell = [](const QVariant& v) { return is_missing(v) || is_cell_error(v); };
        // Also runs for a bound that is a column reference. Its literal is empty, so on that side
        // this pass tests merely whether the cell reads as the type; the comparison follows in the
        // next loop.
        if (lo.set || hi.set) {
            for (int r = 0; r < df.rowCount(); ++r) {
                // The comparison with false is deliberate in its effect: an empty optional is not
                // equal to false, so a cell without a verdict is not reported.
                if (!skipped_cell(df.at(r, *column)) &&
                    is_valid_between(df.at(r, *column), type, lo.literal, hi.literal) == false)
                    fail(r);
            }
        }
        // sign is the comparison result that breaks the bound: -1 for the lower, 1 for the upper.
        // A cell of 8 against a minimum column holding 10 compares as -1 and fails, while values
        // that cannot be ordered match neither sign.
        for (const auto& [bound, sign] : {std::pair{&lo, -1}, std::pair{&hi, 1}}) {
            if (!bound->column)
                continue;
            for (int r = 0; r < df.rowCount(); ++r) {
                const QVariant& mine = df.at(r, *column);
                const QVariant& other = df.at(r, *bound->column);
                if (skipped_cell(mine) || skipped_cell(other))
                    continue;
                if (compareValues(mine, other) == sign)
                    fail(r);
            }
        }
        if (!failures.empty()) {
            finding["valid"] = false;
            finding["invalid_cells"] = failures;
            // The limits are added to failed findings alone; a valid one has no rule entry.
            finding["rule"] = {{"min", lo.shown}, {"max", hi.shown}};
        }
        result[std::to_string(key)] = finding;
    }
    return result;
}

} // namespace orv
