// Header cells outside tables and pivot tables; a sheet as a CSV file.
#include "controller/excel_win/excel_win_handler.h"

#include "platform/excel/address.h"
#include "platform/excel/list_object.h"
#include "platform/excel/pivot.h"

#include <cstdio>

namespace orv
{

namespace
{

// Corners are inclusive, in the order first row, first column, last row, last column. Both
// push_back calls fill the struct by position, so the fields must keep this order.
struct Bounds {
    int r1, c1, r2, c2;
};

// A header without a title: nothing, an empty text, 0 or false.
bool untitled(const QVariant& title)
{
    if (!title.isValid() || title.isNull())
        return true;
    // A numeric 0 counts as untitled, while the text "0" is not empty and so counts as a title.
    switch (title.metaType().id()) {
    case QMetaType::Bool:
        return !title.toBool();
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return title.toDouble() == 0;
    default:
        return title.toString().isEmpty();
    }
}

} // namespace

// Collects the rectangles of the sheet's tables and pivot tables, then keeps, in their old order,
// the titled headers that lie in none of them.
HeaderMap ExcelWinHandler::remove_table_and_pivot_data(const xl::Worksheet& ws, const HeaderMap& header_dict)
{
    std::vector<Bounds> bounds;
    const xl::ListObjects tables = ws.listObjects();
    for (const auto& table : tables.all()) {
        const xl::CellBlock b = table.range().block();
        bounds.push_back({b.firstRow, b.firstColumn, b.lastRow, b.lastColumn});
    }
    for (const auto& pivot : xl::pivotTables(ws).all()) {
        const xl::Range r = pivot.tableRange2();
        // The last row is first plus count minus one: a pivot table starting at row 3 with 4 rows
        // ends at row 6.
        bounds.push_back(
            {r.row(), r.column(), r.row() + r.rowsCount() - 1, r.column() + r.columnsCount() - 1});
    }
    HeaderMap kept;
    for (const auto& entry : header_dict) {
        const auto [row, column] = entry.position;
        bool inside = false;
        for (const auto& b : bounds) {
            if (b.r1 <= row && row <= b.r2 && b.c1 <= column && column <= b.c2) {
                inside = true;
                break;
            }
        }
        if (!inside && !untitled(entry.title))
            kept.push_back(entry);
    }
    return kept;
}

// Compares whole addresses instead of testing for overlap. A header is dropped only when a table
// or pivot range is exactly its one cell, so a header inside a larger table stays, and so does an
// untitled one.
HeaderMap ExcelWinHandler::remove_table_and_pivot_data2(const xl::Worksheet& ws, const HeaderMap& header_dict)
{
    QStringList addresses;
    const xl::ListObjects tables = ws.listObjects();
    for (const auto& table : tables.all())
        addresses << table.range().address(false);
    for (const auto& pivot : xl::pivotTables(ws).all())
        addresses << pivot.tableRange2().address().remove(QLatin1Char('$'));
    HeaderMap kept;
    for (const auto& entry : header_dict) {
        const QString cell = ws.cells(entry.position.first, entry.position.second).address(false);
        bool same = false;
        // Both sides must be written without dollar signs, or equal cells would not compare equal.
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
    xl::Application engine = app();
    xl::Workbook copy = engine.workbooks().add();
    // The user's alert setting is put back on the normal path and on the error path.
    const bool alerts = engine.displayAlerts();
    try {
        xl::Worksheet copied = from.copy(std::nullopt, copy.worksheets().item(1));
        // The copy goes in before the blank sheet is removed, because Excel does not let a
        // workbook lose its last sheet.
        copy.worksheets().item(1).remove();
        // Excel writes just the active sheet to a CSV file, so the copied one has to be active.
        copied.activate();
        // With alerts on, Excel would stop to ask about an existing file or about features that
        // CSV cannot hold.
        engine.setDisplayAlerts(false);
        copy.saveAs(path);
    } catch (...) {
        engine.setDisplayAlerts(alerts);
        if (copy.isOpen())
            copy.close(false);
        throw;
    }
    engine.setDisplayAlerts(alerts);
    copy.close(false);
    // Adding the temporary workbook made that one active, so the user's workbook is brought back.
    workbook().activate();
    std::printf("%s\n", (QStringLiteral("Sheet ") + from.name() + QStringLiteral(" 已保存为 CSV: ") + path)
                            .toUtf8()
                            .constData());
    return path;
}

} // namespace orv
