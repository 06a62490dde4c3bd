// The check table of one data check: a row per group of findings, whose
// positions the chat turns into buttons that select the cells.
#include "controller/excel_cell_ops/excel_cell_errors.h"
#include "data/data_validation/data_validation.h"
#include "data/window_object/messages.h"

#include <QTextStream>

#include <cstdio>

namespace orv
{

namespace
{

// Json cells hold UTF-8 std::string, so the QString from the message lookup is converted here.
std::string msg(const char* key)
{
    return ExcelMessages::get_message(QLatin1String(key)).toStdString();
}

// The description of an error kind in the interface language; the fixed
// description where no translation is loaded.
std::string errorDesc(const ErrorType& kind)
{
    // The description key is the kind's name plus "_desc". A lookup that gives back the key itself
    // counts as no translation.
    const QString key = QLatin1String(kind.name) + QStringLiteral("_desc");
    const QString text = ExcelMessages::text(key);
    return (text == key ? kind.desc : text).toStdString();
}

// An absent value shows as an empty cell, also inside a list of values.
Json shown(const Json& cell)
{
    // Replacement goes one level deep, which fits the rows of format_dv_result, where a cell is a
    // single value or a flat list. For example, [1, null] becomes [1, ""].
    if (cell.is_null())
        return "";
    if (!cell.is_array())
        return cell;
    Json list = Json::array();
    for (const Json& item : cell)
        list.push_back(item.is_null() ? Json("") : item);
    return list;
}

std::string typeText(const Json& type)
{
    // A type that is absent or not a string gives an empty text, so the callers can pass
    // finding.value("type", Json()) unchecked.
    return type.is_string()
               ? ExcelMessages::text(QString::fromStdString(type.get<std::string>())).toStdString()
               : std::string();
}

std::string columnTitle(int column, const Json& name)
{
    // Column 3 with the name "Price" reads "c3:Price"; a name that is not a string leaves "c3:".
    return "c" + std::to_string(column) + ":" + (name.is_string() ? name.get<std::string>() : std::string());
}

// Cell entries with numeric row and col become addresses; the evaluation
// error of a formula has no cell and no button.
Json addresses(const Json& cells, std::pair<int, int> offset)
{
    Json list = Json::array();
    for (const Json& cell : cells) {
        // Both numbers must be JSON integers; a missing, null or fractional one drops the entry.
        // The result can therefore be shorter than the list of cells. With offset {3, 1}, row 1
        // and col 2 become row 4, column 3, which is "C4".
        if (cell.value("row", Json()).is_number_integer() && cell.value("col", Json()).is_number_integer()) {
            list.push_back(
                cell_address(cell["row"].get<int>() + offset.first, cell["col"].get<int>() + offset.second)
                    .toStdString());
        }
    }
    return list;
}

bool failed(const Json& finding)
{
    // Only an explicit false counts as failed. A finding without "valid", or with null there, is
    // passed over. The contains test must come first, because [] on a const Json needs the key to
    // exist.
    return finding.is_object() && finding.contains("valid") && finding["valid"] == false;
}

std::string boundText(const Json& bound)
{
    // An open bound can arrive as null or as the word "none" in any letter case; both give an
    // empty text, so the range reads for example "0 ~ ".
    if (bound.is_null())
        return std::string();
    if (bound.is_string()) {
        const QString text = QString::fromStdString(bound.get<std::string>());
        return text.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0 ? std::string()
                                                                              : text.toStdString();
    }
    // Strings are handled above because dump would put quotes around them; a number such as 2.5
    // comes out as "2.5".
    return bound.dump();
}

} // namespace

// Builds a header and then rows of five cells: category, type, positions, value, description.
// Findings arrive in two numberings. Missing, error, duplicate, blank and sum findings are used as
// they come, while the type, matching, uniqueness, format, range and skipped-rule findings count
// within the table and get the offset added. Adding the offset to the first kind would shift the
// buttons to other cells.
Json format_dv_result(const Json& invalid_datas, std::pair<int, int> offset, const Json& col_idx_dict,
                      bool show_full_check)
{
    Json table = Json::array();
    table.push_back({msg("invalid_category"), msg("invalid_type"), msg("range_position"), msg("cell_value"),
                     msg("error_desc")});
    const std::string none = msg("none_text");

    for (const auto& [category, findings] : invalid_datas.items()) {
        const std::string label = msg(category.c_str());
        // Remembering the size lets the end of the loop tell whether this category wrote a row,
        // without each branch keeping a flag.
        const size_t before = table.size();
        // Stays true for categories that write rows only for actual findings. Branches that clear
        // it either write a summary row themselves or leave an empty category out.
        bool noneRow = true;
        if (category == "missing_cells") {
            noneRow = false;
            Json positions = Json::array();
            for (const auto& [address, entry] : findings.items())
                positions.push_back(address);
            const ErrorType& warn = ExcelCellErrors::xlWarnNone();
            // One row covers all missing cells, and it is written even when there are none, then
            // with empty type, positions and description.
            table.push_back({label, positions.empty() ? "" : ExcelMessages::text(warn.code).toStdString(),
                             positions, nullptr, positions.empty() ? "" : errorDesc(warn)});
        } else if (category == "error_cells") {
            // One row per error kind, in the order the kinds were first met.
            noneRow = false;
            // A vector with a linear search keeps the kinds in order of first appearance, which a
            // map sorted by code would not.
            std::vector<std::pair<std::string, Json>> kinds;
            for (const auto& [address, entry] : findings.items()) {
                const std::string code = entry.value("error", std::string());
                auto it =
                    std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == code; });
                if (it == kinds.end()) {
                    kinds.emplace_back(code, Json::array());
                    // emplace_back may move the storage and leaves the old end iterator unusable,
                    // so it is taken again before the address is added.
                    it = kinds.end() - 1;
                }
                it->second.push_back(address);
            }
            for (const auto& [code, positions] : kinds) {
                const ErrorType& kind = ExcelCellErrors::get_error_info(QString::fromStdString(code));
                table.push_back({label, ExcelMessages::text(kind.code).toStdString(), positions,
                                 kind.code.toStdString(), errorDesc(kind)});
            }
            // Without any error cell the category still gets one row, with empty cells after the
            // label.
            if (kinds.empty())
                table.push_back({label, "", Json::array(), "", ""});
        } else if (category == "data_valid_cols" || category == "matching_cells") {
            for (const auto& [key, finding] : findings.items()) {
                if (!failed(finding))
                    continue;
                // The key is the table's column number written as text, and std::stoi throws if it
                // does not start with a number. Key "2" with a column offset of 1 gives column 3.
                const int column = std::stoi(key) + offset.second;
                const Json& cells = finding.value("invalid_cells", Json::array());
                Json value;
                if (category == "matching_cells") {
                    value = Json::array();
                    // Every invalid cell contributes its value here, also one that addresses()
                    // leaves out for want of a row or column, so the two lists need not match in
                    // length.
                    for (const Json& cell : cells)
                        value.push_back(cell.value("value", Json()));
                } else {
                    value = typeText(finding.value("type", Json()));
                }
                table.push_back({label, columnTitle(column, finding.value("col_name", Json())),
                                 addresses(cells, offset), value, finding.value("additional_check", Json())});
            }
        } else if (category == "duplicated_rows") {
            // find_duplicate_rows has already added the start row, so no offset is applied. With
            // start row 3, equal table rows 0 and 2 arrive as key "4" and entry 6, shown as "r4"
            // with the marker "r6".
            for (const auto& [first, others] : findings.items()) {
                Json markers = Json::array();
                for (const Json& row : others)
                    markers.push_back("r" + std::to_string(row.get<int>()));
                table.push_back({label, "r" + first, markers, nullptr, nullptr});
            }
        } else if (category == "duplicated_cols") {
            for (const auto& [first, others] : findings.items()) {
                Json markers = Json::array();
                for (const Json& col : others)
                    markers.push_back("c" + std::to_string(col.get<int>()));
                // The column's name is looked up under the same text key as the finding. A missing
                // entry, or one that is not an object, yields an empty name instead of an
                // exception.
                const Json entry = col_idx_dict.value(first, Json::object());
                const Json name = entry.is_object() ? entry.value("name", Json("")) : Json("");
                table.push_back({label, columnTitle(std::stoi(first), name), markers, nullptr, nullptr});
            }
        } else if (category == "blank_rows_cols") {
            noneRow = false;
            // Both lists get a row even when empty, so this category shows two rows whatever was
            // found and needs no separate "none" row.
            for (const auto& [listKey, prefix, textKey] :
                 {std::tuple{"blank_rows", "r", "blank_row"}, std::tuple{"blank_cols", "c", "blank_col"}}) {
                Json markers = Json::array();
                for (const Json& n : findings.value(listKey, Json::array()))
                    markers.push_back(prefix + std::to_string(n.get<int>()));
                table.push_back({label, msg(textKey), markers, "", ""});
            }
        } else if (category == "non_unique_cols") {
            for (const auto& [key, values] : findings.items()) {
                // Findings nest two levels deep here: column number, then the repeated value's
                // text, then the cells that hold it. Each repeated value gets its own row.
                for (const auto& [text, entries] : values.items()) {
                    // front() below must not be called on an empty list.
                    if (entries.empty())
                        continue;
                    // The entries of one group share column and value, so the first one supplies
                    // the title and the shown value. Its "value" keeps the original kind, whereas
                    // the map key is only a text.
                    const Json& first = entries.front();
                    table.push_back({label,
                                     columnTitle(first["col"].get<int>() + offset.second,
                                                 first.value("col_name", Json())),
                                     addresses(entries, offset), first.value("value", Json()), nullptr});
                }
            }
        } else if (category == "format_valid_cols") {
            for (const auto& [key, finding] : findings.items()) {
                if (!failed(finding))
                    continue;
                // Format findings carry data row numbers instead of cell entries, so the addresses
                // are put together here. Row 1 is the first row below the header: with offset {3,
                // 1}, row 1 of column "1" is "B4".
                Json positions = Json::array();
                for (const Json& row : finding.value("invalid_rows", Json::array()))
                    positions.push_back(
                        cell_address(row.get<int>() + offset.first, std::stoi(key) + offset.second)
                            .toStdString());
                // check_columns_format stores null here only in findings that stay valid. A failed
                // one holds a string, which this typed read requires.
                const QString found =
                    QString::fromStdString(finding.value("actual_column_format", std::string()));
                // Takes the part after the first bar: "format_type:text|col_format:@" gives
                // "col_format:@".
                const std::string piece = found.section(QLatin1Char('|'), 1, 1).toStdString();
                const std::string t = typeText(finding.value("type", Json()));
                const std::string name = finding.value("col_name", Json("")).is_string()
                                             ? finding["col_name"].get<std::string>()
                                             : std::string();
                table.push_back({label, t + ":" + name, positions,
                                 finding.value("invalid_rows", Json::array()), t + ":" + piece});
            }
        } else if (category == "data_range_cols") {
            for (const auto& [key, finding] : findings.items()) {
                if (!failed(finding))
                    continue;
                const Json rule = finding.value("rule", Json::object());
                const std::string ruleText =
                    ExcelMessages::text(QStringLiteral("range_label")).toStdString() + ": " +
                    boundText(rule.value("min", Json())) + " ~ " + boundText(rule.value("max", Json()));
                const Json& cells = finding.value("invalid_cells", Json::array());
                const std::string name = finding.value("col_name", Json("")).is_string()
                                             ? finding["col_name"].get<std::string>()
                                             : std::string();
                // All invalid cells appear as positions, but only the last one's value is shown.
                // The empty test guards back(), which needs at least one element.
                table.push_back({label, typeText(finding.value("type", Json())) + ":" + name,
                                 addresses(cells, offset),
                                 cells.empty() ? Json() : cells.back().value("value", Json()), ruleText});
            }
        } else if (category == "sum_cells") {
            noneRow = false;
            const std::string range = ExcelMessages::text(QStringLiteral("range_label")).toStdString();
            for (const auto& [address, finding] : findings.items()) {
                // The position is a single address text here, not a list, and it is the finding's
                // key unchanged. The last cell holds the computed sum in place of a description.
                table.push_back({label, range + ":" + finding.value("range", std::string()), address,
                                 finding.value("value", Json()), finding.value("sum_value", Json())});
            }
        } else if (category == "skipped_rules") {
            // Rules that could not be applied: no position, the reason shown.
            noneRow = false;
            for (const Json& entry : findings) {
                // skip_rule notes the rule's own column number, counted from 1 within the table,
                // so the offset turns it into the sheet column.
                table.push_back({label, "c" + std::to_string(entry.value("column", 0) + offset.second),
                                 Json::array(), entry.value("check", std::string()),
                                 entry.value("reason", std::string())});
            }
        } else {
            // An unknown category is left out entirely; continue also jumps over the "none" row
            // below.
            continue;
        }
        // With show_full_check off, a category without findings leaves no trace in the table.
        if (noneRow && show_full_check && table.size() == before)
            table.push_back({label, none, "", "", ""});
    }
    // Nulls are replaced in one pass at the end, so the branches above may use nullptr for a cell
    // that has nothing to show.
    for (Json& row : table) {
        for (Json& cell : row)
            cell = shown(cell);
        std::printf("%s\n", row.dump().c_str());
    }
    return table;
}

namespace
{

bool emptyValue(const Json& value)
{
    // Zero as a number means "no position" just as null and "" do. The text "0" does not count as
    // empty and is read as a number.
    return value.is_null() || (value.is_number() && value.get<double>() == 0) ||
           (value.is_string() && value.get<std::string>().empty());
}

int numberOf(const Json& value)
{
    // A fractional number loses its fraction. Text must begin with a number, or std::stoi throws;
    // null and other kinds reach the throw at the end.
    if (value.is_number())
        return value.get<int>();
    if (value.is_string())
        return std::stoi(value.get<std::string>());
    throw std::invalid_argument("position is not a number");
}

// Chooses between a whole column, a whole row and one cell. With offset {2, 1}, row 0 and column 3
// give "c4", row 5 with a null column gives "r7", and row 5 with column 3 gives "D7". If both are
// null, numberOf throws.
std::string positionOf(const Json& item, std::pair<int, int> offset)
{
    const Json& row = item.at("row");
    const Json& column = item.at("column");
    if (emptyValue(row))
        return "c" + std::to_string(numberOf(column) + offset.second);
    const int r = numberOf(row) + offset.first;
    if (emptyValue(column))
        return "r" + std::to_string(r);
    const int c = numberOf(column) + offset.second;
    // Tested after the offset is added, since the sheet column is what must have letters, and
    // those start at column 1.
    if (c < 1)
        throw std::invalid_argument("column below 1");
    return cell_address(r, c).toStdString();
}

std::string textOf(const Json& value)
{
    // dump would quote a string, so strings are taken directly; a number 12 becomes "12" and null
    // becomes "null".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

// Flattens groups, their subgroups and items into rows of three texts, with no header row. at()
// throws when a field is absent, and that ends the whole build, so callers must supply complete
// items.
Json format_check_all_result(const Json& check_all_result, std::pair<int, int> offset)
{
    Json rows = Json::array();
    for (const Json& group : check_all_result) {
        for (const Json& sub : group.at("content")) {
            for (const Json& item : sub.at("content")) {
                rows.push_back({textOf(group.at("name")), textOf(sub.at("name")),
                                positionOf(item, offset) + ":" + textOf(item.at("problem"))});
            }
        }
    }
    return rows;
}

// Unlike the table above, this one starts with a header, so an empty result still returns one row.
Json format_check_complex_result(const Json& check_complex_result, std::pair<int, int> offset)
{
    Json table = Json::array();
    table.push_back({msg("invalid_category"), msg("range_position"), msg("error_desc")});
    for (const Json& item : check_complex_result)
        table.push_back({textOf(item.at("title")), positionOf(item, offset), textOf(item.at("desc"))});
    return table;
}

} // namespace orv
