// Private: a page field that shows one item. The engine saves it as a field
// with every other item hidden, which Excel's filter shows as "(Multiple
// Items)"; Excel's own file names the item on the page field (`item`) and
// hides none. A field showing several items is marked as allowing several
// (`multipleItemSelectionAllowed`), as Excel's is. The saved package is put
// right.
#pragma once

#include "platform/excel/ooxml/package.h"

namespace xl::detail
{

// Whether a pivot table part changed.
bool writePageItems(ooxml::Package& package);

// The definition with its page fields' one shown item named, and its fields of
// several shown marked so, as Excel writes them.
QString withPageItems(const QString& definition);

} // namespace xl::detail
