// Duplicate rows and columns, blank rows and columns, repeated values in
// unique columns.
#include "data/data_validation/data_validation.h"

#include <QDateTime>

#include <map>

namespace orv
{

namespace
{

// Missing values compare equal to one another and to nothing else.
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (is_missing(a) || is_missing(b))
        return is_missing(a) && is_missing(b);
    const auto x = number_of(a);
    const auto y = number_of(b);
    if (x || y)
        return x && y && a.typeId() == b.typeId() && *x == *y;
    return a.typeId() == b.typeId() && text_form(a) == text_form(b);
}

// Orders values for grouping: numbers by value, then everything else by kind
// and text, so the number 1, the text "1" and a date and a text of the same
// spelling stay apart.
struct ValueOrder {
    bool operator()(const QVariant& a, const QVariant& b) const
    {
        const auto x = number_of(a);
        const auto y = number_of(b);
        if (x && y)
            return *x < *y;
        if (x || y)
            return bool(x);
        if (a.typeId() != b.typeId())
            return a.typeId() < b.typeId();
        return text_form(a) < text_form(b);
    }
};

// The key of a repeated value in the column's map: its text, or, when a value
// of another kind took that text already, a form that names the kind.
std::string repeatKey(const QVariant& value, const Json& taken)
{
    const QString text = text_form(value);
    if (!taken.contains(text.toStdString()))
        return text.toStdString();
    if (value.typeId() == QMetaType::QString)
        return ("'" + text + "'").toStdString();
    return (text + " (" + QString::fromLatin1(value.metaType().name()) + ")").toStdString();
}

} // namespace

Json find_duplicate_rows(const CheckTable& df, int start_row)
{
    // Rows compare through their texts; a missing value has a text of its own.
    static const QString missingText = QStringLiteral("\x01nan");
    std::map<std::vector<QString>, std::vector<int>> groups;
    for (int r = 0; r < df.rowCount(); ++r) {
        std::vector<QString> texts;
        for (const QVariant& value : df.rows[r])
            texts.push_back(is_missing(value) ? missingText : text_form(value));
        groups[texts].push_back(r);
    }
    Json result = Json::object();
    for (const auto& [texts, rows] : groups) {
        if (rows.size() < 2)
            continue;
        Json others = Json::array();
        for (size_t i = 1; i < rows.size(); ++i)
            others.push_back(start_row + rows[i] + 1);
        result[std::to_string(start_row + rows.front() + 1)] = others;
    }
    return result;
}

Json find_duplicate_columns(const CheckTable& df, int start_col)
{
    Json result = Json::object();
    for (int i = 0; i < df.columnCount(); ++i) {
        for (int j = i + 1; j < df.columnCount(); ++j) {
            bool equal = true;
            for (int r = 0; r < df.rowCount() && equal; ++r)
                equal = sameValue(df.at(r, i), df.at(r, j));
            if (!equal)
                continue;
            const std::string key = std::to_string(start_col + i);
            if (!result.contains(key))
                result[key] = Json::array();
            result[key].push_back(start_col + j);
        }
    }
    return result;
}

Json find_blank_rows_columns(const CheckTable& df, int start_row, int start_col)
{
    Json rows = Json::array();
    for (int r = 0; r < df.rowCount(); ++r) {
        bool blank = true;
        for (int c = 0; c < df.columnCount() && blank; ++c)
            blank = is_missing(df.at(r, c));
        if (blank)
            rows.push_back(start_row + r + 1);
    }
    Json cols = Json::array();
    for (int c = 0; c < df.columnCount(); ++c) {
        bool blank = true;
        for (int r = 0; r < df.rowCount() && blank; ++r)
            blank = is_missing(df.at(r, c));
        if (blank)
            cols.push_back(start_col + c);
    }
    return {{"blank_rows", rows}, {"blank_cols", cols}};
}

Json check_non_unique_col(const CheckTable& df, const RuleMap& col_seq_dict, Json& skipped, int offset)
{
    Json result = Json::object();
    for (const auto& [key, rule] : col_seq_dict) {
        const auto column = rule_column(df, key, skipped, "unique");
        if (!column)
            continue;
        std::map<QVariant, std::vector<int>, ValueOrder> groups;
        for (int r = 0; r < df.rowCount(); ++r) {
            const QVariant& value = df.at(r, *column);
            if (!is_missing(value))
                groups[value].push_back(r);
        }
        Json values = Json::object();
        for (const auto& [value, rows] : groups) {
            if (rows.size() < 2)
                continue;
            Json entries = Json::array();
            for (const int r : rows) {
                entries.push_back({{"row", r + 1 + offset},
                                   {"col", key + offset},
                                   {"col_name", df.names[*column].toStdString()},
                                   {"value", finding_value(value)}});
            }
            values[repeatKey(value, values)] = entries;
        }
        if (!values.empty())
            result[std::to_string(key + offset)] = values;
    }
    return result;
}

} // namespace orv
