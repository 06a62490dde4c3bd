// Number-format rules, read from the live sheet.
#include "controller/excel_cell_ops/excel_cell_handler.h"
#include "data/data_validation/data_validation.h"
#include "platform/excel/range.h"
#include "platform/excel/range_format.h"

#include <QStringList>

namespace orv
{

namespace
{

// Each pair holds the expected types a rule may name, then the cell format kinds that satisfy
// them. "general" is in every second list, so a cell with that kind fits each listed type.
const std::vector<std::pair<QStringList, QStringList>>& fitTable()
{
    static const std::vector<std::pair<QStringList, QStringList>> table = {
        {{"date", "datetime", "time"}, {"general", "date", "datetime", "time"}},
        {{"number", "digital", "decimal", "int"},
         {"general", "number", "digital", "decimal", "currency", "percentage"}},
        {{"str", "text", "string"}, {"general", "text", "other"}},
    };
    return table;
}

// Tells "no statement about formats" apart from a mismatch, since check_cell_format answers false
// for both.
bool hasFitRow(const QString& expect_format)
{
    for (const auto& [expected, fitting] : fitTable()) {
        if (expected.contains(expect_format))
            return true;
    }
    return false;
}

// Writes entries such as "format_type:text|col_format:@", joined by semicolons. format_dv_result
// cuts this text at the bar, so the separators must change in both places.
QString describe(const std::vector<std::pair<QString, QString>>& formats)
{
    QStringList entries;
    for (const auto& [type, code] : formats)
        entries << QStringLiteral("format_type:") + type + QStringLiteral("|col_format:") + code;
    return entries.join(QLatin1Char(';'));
}

// Keeps one entry per kind, with the code met first; later codes of the same kind are dropped.
void noteFirst(std::vector<std::pair<QString, QString>>& formats, const QString& type, const QString& code)
{
    for (const auto& entry : formats) {
        if (entry.first == type)
            return;
    }
    formats.emplace_back(type, code);
}

} // namespace

bool check_cell_format(const QString& format_type, const QString& expect_format)
{
    for (const auto& [expected, fitting] : fitTable()) {
        // The first pair that lists the expected type decides. The comparison is case-sensitive.
        if (expected.contains(expect_format))
            return fitting.contains(format_type);
    }
    return false;
}

Json check_columns_format(const xl::Range& table_range, const RuleMap& cols_dict, Json& skipped)
{
    Json result = Json::object();
    // The top row is the header. A table of only that row gives 0, and its findings stay valid
    // with a null format.
    const int dataRows = table_range.rowsCount() - 1;
    for (const auto& [key, rule] : cols_dict) {
        if (!rule.is_object() || !rule.contains("type") || !rule["type"].is_string()) {
            skip_rule(skipped, "format", key, QStringLiteral("rule without type"));
            continue;
        }
        if (key < 1 || key > table_range.columnsCount()) {
            skip_rule(skipped, "format", key, QStringLiteral("column outside the table"));
            continue;
        }
        const QString type = QString::fromStdString(rule["type"].get<std::string>());
        // Pattern rules and types without a fitting format say nothing about formats.
        if (!hasFitRow(type))
            continue;
        Json finding = {{"valid", true},
                        {"col_name", rule.value("name", Json(""))},
                        {"invalid_rows", Json::array()},
                        {"type", type.toStdString()},
                        {"actual_column_format", nullptr}};
        if (dataRows > 0) {
            // Row 2 is the first data row; a range of 5 rows yields the 4 cells in rows 2 to 5.
            const xl::Range cells = table_range.cells(2, key).resize(dataRows, 1);
            // A format shared by the whole column settles all its rows with one read; only a mixed
            // column is read cell by cell below.
            if (const auto shared = xl::numberFormat(cells)) {
                const QString kind = ExcelCellHandler::get_cell_format_type(shared);
                if (!check_cell_format(kind, type)) {
                    finding["valid"] = false;
                    // Rows are counted from 1 below the header, the numbering to which
                    // format_dv_result adds its offset.
                    for (int k = 1; k <= dataRows; ++k)
                        finding["invalid_rows"].push_back(k);
                }
                finding["actual_column_format"] = describe({{kind, *shared}}).toStdString();
            } else {
                std::vector<std::pair<QString, QString>> errorFormats, allFormats;
                for (int k = 1; k <= dataRows; ++k) {
                    const QString code = xl::numberFormat(cells.cells(k, 1)).value_or(QString());
                    const QString kind = ExcelCellHandler::get_cell_format_type(code);
                    if (!check_cell_format(kind, type)) {
                        finding["valid"] = false;
                        finding["invalid_rows"].push_back(k);
                        noteFirst(errorFormats, kind, code);
                    }
                    noteFirst(allFormats, kind, code);
                }
                finding["actual_column_format"] =
                    describe(errorFormats.empty() ? allFormats : errorFormats).toStdString();
            }
        }
        // Passing columns are recorded too; format_dv_result picks out the failed ones by "valid".
        result[std::to_string(key)] = finding;
    }
    return result;
}

} // namespace orv
