/*
 * Stands in for the platform side of a workbook handler and builds the sheets that the snapshot
 * tests read. A test takes a handler from open_copy or new_workbook, fills its sheets through put,
 * merge or build_cross_table, then asks the handler for its snapshot. The overrides feed fixed or
 * filtered answers into that snapshot, and two public fields of the handler, selection and
 * fail_chart_metadata, let a test change those answers before the call.
 */
#include "snapshot/snapshot_fixture.h"

#include "controller/excel_ops/cell_values.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/list_object.h"

#include <algorithm>

namespace orv::test
{

namespace
{

// Emptiness goes by the type held: no value, an empty string, the number 0 and false all count as
// empty. A value of another type, such as a date, counts as a title.
bool empty_title(const QVariant& title)
{
    if (!title.isValid())
        return true;
    switch (title.metaType().id()) {
    case QMetaType::QString:
        return title.toString().isEmpty();
    case QMetaType::Double:
        return title.toDouble() == 0;
    case QMetaType::Bool:
        return !title.toBool();
    default:
        return false;
    }
}

} // namespace

HeaderMap SnapshotHandler::remove_table_and_pivot_data(const xl::Worksheet& sheet,
                                                       const HeaderMap& header_dict)
{
    // The table blocks are gathered once, before the loop, so the sheet is not asked again for
    // each header cell.
    std::vector<xl::CellBlock> tables;
    const xl::ListObjects list_objects = sheet.listObjects();
    for (const auto& table : list_objects.all())
        tables.push_back(table.range().block());
    HeaderMap kept;
    for (const auto& entry : header_dict) {
        const auto [row, column] = entry.position;
        // Both edges of a block belong to it. With a table on B2:C5, a header at row 2, column 3
        // is dropped, and one at row 2, column 4 stays.
        const bool in_table = std::any_of(tables.begin(), tables.end(), [&](const xl::CellBlock& b) {
            return row >= b.firstRow && row <= b.lastRow && column >= b.firstColumn && column <= b.lastColumn;
        });
        if (!in_table && !empty_title(entry.title))
            kept.push_back(entry);
    }
    return kept;
}

std::optional<SheetSelection> SnapshotHandler::get_sheet_selection()
{
    return selection;
}

Json SnapshotHandler::get_chart_metadata()
{
    // The failure is raised in the middle of a snapshot, which lets a test see what state the
    // handler is left in.
    if (fail_chart_metadata)
        throw xl::ExcelError(QStringLiteral("Chart metadata failed"));
    // Names the sheet it was asked on, so a test sees which sheet was current.
    return Json{{"asked_on", current_sheet().name().toStdString()}};
}

void put(const xl::Worksheet& sheet, const QString& top_left, const xl::Rows& rows)
{
    sheet.range(top_left).setValues(rows);
}

void merge(const xl::Worksheet& sheet, const QString& address, const QVariant& value)
{
    xl::Range area = sheet.range(address);
    // The value goes in before the merge. Excel keeps the upper-left cell's value when it merges,
    // and cells(1, 1) is that cell, counted from 1 within the area.
    area.cells(1, 1).setValue(value);
    area.setMergeCells(true);
}

void build_cross_table(const xl::Worksheet& sheet)
{
    merge(sheet, QStringLiteral("E6:H6"), QStringLiteral("2023年"));
    merge(sheet, QStringLiteral("I6:J6"), QStringLiteral("2024年"));
    put(sheet, QStringLiteral("E7"), {{"Q1", "Q2", "Q3", "Q4", "Q1", "Q2"}});
    merge(sheet, QStringLiteral("C8:C9"), QStringLiteral("部门A"));
    merge(sheet, QStringLiteral("C10:C11"), QStringLiteral("部门B"));
    merge(sheet, QStringLiteral("C12:C13"), QStringLiteral("部门C"));
    put(sheet, QStringLiteral("C14"), {{QStringLiteral("备注")}});
    const char* labels[] = {"销售额", "利润", "销售额", "利润", "销售额", "利润", "更新日期"};
    xl::Rows rows;
    for (int i = 0; i < 7; ++i) {
        xl::Row row{QString::fromUtf8(labels[i])};
        // The numbers show where they came from: row i holds 100 * (i + 1) + j, so D8's row runs
        // from 100 to 105 and the last one, row 14, from 700 to 705.
        for (int j = 0; j < 6; ++j)
            row.push_back(100.0 * (i + 1) + j);
        rows.push_back(row);
    }
    put(sheet, QStringLiteral("D8"), rows);
}

std::vector<std::pair<CellPosition, QString>> titles(const HeaderMap& headers)
{
    std::vector<std::pair<CellPosition, QString>> out;
    for (const auto& entry : headers)
        out.emplace_back(entry.position, cell_text(entry.title));
    return out;
}

std::unique_ptr<SnapshotHandler> SnapshotTest::open_copy(const QString& workbook)
{
    return std::make_unique<SnapshotHandler>(copyOf(workbook), false);
}

std::unique_ptr<SnapshotHandler> SnapshotTest::new_workbook()
{
    return std::make_unique<SnapshotHandler>(QString(), false);
}

} // namespace orv::test
