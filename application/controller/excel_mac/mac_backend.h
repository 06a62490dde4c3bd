// MacBackend: the macOS back end: the macOS workbook handler with its range
// formats. It runs no VBA: a VBA answer gets a failure the chat shows.
// GUI thread only.
#pragma once

#include "controller/excel_ops/handler_backend.h"

namespace orv
{

class MacBackend : public HandlerBackend
{
  public:
    static inline const QString NO_VBA = QStringLiteral("VBA code cannot run with the macOS back end.");

    std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) override;
    Json inject_and_run_vba(ExcelHandler& handler, const QString& code,
                            const QString& function_name) override;
    bool last_run_stopped(ExcelHandler& handler) override;
    void set_range_format(ExcelHandler& handler, const Json& range_formats) override;
};

} // namespace orv
