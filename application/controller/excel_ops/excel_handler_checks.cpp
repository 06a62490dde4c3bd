// The data checks of the workbook handler: the driver that runs the service's
// rule set over the live table, the header names and the formatting of the
// service's own check answers.
#include "controller/excel_ops/excel_handler.h"
#include "data/data_validation/data_validation.h"
#include "data/error_object/app_exception.h"
#include "data/window_object/messages.h"
#include "platform/excel/address.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cstdio>
#include <map>

namespace orv
{

namespace
{

// check_cells_by_pandas looks its rules up by these exact texts. A spelling that differs there
// would give an empty rule map, not an error.
const char* const kRuleSetKeys[] = {"Unique Column",        "Digital Column",    "Datetime Column",
                                    "Special Column",       "Date Range Column", "Time Range Column",
                                    "Digital Range Column", "Sum Row/Column",    "Amount Matching"};

// Each rule-set entry keyed by table column number (1 at the table's first
// column). A missing entry is empty; an entry or address that names no
// column is noted as skipped.
std::map<std::string, RuleMap> rekey(const Json& rule_set, int first_col, Json& skipped)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^A-Za-z]"));
    std::map<std::string, RuleMap> rekeyed;
    for (const char* key : kRuleSetKeys) {
        RuleMap& rules = rekeyed[key];
        // A rule set that is not a map counts as having no entries, so the checks that need no
        // rules still run. An absent entry is silent, while one present as null or a list is noted
        // as skipped.
        const Json entry = rule_set.is_object() ? rule_set.value(key, Json::object()) : Json::object();
        if (!entry.is_object()) {
            skip_rule(skipped, key, 0, QStringLiteral("rule set entry is not a map"));
            continue;
        }
        for (const auto& [address, rule] : entry.items()) {
            // Only the letters count: "$C$5" becomes "C", which is sheet column 3.
            const int sheetColumn = xl::columnNumber(QString::fromStdString(address).remove(nonLetters));
            if (sheetColumn < 1) {
                skip_rule(skipped, key, 0,
                          QStringLiteral("address names no column: ") + QString::fromStdString(address));
                continue;
            }
            // For a table starting at sheet column 2, sheet column 3 becomes table column 3 - 2 +
            // 1 = 2. A column left of the table comes out as 0 or less.
            const int column = sheetColumn - first_col + 1;
            auto same =
                std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.first == column; });
            // Addresses such as "C2" and "C9" fall on the same column; the later rule replaces the
            // earlier, so a column has one rule per entry.
            if (same != rules.end())
                same->second = rule;
            else
                rules.emplace_back(column, rule);
        }
    }
    return rekeyed;
}

// The later map's rule wins for a column both hold, at the earlier place.
void mergeInto(RuleMap& into, const RuleMap& from)
{
    // Merging {4: c, 5: d} into {2: a, 4: b} gives {2: a, 4: c, 5: d}.
    for (const auto& [column, rule] : from) {
        auto same = std::find_if(into.begin(), into.end(), [&](const auto& r) { return r.first == column; });
        if (same != into.end())
            same->second = rule;
        else
            into.emplace_back(column, rule);
    }
}

// Totals: each total cell against the sum of the numbers of its range, both
// read live.
Json checkTotals(const xl::Worksheet& sheet, const Json& totals, Json& skipped)
{
    // Holds only the totals that disagree, so an empty map means no mismatch was found, though
    // some totals may have been skipped.
    Json sum_cells = Json::object();
    if (!totals.is_object())
        return sum_cells;
    for (const auto& [address, rule] : totals.items()) {
        const QString where = QString::fromStdString(address);
        if (!rule.is_object() || !rule.contains("range") || !rule["range"].is_string()) {
            skip_rule(skipped, "Sum Row/Column", 0, QStringLiteral("total without range: ") + where);
            continue;
        }
        // The try block covers a single total, so an address that cannot be read is noted as
        // skipped and the remaining totals are still compared.
        try {
            double sum = 0;
            for (const auto& row :
                 sheet.range(QString::fromStdString(rule["range"].get<std::string>())).values()) {
                for (const QVariant& value : row) {
                    // Cells without a number add nothing, so a range holding none sums to 0.
                    if (const auto number = number_of(value))
                        sum += *number;
                }
            }
            const QVariant total = sheet.range(where).value();
            const auto totalNumber = number_of(total);
            // A total cell that holds no number is a finding too, and the comparison allows for
            // rounding in the floating-point sum.
            if (!totalNumber || !nearly_equal(*totalNumber, sum)) {
                sum_cells[address] = {{"address", address},
                                      {"range", rule["range"]},
                                      {"value", finding_value(total)},
                                      {"sum_value", finding_value(sum)}};
            }
        } catch (const std::exception& e) {
            skip_rule(skipped, "Sum Row/Column", 0,
                      where + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    return sum_cells;
}

} // namespace

// Reads the table once into memory, turns the rules into table columns, runs the checks and
// returns the formatted result first and the raw findings second. Headers carry sheet positions
// while rules carry table columns, so the offsets passed along must match their side.
std::pair<Json, Json> ExcelHandler::check_cells_by_pandas(const std::optional<xl::Range>& sheet_range,
                                                          const Json& llm_data_valids)
{
    const xl::Worksheet ws = current_sheet();
    const xl::Range range = sheet_range ? *sheet_range : ws.usedRange();
    const HeaderMap headers = get_row_col_headers(range).first;
    // The code below takes the first header without asking, so an empty header list has to stop
    // here.
    if (headers.empty())
        throw AppException(4000, ExcelMessages::get_message(QStringLiteral("check_no_header")),
                           QStringLiteral("excel"));

    // The table runs from its header row and first header down to the range's
    // last row, read live in one block: unsaved edits count, and nothing below
    // the table does.
    const int header_row = headers.front().position.first;
    const int first_col = headers.front().position.second;
    const int end_row = range.row() + range.rowsCount() - 1;
    // Counts one column per header, taking them as adjacent: four headers from column 2 end at
    // column 5.
    const int end_col = first_col + static_cast<int>(headers.size()) - 1;
    // The maximum keeps at least the header row in the block, so block.front() exists; a table
    // with nothing below it simply has no rows.
    const xl::Range table_range =
        ws.range(xl::formatAddress({header_row, first_col, std::max(end_row, header_row), end_col}, false));
    const xl::Rows block = table_range.values();
    CheckTable table;
    for (const QVariant& name : block.front())
        table.names.push_back(text_form(name));
    // Row 0 of the table is therefore sheet row header_row + 1.
    table.rows.assign(block.begin() + 1, block.end());

    // Keyed by sheet column number as text, unlike the rules and col_name_dict, which count from
    // the table's first column.
    Json col_idx_dict = Json::object();
    for (const HeaderEntry& header : headers) {
        col_idx_dict[std::to_string(header.position.second)] = {
            {"pos", {header.position.first, header.position.second}},
            {"name", text_form(header.title).toStdString()}};
    }
    const Json col_name_dict = get_column_by_name(table_range);

    Json skipped = Json::array();
    std::map<std::string, RuleMap> rules = rekey(llm_data_valids, first_col, skipped);
    std::printf("new llm valids: %s\n", llm_data_valids.dump().c_str());

    // These are copies, so the entries in rules stay as they were. Where a column appears in
    // several, Special beats Datetime, which beats Digital; below, Digital Range beats Time Range,
    // which beats Date Range.
    RuleMap typed = rules["Digital Column"];
    mergeInto(typed, rules["Datetime Column"]);
    mergeInto(typed, rules["Special Column"]);
    RuleMap ranged = rules["Date Range Column"];
    mergeInto(ranged, rules["Time Range Column"]);
    mergeInto(ranged, rules["Digital Range Column"]);

    Json invalid_datas = Json::object();
    invalid_datas["missing_cells"] = find_missing_data_cell(table, header_row, first_col);
    invalid_datas["error_cells"] = find_wrong_data_cell(table, header_row, first_col);
    invalid_datas["duplicated_rows"] = find_duplicate_rows(table, header_row);
    invalid_datas["duplicated_cols"] = find_duplicate_columns(table, first_col);
    invalid_datas["blank_rows_cols"] = find_blank_rows_columns(table, header_row, first_col);
    invalid_datas["non_unique_cols"] = check_non_unique_col(table, rules["Unique Column"], skipped);
    invalid_datas["data_valid_cols"] = check_columns_validation(table, typed, skipped);
    invalid_datas["format_valid_cols"] = check_columns_format(table_range, typed, skipped);
    invalid_datas["data_range_cols"] =
        check_column_range(table, ranged, col_name_dict, QDateTime::currentDateTime(), skipped);
    // Totals use the raw rule set because they need the full cell address, which rekeying reduces
    // to a column. The type test is needed since value() raises on anything but a map.
    invalid_datas["sum_cells"] =
        checkTotals(ws,
                    llm_data_valids.is_object() ? llm_data_valids.value("Sum Row/Column", Json::object())
                                                : Json::object(),
                    skipped);
    invalid_datas["matching_cells"] = check_matching(table, rules["Amount Matching"], first_col - 1, skipped);
    // Added after the last check, because the checks above also append to the list; the key is
    // absent when nothing was skipped.
    if (!skipped.empty())
        invalid_datas["skipped_rules"] = skipped;

    // The offset counts the sheet rows above the first data row and the columns left of the table:
    // a header in row 3 starting at column B gives {3, 1}.
    Json check_table = format_dv_result(invalid_datas, {header_row, first_col - 1}, col_idx_dict);
    return {check_table, invalid_datas};
}

// Maps each text of the range's top row to its column number, counted from 1 at the range's first
// column. A repeated text collects its numbers in a list: "Qty" in columns 2 and 5 gives [2, 5],
// and a third is appended.
Json ExcelHandler::get_column_by_name(const xl::Range& range, const Json& /*col_names*/)
{
    Json names = Json::object();
    const xl::Rows top = range.resize(1, range.columnsCount()).values();
    int number = 1;
    for (const QVariant& value : top.front()) {
        const std::string key = text_form(value).toStdString();
        if (!names.contains(key))
            names[key] = number;
        else if (names[key].is_number())
            names[key] = Json::array({names[key], number});
        else
            names[key].push_back(number);
        ++number;
    }
    return names;
}

Json ExcelHandler::format_check_result(const Json& result, const QString& type,
                                       const std::optional<QString>& table_range)
{
    std::pair<int, int> offset{0, 0};
    if (table_range && !table_range->isEmpty()) {
        const xl::Range at = current_sheet().range(*table_range);
        // A table starting at C5 gives {4, 2}, the rows above it and the columns left of it.
        // Without a range the offset stays {0, 0}.
        offset = {at.row() - 1, at.column() - 1};
    }
    if (type == QStringLiteral("all"))
        return format_check_all_result(result, offset);
    // The service counts complex-table positions from the sheet's first cell.
    if (type == QStringLiteral("complex"))
        return format_check_complex_result(result);
    // Any other type gives JSON null, not an empty result.
    return nullptr;
}

} // namespace orv
