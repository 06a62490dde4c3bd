// A workbook handler for tests of the portable handler: its platform
// operations do nothing (a pivot table answers with the steps it was given),
// so everything else runs on the engine as the back ends run it.
#pragma once

#include "controller/excel_ops/excel_handler.h"

namespace orv::test
{

class HandlerDouble : public ExcelHandler
{
  public:
    using ExcelHandler::ExcelHandler;
    Json freeze_shapes_placement(bool is_freeze, const Json& org_placement) override;
    QVariant evaluate_excel(const QString& formula) override;
    QPoint get_window_property(const QString& property, const std::optional<qint64>& target_pid) override;
    QPoint get_cell_position(const xl::Range& cell, int window_left, int window_top) override;
    Json init_window(const QRect& window) override;
    void fore_window() override;
    Json insert_pivot_table(const Json& steps, const std::optional<xl::Range>& data_range) override;
};

} // namespace orv::test
