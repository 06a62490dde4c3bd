// The table under check and the value helpers every rule check shares. Values
// follow the engine's conventions: numbers as doubles, texts, booleans, dates
// as QDateTime, times as QTime, error cells as xl::CellError, and an invalid
// QVariant for an empty (missing) cell.
#pragma once

#include "app_config/json.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace orv
{

struct CheckTable {
    std::vector<QString> names;              // header texts, one per column
    std::vector<std::vector<QVariant>> rows; // data rows below the header

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return static_cast<int>(names.size()); }
    const QVariant& at(int row, int column) const { return rows[row][column]; }
};

// One rule-set entry after its addresses became table column numbers (1-based).
using RuleMap = std::vector<std::pair<int, Json>>;

bool is_missing(const QVariant& value);
bool is_cell_error(const QVariant& value);
// A number or a boolean as a double; nothing for any other value.
std::optional<double> number_of(const QVariant& value);
// Equal within a relative tolerance: sums and products of stored decimals
// (0.1 + 0.2, 19.99 * 3) differ from the typed result in the last bits.
bool nearly_equal(double a, double b);
// The text a value shows: whole numbers without ".0" (the engine gives every
// number as a double), "True"/"False", ISO dates and times, error texts.
QString text_form(const QVariant& value);
// The value as it travels in findings: numbers, texts, booleans, null, and
// dates and times as ISO texts.
Json finding_value(const QVariant& value);
// "C4" for sheet row 4, column 3.
QString cell_address(int row, int column);
// Reads a number written as text: optional sign, digits with one decimal
// point or thousands groups, an exponent, a trailing percent sign, and the
// accounting form "(100)" for -100. Nothing when the text is anything else.
std::optional<double> read_number(const QString& text);

} // namespace orv

namespace orv
{
// Notes a rule that was skipped: {"check", "column", "reason"}.
void skip_rule(Json& skipped, const char* check, int column, const QString& reason);
// The 0-based table column of a rule's column number, or nothing (and the
// rule noted as skipped) when the number lies outside the table.
std::optional<int> rule_column(const CheckTable& df, int key, Json& skipped, const char* check);
} // namespace orv
