// HeadlessBackend: the handler services of runs without windows. It makes
// HeadlessExcelHandler workbooks, runs generated VBA through the engine's Application.Run and applies
// the plain range format keys. GUI thread only.
#pragma once

#include "controller/window_ops/handler_backend.h"

namespace orv
{

class HeadlessBackend : public HandlerBackend
{
  public:
    std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) override;

    Json inject_and_run_vba(ExcelHandler& handler, const QString& code,
                            const QString& function_name) override;
    void set_range_format(ExcelHandler& handler, const Json& range_formats) override;
};

} // namespace orv
