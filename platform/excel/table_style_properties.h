// Private: table styles kept as the document's own properties, because the
// engine has no table styles. A property named by the prefix and the table's
// name holds the table's `tableStyleInfo` element; the VBA layer's
// ListObject.TableStyle reads and writes the same properties.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

inline constexpr const char* tableStylePropertyPrefix = "OrvTableStyle:";

void setTableStyle(const BookState& book, const QString& table, const QString& element);

} // namespace xl::detail
