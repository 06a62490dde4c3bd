// The workbook handler's tests: one headless engine for the executable (held
// by ExcelManager), the environment pointed at a scratch folder, and a
// concrete handler whose platform operations do nothing.
#pragma once

#include "controller/excel_ops/excel_handler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The scratch folder of the whole executable (TMP_FOLDER points into it).
QString scratchFolder();

class HandlerTest : public ::testing::Test
{
  protected:
    void TearDown() override;
    // A copy of a test workbook in a folder of this test.
    QString copyOf(const QString& workbook);
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace orv::test
