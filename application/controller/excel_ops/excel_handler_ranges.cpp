// Ranges of the workbook handler: reading, writing, clearing, selecting and
// finding the column or row under a position.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/logger.h"
#include "data/error_object/app_exception.h"
#include "platform/excel/address.h"
#include "platform/excel/excel_error.h"
#include "tool/utility/python_json.h"

#include <QRegularExpression>

namespace orv
{

namespace
{

QVariant fromJson(const Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(py_str(value));
}

} // namespace

RangeDict ExcelHandler::export_range_to_dict(const QString& sheet_name,
                                             const std::optional<xl::Range>& table_range)
{
    const xl::Worksheet from =
        sheet_name.isEmpty() ? current_sheet() : workbook().worksheets().item(sheet_name);
    // A range handed in wins over the sheet name; the sheet only matters here when its whole used
    // range has to stand in for a missing range.
    const xl::Range range = table_range ? *table_range : from.usedRange();
    return rows_to_dict(range.values());
}

// Resolves the address against the named sheet, or the current one for an empty name, and leaves
// the reading to the overload above.
RangeDict ExcelHandler::export_range_to_dict(const QString& sheet_name, const QString& table_range)
{
    const xl::Worksheet from =
        sheet_name.isEmpty() ? current_sheet() : workbook().worksheets().item(sheet_name);
    return export_range_to_dict(sheet_name, from.range(table_range));
}

// Returns the first and last cell written, both inclusive. With a start of (2, 3), one header row
// and four data rows, the widest having three cells, the span is (2, 3) to (6, 5). When there is
// nothing to write, the start is returned as both corners.
CellSpan ExcelHandler::set_range(const Json& data_dict, const QString& sheet_name_,
                                 const std::optional<CellPosition>& cell_position)
{
    const QString sheet_name = sheet_name_.isEmpty() ? current_sheet().name() : sheet_name_;
    const CellPosition start = cell_position.value_or(CellPosition{1, 1});
    auto sheets = workbook().worksheets();
    // The sheet is made before the data is looked at, so a call without rows still leaves the new
    // sheet behind.
    if (!sheets.find(sheet_name)) {
        xl::Worksheet added = sheets.add();
        added.setName(sheet_name);
    }
    const xl::Worksheet target = sheets.item(sheet_name);

    xl::Rows rows;
    auto append = [&](const Json& row) {
        xl::Row cells;
        for (const auto& cell : row)
            cells.push_back(fromJson(cell));
        rows.push_back(std::move(cells));
    };
    // The contains test has to come first: indexing a const Json with a missing key is undefined.
    if (data_dict.contains("header") && data_dict["header"].is_array() && !data_dict["header"].empty())
        append(data_dict["header"]);
    if (data_dict.contains("data") && data_dict["data"].is_array())
        for (const auto& row : data_dict["data"])
            append(row);
    if (rows.empty())
        return {start, start};
    // Rows may differ in length, so the widest one decides the right edge of the returned span.
    size_t width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.size());
    if (width == 0)
        return {start, start};
    target.cells(start.first, start.second).setValues(rows);
    return {start,
            {start.first + static_cast<int>(rows.size()) - 1, start.second + static_cast<int>(width) - 1}};
}

// Clears values and formulas but leaves formatting in place. A sheet that does not exist is passed
// over quietly, while a failure during the clearing is logged and reaches the caller as an
// AppException.
void ExcelHandler::del_range(const QString& sheet_name_, const QString& cell_range)
{
    auto& log = setupLogger();
    try {
        const QString sheet_name = sheet_name_.isEmpty() ? current_sheet().name() : sheet_name_;
        const auto target = workbook().worksheets().find(sheet_name);
        if (!target)
            return;
        const QString reference = cell_range.isEmpty() ? target->usedRange().address() : cell_range;
        target->range(reference).clearContents();
        log.info(QStringLiteral("已清除范围 ") + reference + QStringLiteral(" 的内容"));
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        log.error(QStringLiteral("清除单元格内容时出错: ") + text);
        // The catalogue has no general Excel failure: the Excel group's base code carries it.
        throw AppException(4000, text, QStringLiteral("excel"));
    }
}

void ExcelHandler::select_range(const QString& address)
{
    // "c" or "r" followed by digits only is a column or row number; anything
    // else (a lower-case cell reference such as "cc3" included) is a reference.
    static const QRegularExpression column(QStringLiteral("^c(\\d+)$"));
    static const QRegularExpression row(QStringLiteral("^r(\\d+)$"));
    QString reference = address;
    // "c28" becomes "AB:AB" and "r5" becomes "5:5"; both ends are needed because Excel writes a
    // whole column or row as a pair.
    if (const auto m = column.match(address); m.hasMatch()) {
        const QString letters = xl::columnLetters(m.captured(1).toInt());
        reference = letters + QLatin1Char(':') + letters;
    } else if (const auto m = row.match(address); m.hasMatch()) {
        reference = m.captured(1) + QLatin1Char(':') + m.captured(1);
    }
    // This stays outside the try block, so a reference that cannot be selected is reported to the
    // caller, unlike a failed activation.
    current_sheet().range(reference).select();
    try {
        app().activate();
    } catch (const std::exception&) {
        // Bringing the window forward is a courtesy; the selection stands.
    }
}

void ExcelHandler::goto_cell(const xl::Range& /*cell*/) {}

void ExcelHandler::goto_cell(const QString& cell)
{
    goto_cell(current_sheet().range(cell));
}

// Adds up column widths from the left until the sum reaches the position. With widths of 50, 50
// and 60, a left of 100 gives column 2 and 101 gives column 3, so a position on a border belongs
// to the column ending there. Zero or less gives column 1, and a position past the last column
// gives nullopt.
std::optional<xl::Range> ExcelHandler::get_column_from_position(double left) const
{
    const xl::Worksheet& on = current_sheet();
    double width = 0;
    for (int column = 1; column <= on.maxColumns(); ++column) {
        const xl::Range whole = on.columns(column);
        width += whole.width();
        if (width >= left)
            return whole;
    }
    return std::nullopt;
}

// The same running sum over row heights, with the same border rule: a top equal to the sum so far
// belongs to the row just added.
std::optional<xl::Range> ExcelHandler::get_row_from_position(double top) const
{
    const xl::Worksheet& on = current_sheet();
    double height = 0;
    for (int row = 1; row <= on.maxRows(); ++row) {
        const xl::Range whole = on.rows(row);
        height += whole.height();
        if (height >= top)
            return whole;
    }
    return std::nullopt;
}

} // namespace orv
