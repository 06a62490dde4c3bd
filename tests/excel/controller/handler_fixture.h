// The workbook handler's tests: the shared engine environment and a concrete
// handler whose platform operations do nothing.
#pragma once

#include "support/engine_environment.h"

#include "controller/excel_ops/excel_handler.h"

namespace orv::test
{

class PortableHandler : public ExcelHandler
{
  public:
    using ExcelHandler::ExcelHandler;
    Json freeze_shapes_placement(bool, const Json&) override { return Json(); }
    QVariant evaluate_excel(const QString&) override { return {}; }
    QPoint get_window_property(const QString&, const std::optional<qint64>&) override { return {}; }
    QPoint get_cell_position(const xl::Range&, int, int) override { return {}; }
    Json init_window(const QRect&) override { return Json(); }
    void fore_window() override {}
    Json insert_pivot_table(const Json& steps, const std::optional<xl::Range>&) override
    {
        return Json{{"pivot", steps}};
    }
};

class HandlerTest : public EngineTest
{
};

} // namespace orv::test
