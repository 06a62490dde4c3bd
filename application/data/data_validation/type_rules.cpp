// Type, sign and pattern rules.
#include "data/data_validation/data_validation.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <cmath>

namespace orv
{

namespace
{

// A pattern from the service runs over every cell on the GUI thread: long
// patterns and texts are refused, and a rule whose matching takes longer
// than this in total is given up as a rule error.
constexpr qsizetype kMaxPatternLength = 1000;
constexpr qsizetype kMaxSubjectLength = 10000;
constexpr qint64 kPatternBudgetMs = 2000;

// Tests the value and not its storage type: 3.0 is whole, 3.5 is not, as its floor is 3. The
// isfinite test is needed because infinity equals its own floor.
bool isWholeNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return true;
    const auto number = number_of(value);
    return number && std::isfinite(*number) && *number == std::floor(*number);
}

Json cellEntry(int r, int key, const QVariant& value)
{
    return {{"row", r + 1}, {"col", key}, {"value", finding_value(value)}};
}

} // namespace

// A rule goes through up to three stages: its pattern is prepared, each cell is tested against the
// type, and a numeric column that passed may be searched for negative numbers. A rule that cannot
// be applied goes to skipped and leaves no finding.
Json check_columns_validation(const CheckTable& df, const RuleMap& cols_dict, Json& skipped)
{
    Json result = Json::object();
    for (const auto& [key, rule] : cols_dict) {
        if (!rule.is_object() || !rule.contains("type") || !rule["type"].is_string()) {
            skip_rule(skipped, "type", key, QStringLiteral("rule without type"));
            continue;
        }
        const auto column = rule_column(df, key, skipped, "type");
        if (!column)
            continue;
        const QString type = QString::fromStdString(rule["type"].get<std::string>());
        std::optional<QRegularExpression> pattern;
        if (type == QStringLiteral("special")) {
            const QString text = rule.contains("regex") && rule["regex"].is_string()
                                     ? QString::fromStdString(rule["regex"].get<std::string>())
                                     : QString();
            if (text.isEmpty() || text.size() > kMaxPatternLength) {
                skip_rule(skipped, "type", key, QStringLiteral("pattern missing or too long"));
                continue;
            }
            // Anchoring makes the whole text match, not a part of it: \d{3} refuses 1234. The
            // pattern is built once here and reused for each row.
            pattern.emplace(QRegularExpression::anchoredPattern(text),
                            QRegularExpression::UseUnicodePropertiesOption);
            if (!pattern->isValid()) {
                skip_rule(skipped, "type", key,
                          QStringLiteral("pattern does not compile: ") + pattern->errorString());
                continue;
            }
        }

        Json finding = {{"valid", true},
                        {"col_name", df.names[*column].toStdString()},
                        {"invalid_cells", Json::array()},
                        {"type", type.toStdString()},
                        {"additional_check", nullptr}};
        if (pattern)
            finding["regex"] = rule["regex"];

        Json invalid = Json::array();
        QElapsedTimer clock;
        clock.start();
        bool gaveUp = false;
        for (int r = 0; r < df.rowCount() && !gaveUp; ++r) {
            const QVariant& value = df.at(r, *column);
            // Missing and error cells have findings of their own.
            if (is_missing(value) || is_cell_error(value))
                continue;
            // A type name without a branch below leaves this false, so such a column is reported
            // as valid.
            bool fails = false;
            if (type == QStringLiteral("int")) {
                fails = !isWholeNumber(value);
            } else if (type == QStringLiteral("decimal")) {
                fails = !number_of(value).has_value();
            } else if (type == QStringLiteral("date") || type == QStringLiteral("time") ||
                       type == QStringLiteral("datetime")) {
                // The exact kind is not compared with the type. is_date_time() calls a date and
                // time at midnight a date, so a strict comparison would refuse midnight values in
                // a datetime column.
                fails = is_date_time(value) == QStringLiteral("None");
            } else if (pattern) {
                const QString text = text_form(value);
                // An overlong text fails without being matched, because the length is tested
                // first.
                fails = text.size() > kMaxSubjectLength || !pattern->match(text).hasMatch();
                // The clock was started once before the loop, so the budget covers the column and
                // not a single cell.
                gaveUp = clock.elapsed() > kPatternBudgetMs;
            }
            if (fails)
                invalid.push_back(cellEntry(r, key, value));
        }
        // The failures collected so far are dropped, since a list that stops partway would look
        // like a complete result.
        if (gaveUp) {
            skip_rule(skipped, "type", key, QStringLiteral("pattern too slow to check"));
            continue;
        }
        if (!invalid.empty()) {
            finding["valid"] = false;
            finding["invalid_cells"] = invalid;
        }

        const bool numeric = type == QStringLiteral("int") || type == QStringLiteral("decimal");
        const Json negative = rule.value("negative", Json(true));
        // A rule without the key allows negative numbers; false, 0 and an explicit null forbid
        // them. The key has to be tested for because a null value is not the same as an absent
        // one.
        const bool forbidsNegative =
            rule.contains("negative") && (negative.is_null() || negative == false || negative == 0);
        // Runs when the type test found nothing, so invalid_cells is still empty here and ends up
        // holding negative numbers alone. The additional_check entry tells such a finding from a
        // type failure.
        if (numeric && finding["valid"] == true && forbidsNegative) {
            for (int r = 0; r < df.rowCount(); ++r) {
                const auto number = number_of(df.at(r, *column));
                if (number && *number < 0)
                    finding["invalid_cells"].push_back(cellEntry(r, key, df.at(r, *column)));
            }
            if (!finding["invalid_cells"].empty()) {
                finding["valid"] = false;
                finding["additional_check"] = "negative";
            }
        }
        result[std::to_string(key)] = finding;
    }
    return result;
}

} // namespace orv
