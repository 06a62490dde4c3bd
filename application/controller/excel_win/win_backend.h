// WinBackend: the back end of this platform: the Windows workbook handler,
// which the stand-ins carry here, with its VBA handler and its live range
// formats. The orchestrator's default. GUI thread only.
#pragma once

#include "controller/window_ops/handler_backend.h"

namespace orv
{

class WinBackend : public HandlerBackend
{
  public:
    std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) override;
    Json inject_and_run_vba(ExcelHandler& handler, const QString& code,
                            const QString& function_name) override;
    void set_range_format(ExcelHandler& handler, const Json& range_formats) override;
};

} // namespace orv
