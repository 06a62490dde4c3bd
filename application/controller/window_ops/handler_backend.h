// HandlerBackend: the platform's workbook handler and the handler operations
// whose bodies belong to other subsystems (the workbook snapshot, the VBA
// runner, range formats). The program installs one at start-up; the
// orchestrator reaches the handler only through it and the handler's own
// portable members. GUI thread only, like every engine call.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/excel_handler.h"

#include <QString>

#include <memory>
#include <optional>
#include <tuple>

namespace orv
{

class HandlerBackend
{
  public:
    virtual ~HandlerBackend() = default;

    // Opens the workbook at file_path (a new, empty one for an empty path).
    virtual std::unique_ptr<ExcelHandler> make_handler(const QString& file_path) = 0;

    // The workbook snapshot: the whole workbook with the selection; the handler's
    // current sheet in the same shape, or a given sheet's entry by its name;
    // sample rows; the row size estimate (columns, characters, tokens); the
    // merged areas of a range.
    virtual Json get_workbook_info(ExcelHandler& handler) = 0;
    virtual Json get_sheet_info(ExcelHandler& handler, const std::optional<xl::Worksheet>& sheet = std::nullopt) = 0;
    virtual Json get_sheet_data(ExcelHandler& handler, const QString& range, int dimension_size, bool with_header,
                                int max_sending_row = 50) = 0;
    virtual std::tuple<int, int, int> get_estimated_row_size(ExcelHandler& handler, const QString& range) = 0;
    virtual Json get_merge_cells(ExcelHandler& handler, const QString& range) = 0;

    // Runs a generated function; the answer is the pair [status, text].
    virtual Json inject_and_run_vba(ExcelHandler& handler, const QString& code, const QString& function_name) = 0;
    virtual void set_range_format(ExcelHandler& handler, const Json& range_formats) = 0;
};

} // namespace orv
