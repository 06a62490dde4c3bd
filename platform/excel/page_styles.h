// Private: the engine's page styles, which hold a sheet's page setup (every
// sheet prints with the style its "PageStyle" names).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameContainer.hpp>

namespace xl::detail
{

// The book's page styles, by name.
Reference<css::container::XNameContainer> pageStyles(const BookState& book);

// The page style `sheet` (of `book`) prints with.
Reference<css::beans::XPropertySet> pageStyleOf(const BookState& book,
                                                const Reference<css::uno::XInterface>& sheet);

} // namespace xl::detail
