// Merged cells at the top of a table range: each merged area once, with its
// address and the JSON-safe value of its top-left cell.
#include "controller/excel_ops/excel_handler.h"

#include "controller/excel_ops/sheet_cells.h"
#include "platform/excel/excel_error.h"

#include <algorithm>
#include <iostream>

namespace orv
{

namespace
{

// The scan stops after this many rows of the range, whatever its length.
constexpr int kMergeScanRows = 200;

bool listed(const std::vector<xl::CellBlock>& areas, int row, int column)
{
    return std::any_of(areas.begin(), areas.end(), [&](const xl::CellBlock& a) {
        return row >= a.firstRow && row <= a.lastRow && column >= a.firstColumn && column <= a.lastColumn;
    });
}

} // namespace

Json ExcelHandler::get_merge_cells(const QString& table_range_address)
{
    const xl::Worksheet ws = current_sheet();
    xl::CellBlock window = ws.range(table_range_address).block();
    window.lastRow = std::min(window.lastRow, window.firstRow + kMergeScanRows - 1);
    const BlockValues values(ws, with_neighbours(ws, window));
    MergedAreas merged(ws);
    std::vector<xl::CellBlock> seen;
    Json result = Json::array();
    for (int row = window.firstRow; row <= window.lastRow; ++row) {
        for (int column = window.firstColumn; column <= window.lastColumn; ++column) {
            if (listed(seen, row, column))
                continue;
            const auto area = merged.area_of(row, column, values);
            if (!area)
                continue;
            // The whole area counts as seen, also where it reaches outside the window.
            seen.push_back(*area);
            const QVariant value = values.contains(area->firstRow, area->firstColumn)
                                       ? values.at(area->firstRow, area->firstColumn)
                                       : ws.cells(area->firstRow, area->firstColumn).value();
            result.push_back(Json{{"range", xl::formatAddress(*area, false).toStdString()},
                                  {"value", get_formated_data(value)}});
        }
    }
    return result;
}

Json ExcelHandler::get_merge_cells2(const QString& table_range_address)
{
    // The older variant lists the same areas; areas are recognised by area in both.
    return get_merge_cells(table_range_address);
}

std::pair<std::optional<xl::Range>, std::optional<xl::Range>>
ExcelHandler::safe_get_ranges(const xl::Worksheet& sheet, const QString& table_range_address)
{
    xl::CellBlock table;
    try {
        table = sheet.range(table_range_address).block();
    } catch (const xl::ExcelError&) {
        throw xl::ExcelError(QStringLiteral("无效的范围地址"));
    }
    try {
        const xl::CellBlock head{table.firstRow, table.firstColumn,
                                 std::min(table.lastRow, table.firstRow + 100), table.lastColumn};
        const xl::CellBlock tail{std::max(table.firstRow, table.lastRow - 99), table.firstColumn,
                                 table.lastRow, table.lastColumn};
        return {block_range(sheet, head), block_range(sheet, tail)};
    } catch (const std::exception& e) {
        std::cout << "范围计算错误: " << e.what() << std::endl;
        return {std::nullopt, std::nullopt};
    }
}

} // namespace orv
