/*
 * Supplies workbook operations for runs that have no window to act on: pivot tables are refused
 * with an exception, the selection is reported as cell A1 of the current sheet, and copies are
 * written to an absolute path.
 */
#include "main/cli/headless_excel_handler.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace orv
{

Json HeadlessExcelHandler::insert_pivot_table(const Json&, const std::optional<xl::Range>&)
{
    throw std::runtime_error("pivot tables are not available without the Windows back end");
}

std::optional<SheetSelection> HeadlessExcelHandler::get_sheet_selection()
{
    SheetSelection selection;
    selection.select_name = QStringLiteral("A1");
    selection.select_parent_type = QStringLiteral("sheet");
    selection.select_parent_name = current_sheet().name();
    return selection;
}

QString HeadlessExcelHandler::save_copy_as(const QString& file_path, const QString& file_name,
                                           const QString& file_suffix)
{
    const QString path =
        QFileInfo(ExcelHandler::save_copy_as(file_path, file_name, file_suffix)).absoluteFilePath();
    // Missing parent folders are created before the copy is written; mkpath also accepts folders
    // that already exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    wb->saveCopyAs(path);
    return path;
}

} // namespace orv
