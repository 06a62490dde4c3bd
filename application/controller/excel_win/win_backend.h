// WinBackend: the back end of this platform: the Windows workbook handler,
// which the stand-ins carry here, with its VBA handler and its live range
// formats. The program's entry installs it in the orchestrator. GUI thread only.
#pragma once

#include "controller/excel_ops/handler_backend.h"

namespace orv
{

class WinBackend : public HandlerBackend
{
  public:
    std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) override;
    Json inject_and_run_vba(ExcelHandler& handler, const QString& code,
                            const QString& function_name) override;
    bool last_run_stopped(ExcelHandler& handler) override;
    void set_range_format(ExcelHandler& handler, const Json& range_formats) override;
};

} // namespace orv
