// Private: the numbers a saved chart keeps of its cells. The engine saves the
// categories of a date axis as the texts it shows ("Jan-26") in their number
// cache, where Excel reads numbers; the save writes the cells' numbers there.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part with each number cache that holds texts filled from its
// cells; nothing when none does.
std::optional<QByteArray> withCellNumbersCached(const BookState& book, const QByteArray& chartXml);

} // namespace xl::detail
