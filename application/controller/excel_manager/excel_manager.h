// The process's one Excel application: started on first demand, shared by
// every workbook handler, made visible on request (never hidden again), and
// quit when the program is done with it. Class-level only; GUI thread only.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/workbook.h"

#include <QString>

#include <optional>

namespace orv
{

class ExcelManager
{
  public:
    ExcelManager() = delete;

    // Starts the engine when none is held, or when the held one has gone away.
    static xl::Application get_app(bool visible = true);
    static void close_app();
    // The workbook handlers open and add their workbooks through get_app() themselves.
    static xl::Workbook open_workbook(const QString& file_path);
    static xl::Workbook create_workbook();

    // The empty workbook that new workbooks start from.
    static QString template_path();

  private:
    static std::optional<xl::Application> _app;
};

} // namespace orv
