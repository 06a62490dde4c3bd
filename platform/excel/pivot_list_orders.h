// Private: Excel sorts a pivot field's items by its built-in lists where they
// all belong to one (Jan…Dec, January…December, Sun…Sat, Sunday…Saturday),
// so a report's months show in the year's order; the engine sorts them by
// name alone. A row or column field sorted by name, or not sorted at all,
// takes the list's order by its items' places; a sort by name keeps its
// direction and names its own field, from which the saved sort is written
// (pivot_sorts.h). Shared by reopened tables (package_load.cpp) and the
// tables the stand-in lays out (pivot.cpp); the macro layer's tables order
// their items the same way.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>

namespace xl::detail
{

void orderItemsByBuiltInLists(const Reference<css::sheet::XDataPilotDescriptor>& pivot);

} // namespace xl::detail
