// Private: table styles kept as the document's own properties, because the
// engine has no table styles. A property named by the prefix and the table's
// name holds the table's `tableStyleInfo` element; the VBA layer's
// ListObject.TableStyle reads and writes the same properties.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

#include <QList>

namespace xl::detail
{

inline constexpr const char* tableStylePropertyPrefix = "OrvTableStyle:";

// A sheet's tables in Excel's order, the order of the file's parts and then
// of their making (ListObjects(1) is the first): the engine lists them by
// name. A property named by the prefix and the sheet's name holds their names,
// one a line; the VBA layer's ListObjects reads it, and adds and renames in it.
inline constexpr const char* tableOrderPropertyPrefix = "OrvTableOrder:";

void setTableStyle(const BookState& book, const QString& table, const QString& element);

// A sheet part's table parts (`tableParts`), in its order: where the block of
// them stands in the part (from its first `tablePart` to its end tag; -1
// without any), each element with the name of the table it points to, and
// how many elements the block holds (some may be of a form not read here).
struct TablePartsBlock {
    qsizetype from = -1;
    qsizetype end = -1;
    QList<std::pair<QString, QString>> parts; // element, table name
    qsizetype elements = 0;
};
TablePartsBlock tablePartsOf(const ooxml::Package& package, const QString& sheetPart,
                             const QByteArray& sheetXml);

} // namespace xl::detail
