// Private: a number format of one document as a key of another. A cell's
// number format is a key into its document's own list of formats.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// The key in `to` of `from`'s format `key`, added to `to` where it has none.
sal_Int32 formatKeyIn(const BookState& from, const BookState& to, sal_Int32 key);

} // namespace xl::detail
