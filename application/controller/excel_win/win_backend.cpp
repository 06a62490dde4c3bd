/*
 * Creates the Windows workbook handler and passes the orchestrator's calls on to it. The VBA calls
 * receive the base type, so they check for the Windows handler before they reach its VBA part.
 */
#include "controller/excel_win/win_backend.h"

#include "controller/excel_win/excel_win_handler.h"

namespace orv
{

std::unique_ptr<ExcelHandler> WinBackend::make_handler(const QString& file_path)
{
    return std::make_unique<ExcelWinHandler>(file_path);
}

Json WinBackend::inject_and_run_vba(ExcelHandler& handler, const QString& code, const QString& function_name)
{
    auto* runner = dynamic_cast<ExcelWinHandler*>(&handler);
    // Another kind of handler gets an ordinary failure answer, not an exception.
    if (!runner)
        return Json::array({"failure", "This workbook handler cannot run VBA."});
    return runner->vba_handler().inject_and_run_vba(code, function_name);
}

bool WinBackend::last_run_stopped(ExcelHandler& handler)
{
    auto* runner = dynamic_cast<ExcelWinHandler*>(&handler);
    return runner && runner->vba_handler().last_run_stopped();
}

void WinBackend::set_range_format(ExcelHandler& handler, const Json& range_formats)
{
    handler.set_range_format(range_formats);
}

} // namespace orv
