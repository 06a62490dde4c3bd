#include "support/handler_double.h"

namespace orv::test
{

Json HandlerDouble::freeze_shapes_placement(bool, const Json&)
{
    return Json();
}

QVariant HandlerDouble::evaluate_excel(const QString&)
{
    return {};
}

QPoint HandlerDouble::get_window_property(const QString&, const std::optional<qint64>&)
{
    return {};
}

QPoint HandlerDouble::get_cell_position(const xl::Range&, int, int)
{
    return {};
}

Json HandlerDouble::init_window(const QRect&)
{
    return Json();
}

void HandlerDouble::fore_window() {}

Json HandlerDouble::insert_pivot_table(const Json& steps, const std::optional<xl::Range>&)
{
    return Json{{"pivot", steps}};
}

} // namespace orv::test
