// The chat's links to the theme galleries: the main window opens them.
#include "controller/window_ops/operation_handler.h"

namespace orv
{

void OperationHandler::show_sheet_themes()
{
    if (parent)
        parent->open_beautify_themes();
}

void OperationHandler::show_chart_themes(const Json& params)
{
    if (parent)
        parent->open_beautify_themes_chart(Json{{"chart_name", params.value("chart_name", Json(nullptr))}});
}

} // namespace orv
