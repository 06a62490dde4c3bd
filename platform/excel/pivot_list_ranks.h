// Private: Excel's built-in lists, by which it sorts a pivot field's items
// where they all belong to one (pivot_list_orders.h).
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace xl::detail
{

// Each item's place in the one built-in list all of `items` belong to: months
// 101-112 (Jan…Dec or January…December), weekdays 201-207 (Sun…Sat or
// Sunday…Saturday), a blank item last; nothing when they are not all of one
// list.
std::optional<std::vector<int>> builtInListRanks(const QStringList& items);

} // namespace xl::detail
