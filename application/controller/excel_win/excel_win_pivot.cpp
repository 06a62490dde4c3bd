// Pivot table insertion from the service's drag steps.
#include "controller/excel_win/excel_win_handler.h"

#include "controller/excel_win/shared_operations.h"

namespace orv
{

Json ExcelWinHandler::insert_pivot_table(const Json& steps, const std::optional<xl::Range>& data_range)
{
    return insert_pivot_from_steps(current_sheet(), steps, data_range);
}

} // namespace orv
