// Private: table styles kept as the document's own properties, because the
// engine has no table styles. A property named by the prefix and the table's
// name holds the table's `tableStyleInfo` element; the VBA layer's
// ListObject.TableStyle reads and writes the same properties.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

inline constexpr const char* tableStylePropertyPrefix = "OrvTableStyle:";

// A sheet's tables in Excel's order, the order of the file's parts and then
// of their making (ListObjects(1) is the first): the engine lists them by
// name. A property named by the prefix and the sheet's name holds their names,
// one a line; the VBA layer's ListObjects reads it, and adds and renames in it.
inline constexpr const char* tableOrderPropertyPrefix = "OrvTableOrder:";

void setTableStyle(const BookState& book, const QString& table, const QString& element);

} // namespace xl::detail
