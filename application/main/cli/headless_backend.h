// HeadlessBackend: the handler services of runs without windows. It makes
// HeadlessExcelHandler workbooks, takes the workbook snapshot from the
// handler, runs generated VBA through the engine's Application.Run and applies
// the plain range format keys. GUI thread only.
#pragma once

#include "controller/window_ops/handler_backend.h"

namespace orv
{

class HeadlessBackend : public HandlerBackend
{
  public:
    std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) override;

    Json get_workbook_info(ExcelHandler& handler) override;
    Json get_sheet_info(ExcelHandler& handler, const std::optional<xl::Worksheet>& sheet = std::nullopt) override;
    Json get_sheet_data(ExcelHandler& handler, const QString& range, int dimension_size, bool with_header,
                        int max_sending_row = 50) override;
    std::tuple<int, int, int> get_estimated_row_size(ExcelHandler& handler, const QString& range) override;
    Json get_merge_cells(ExcelHandler& handler, const QString& range) override;

    Json inject_and_run_vba(ExcelHandler& handler, const QString& code, const QString& function_name) override;
    void set_range_format(ExcelHandler& handler, const Json& range_formats) override;
};

} // namespace orv
