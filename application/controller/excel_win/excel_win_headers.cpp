// Header cells outside tables and pivot tables; a sheet as a CSV file.
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_win/range_format_pass.h"
#include "platform/excel/address.h"
#include "platform/excel/list_object.h"
#include "platform/excel/pivot.h"

#include <cstdio>

namespace orv
{

namespace
{

struct Bounds {
    int r1, c1, r2, c2;
};

xl::CellBlock blockOf(const xl::Range& range)
{
    return range.block();
}

// The header map travels as a list of [[row, column], value] pairs.
std::pair<int, int> cellOf(const Json& entry)
{
    return {entry.at(0).at(0).get<int>(), entry.at(0).at(1).get<int>()};
}

} // namespace

Json ExcelWinHandler::remove_table_and_pivot_data(const xl::Worksheet& ws, const Json& header_dict)
{
    if (header_dict.is_null())
        return Json::array();
    std::vector<Bounds> bounds;
    const xl::ListObjects tables = ws.listObjects();
    for (const auto& table : tables.all()) {
        const xl::CellBlock b = blockOf(table.range());
        bounds.push_back({b.firstRow, b.firstColumn, b.lastRow, b.lastColumn});
    }
    for (const auto& pivot : xl::pivotTables(ws).all()) {
        const xl::Range r = pivot.tableRange2();
        bounds.push_back(
            {r.row(), r.column(), r.row() + r.rowsCount() - 1, r.column() + r.columnsCount() - 1});
    }
    Json kept = Json::array();
    for (const auto& entry : header_dict) {
        const auto [row, column] = cellOf(entry);
        bool inside = false;
        for (const auto& b : bounds) {
            if (b.r1 <= row && row <= b.r2 && b.c1 <= column && column <= b.c2) {
                inside = true;
                break;
            }
        }
        if (!inside && json_truthy(entry.at(1)))
            kept.push_back(entry);
    }
    return kept;
}

Json ExcelWinHandler::remove_table_and_pivot_data2(const xl::Worksheet& ws, const Json& header_dict)
{
    if (!header_dict.is_array())
        throw std::invalid_argument("remove_table_and_pivot_data2 needs a header map");
    QStringList addresses;
    const xl::ListObjects tables = ws.listObjects();
    for (const auto& table : tables.all())
        addresses << table.range().address(false);
    for (const auto& pivot : xl::pivotTables(ws).all())
        addresses << pivot.tableRange2().address().remove(QLatin1Char('$'));
    Json kept = Json::array();
    for (const auto& entry : header_dict) {
        const auto [row, column] = cellOf(entry);
        const QString cell = ws.cells(row, column).address(false);
        bool same = false;
        for (const QString& address : addresses)
            same = same || ws.range(address).address(false) == cell;
        if (!same)
            kept.push_back(entry);
    }
    return kept;
}

QString ExcelWinHandler::save_sheet_as_csv(const QString& sheet_name, const QString& output_dir)
{
    const QString path = ExcelHandler::save_sheet_as_csv(sheet_name, output_dir);
    const QString name = sheet_name.isEmpty() ? current_sheet().name() : sheet_name;
    const xl::Worksheet from = workbook().worksheets().item(name);
    // Written from a one-sheet copy: saving the sheet itself as CSV would turn
    // the user's workbook into that CSV file.
    xl::Workbook copy = app->workbooks().add();
    const bool alerts = app->displayAlerts();
    try {
        xl::Worksheet copied = from.copy(std::nullopt, copy.worksheets().item(1));
        copy.worksheets().item(1).remove();
        copied.activate();
        app->setDisplayAlerts(false);
        copy.saveAs(path);
    } catch (...) {
        app->setDisplayAlerts(alerts);
        if (copy.isOpen())
            copy.close(false);
        throw;
    }
    app->setDisplayAlerts(alerts);
    copy.close(false);
    workbook().activate();
    std::printf("%s\n", (QStringLiteral("Sheet ") + from.name() + QStringLiteral(" 已保存为 CSV: ") + path)
                            .toUtf8()
                            .constData());
    return path;
}

} // namespace orv
