// The table-level data checks that the service's rule set selects, and the
// builders of the check tables the chat shows. Plain functions without state;
// they run on the GUI thread inside the data-check driver.
//
// A rule that cannot be applied (a missing field, a column outside the
// table, a pattern that does not compile) is skipped: it is appended to
// `skipped` as {"rule_set", "column", "reason"} and the other rules still run.
#pragma once

#include "data/data_validation/check_table.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

namespace xl
{
class Range;
}

namespace orv
{

// ---- missing, error and wrong cells (sheet numbering: table row r lies on
// sheet row start_row + r + 1, table column c on sheet column start_col + c)
Json find_missing_data_cell(const CheckTable& df, int start_row, int start_col);
// Cells showing an error value, and texts equal to an error text.
Json find_wrong_data_cell(const CheckTable& df, int start_row, int start_col);

// ---- whole rows and columns
Json find_duplicate_rows(const CheckTable& df, int start_row);
Json find_duplicate_columns(const CheckTable& df, int start_col);
Json find_blank_rows_columns(const CheckTable& df, int start_row, int start_col);
Json check_non_unique_col(const CheckTable& df, const RuleMap& col_seq_dict, Json& skipped, int offset = 0);

// ---- type, sign and pattern rules
Json check_columns_validation(const CheckTable& df, const RuleMap& cols_dict, Json& skipped);

// ---- number formats, read from the live table range (its top row is the header)
bool check_cell_format(const QString& format_type, const QString& expect_format);
Json check_columns_format(const xl::Range& table_range, const RuleMap& cols_dict, Json& skipped);

// ---- range rules; `now` is the moment "today" bounds are taken from
Json check_column_range(const CheckTable& df, const RuleMap& cols_dict, const Json& col_name_dict,
                        const QDateTime& now, Json& skipped);
std::optional<bool> is_valid_between(const QVariant& value, const QString& type,
                                     const QVariant& min_value = {}, const QVariant& max_value = {});
// "date", "time", "datetime" or "None".
QString is_date_time(const QVariant& value);

// ---- formula matching; cleans text operand columns of df in place
Json check_matching(CheckTable& df, const RuleMap& cols_dict, int column_offset, Json& skipped);
// An amount written as text ("¥3,580.75", "RMB 300", "1,200元") as a number;
// numbers stay, anything unreadable is missing.
QVariant clean_currency_value(const QVariant& value);

// ---- check tables
Json format_dv_result(const Json& invalid_datas, std::pair<int, int> offset = {0, 0},
                      const Json& col_idx_dict = Json::object(), bool show_full_check = true);
Json format_check_all_result(const Json& check_all_result, std::pair<int, int> offset = {0, 0});
Json format_check_complex_result(const Json& check_complex_result, std::pair<int, int> offset = {0, 0});

} // namespace orv
