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

// Whether a sheet of `book` prints with the page style `style`.
bool printsWith(const BookState& book, const OUString& style);

// Removes the page style `style` of `book` once no sheet prints with it: in
// Excel a sheet's page setup goes with the sheet, and the engine kept the
// style of each sheet removed. The engine's own styles stay.
void dropIfUnused(const BookState& book, const OUString& style);

} // namespace xl::detail
