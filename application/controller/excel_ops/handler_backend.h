// HandlerBackend: the platform's workbook handler, with the VBA runner and the
// live range formats of that platform's back end. The program's entry installs
// one in the orchestrator (OperationHandler::set_backend), so the orchestrator
// builds without any back end of its own; everything else it asks of the
// workbook goes to the handler's own members. GUI thread only, like every
// engine call.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/excel_handler.h"

#include <QString>

#include <memory>

namespace orv
{

class HandlerBackend
{
  public:
    virtual ~HandlerBackend() = default;

    // Opens the workbook at file_path (a new, empty one for an empty path).
    virtual std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) = 0;

    // Runs a generated function; the answer is the pair [status, text].
    virtual Json inject_and_run_vba(ExcelHandler& handler, const QString& code,
                                    const QString& function_name) = 0;
    // Whether the last generated run was stopped (too long, or its engine lost)
    // and the workbook put back as it was before the run.
    virtual bool last_run_stopped(ExcelHandler& handler) = 0;
    virtual void set_range_format(ExcelHandler& handler, const Json& range_formats) = 0;
};

} // namespace orv
