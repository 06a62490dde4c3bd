// HeadlessExcelHandler: the workbook handler of the program's runs without
// windows (the command-line entry, tests): the portable handler whose window
// operations have no window to act on. GUI thread only, like every handler.
#pragma once

#include "controller/excel_ops/excel_handler.h"

namespace orv
{

class HeadlessExcelHandler : public ExcelHandler
{
  public:
    using ExcelHandler::ExcelHandler;

    Json freeze_shapes_placement(bool, const Json&) override { return Json(); }
    QVariant evaluate_excel(const QString&) override { return {}; }
    QPoint get_window_property(const QString&, const std::optional<qint64>&) override { return {}; }
    QPoint get_cell_position(const xl::Range&, int, int) override { return {}; }
    Json init_window(const QRect&) override { return Json(); }
    void fore_window() override {}
    Json insert_pivot_table(const Json&, const std::optional<xl::Range>&) override;
    // No window to ask: the current sheet's first cell, as the back ends without
    // a selection reader report it.
    std::optional<SheetSelection> get_sheet_selection() override;
    // Writes the copy of the open workbook (its in-memory state) and returns its absolute path.
    QString save_copy_as(const QString& file_path, const QString& file_name = {},
                         const QString& file_suffix = {}) override;
};

} // namespace orv
