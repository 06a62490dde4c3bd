// Private: the models of a workbook's charts, every sheet's, in sheet order.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <vector>

namespace xl::detail
{

std::vector<Reference<css::uno::XInterface>> chartModels(const BookState& book);

} // namespace xl::detail
