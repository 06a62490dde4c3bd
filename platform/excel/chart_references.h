// Private: the cell references of a saved chart's series. Excel writes a
// reference to one cell as the cell ("Sheet1!$B$1"); the engine wrote the
// names and data of the charts of a sheet it had copied (as undo and redo put
// sheets back) as ranges of that one cell ("Sheet1!$B$1:$B$1"); the save
// writes them as the cell again.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part with its one-cell ranges written as their cell; nothing when
// it has none.
std::optional<QByteArray> withSingleCellReferences(const QByteArray& chartXml);

} // namespace xl::detail
