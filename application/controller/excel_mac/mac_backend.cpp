/*
 * Creates macOS workbook handlers and passes range formats to them. A VBA request touches no
 * workbook and gets a failure pair, so the question whether the last run was stopped is always
 * answered false.
 */
#include "controller/excel_mac/mac_backend.h"

#include "controller/excel_mac/excel_mac_handler.h"

namespace orv
{

std::unique_ptr<ExcelHandler> MacBackend::make_handler(const QString& file_path)
{
    return std::make_unique<ExcelMacHandler>(file_path);
}

Json MacBackend::inject_and_run_vba(ExcelHandler& /*handler*/, const QString& /*code*/,
                                    const QString& /*function_name*/)
{
    return Json::array({"failure", NO_VBA.toStdString()});
}

bool MacBackend::last_run_stopped(ExcelHandler& /*handler*/)
{
    return false;
}

void MacBackend::set_range_format(ExcelHandler& handler, const Json& range_formats)
{
    handler.set_range_format(range_formats);
}

} // namespace orv
