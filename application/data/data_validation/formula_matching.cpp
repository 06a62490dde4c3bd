// The formula matching rule: a column equals an arithmetic formula of others.
#include "app_config/logger.h"
#include "data/data_validation/data_validation.h"
#include "data/data_validation/formula_evaluator.h"
#include "platform/excel/address.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace orv
{

namespace
{

// One text cell is enough to answer true, which makes the caller clean the whole column.
bool holdsText(const CheckTable& df, int column)
{
    for (const auto& row : df.rows) {
        if (row[column].typeId() == QMetaType::QString)
            return true;
    }
    return false;
}

// A single entry with dashes for row and column, because the failure concerns the formula as a
// whole and not one cell.
Json evalError(const QString& message)
{
    return Json::array({{{"row", "-"}, {"col", "-"}, {"value", ("Eval error: " + message).toStdString()}}});
}

} // namespace

// Text such as "RMB 1,234.50" is cut down to "1,234.50" before read_number sees it. A value that
// is not text comes back unchanged if it is a number; whatever yields no number becomes an empty
// QVariant.
QVariant clean_currency_value(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return number_of(value) ? value : QVariant();
    // Currency words and signs and blanks go; what is left must be a number.
    static const QRegularExpression noise(QStringLiteral("[^\\d.,()%+\\-eE]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    QString text = value.toString();
    // Has to run before the noise pattern, which keeps e and E for exponents: "EUR 5" stripped of
    // noise first would leave "E5". The minimum of two letters spares the single e of "1.5e3".
    text.remove(letters); // currency codes such as RMB, HKD, NT
    text.remove(noise);
    const auto number = read_number(text);
    return number ? QVariant(*number) : QVariant();
}

// Each rule ends either as a skipped entry or as a finding under its key. The table is changed on
// the way: cleaned operand values replace the text in df, so later rules and the caller see them
// too.
Json check_matching(CheckTable& df, const RuleMap& cols_dict, int column_offset, Json& skipped)
{
    Json result = Json::object();
    for (const auto& [key, rule] : cols_dict) {
        if (!rule.is_object() || !rule.contains("formula_placeholder") ||
            !rule["formula_placeholder"].is_string() || !rule.contains("columns_letter") ||
            !rule["columns_letter"].is_array()) {
            skip_rule(skipped, "matching", key, QStringLiteral("rule without formula or columns"));
            continue;
        }
        const auto column = rule_column(df, key, skipped, "matching");
        if (!column)
            continue;
        std::vector<int> operands;
        bool lettersOk = true;
        for (const Json& letter : rule["columns_letter"]) {
            const int number =
                letter.is_string() ? xl::columnNumber(QString::fromStdString(letter.get<std::string>())) : 0;
            // Turns the 1-based sheet column into a 0-based table column: sheet column 4 with a
            // column_offset of 2 gives 4 - 1 - 2 = 1. An entry that is not a string came out as 0
            // and fails the test on number below.
            const int q = number - 1 - column_offset;
            if (number < 1 || q < 0 || q >= df.columnCount()) {
                lettersOk = false;
                break;
            }
            operands.push_back(q);
        }
        if (!lettersOk) {
            skip_rule(skipped, "matching", key, QStringLiteral("operand column outside the table"));
            continue;
        }
        // Columns without text are left alone. A column listed twice as an operand is cleaned
        // once, since the first pass leaves no text in it.
        for (const int q : operands) {
            if (holdsText(df, q)) {
                for (auto& row : df.rows)
                    row[q] = clean_currency_value(row[q]);
            }
        }

        Json finding = {{"valid", true},
                        {"col_name", df.names[*column].toStdString()},
                        {"invalid_cells", Json::array()},
                        {"type", "digital"},
                        {"additional_check", rule.value("formula_column", Json(nullptr))}};
        QString formula = QString::fromStdString(rule["formula_placeholder"].get<std::string>());
        // The parser knows no equals sign, so each leading one has to go before parsing.
        while (formula.startsWith(QLatin1Char('=')))
            formula.remove(0, 1);
        QString shown = formula;
        for (const int q : operands) {
            // The inserted col[...] contains no VAR, so the next search finds the next
            // placeholder: VAR+VAR with operands 3 and 5 is logged as col[3]+col[5]. The parser
            // gets formula, not this text.
            const qsizetype at = shown.indexOf(QStringLiteral("VAR"));
            if (at >= 0)
                shown.replace(at, 3, QStringLiteral("col[%1]").arg(q));
        }
        setupLogger().debug(QStringLiteral("Evaluating formula: ") + shown);

        QString error;
        const auto evaluator = FormulaEvaluator::parse(formula, operands, &error);
        std::vector<std::vector<double>> rows;
        if (evaluator) {
            // The numbers of all rows are gathered before any row is compared, so a bad operand
            // yields one error for the rule and no partial list of mismatches. The loop ends after
            // the row that set the error.
            for (int r = 0; r < df.rowCount() && error.isEmpty(); ++r) {
                std::vector<double> values;
                for (const int q : evaluator->columns()) {
                    const QVariant& v = df.at(r, q);
                    if (is_missing(v)) {
                        // Keeps the place of the missing operand in the row; the expected value of
                        // that row then becomes not-a-number as well.
                        values.push_back(std::numeric_limits<double>::quiet_NaN());
                    } else if (const auto n = number_of(v)) {
                        values.push_back(*n);
                    } else {
                        error = QStringLiteral("column %1 holds values that are not numbers").arg(q + 1);
                    }
                }
                rows.push_back(std::move(values));
            }
        }
        // Covers both failures, a formula that does not parse and an operand that is no number.
        // Past this block error is empty, so evaluator holds a value and rows has an entry for
        // each table row.
        if (!error.isEmpty()) {
            setupLogger().error(QStringLiteral("公式执行错误: ") + shown + QStringLiteral("，错误：") +
                                error);
            finding["valid"] = false;
            finding["invalid_cells"] = evalError(error);
            result[std::to_string(key)] = finding;
            continue;
        }
        Json mismatches = Json::array();
        for (int r = 0; r < df.rowCount(); ++r) {
            // An empty or error cell in the checked column has a finding of its own.
            if (is_missing(df.at(r, *column)) || is_cell_error(df.at(r, *column)))
                continue;
            const double expected = evaluator->evaluate(rows[r]);
            const auto actual = number_of(df.at(r, *column));
            // A checked cell that is no number at all counts as a mismatch. The reported row is
            // 1-based within the table, while the column is the rule's key.
            if (!actual || !nearly_equal(*actual, expected))
                mismatches.push_back(
                    {{"row", r + 1}, {"col", key}, {"value", finding_value(df.at(r, *column))}});
        }
        if (!mismatches.empty()) {
            finding["valid"] = false;
            finding["invalid_cells"] = mismatches;
        }
        result[std::to_string(key)] = finding;
    }
    return result;
}

} // namespace orv
