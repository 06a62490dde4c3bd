// Private: in a format with a locale (`[$-1009]d\-mmm\-yy`), the engine reads
// an escaped character that is the locale's date separator as the separator
// itself and writes it back as "/", which Excel shows as the reader's own date
// separator. Such characters are given to the engine quoted instead, which it
// keeps as literal text and Excel reads alike.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// After loading the package into `book`: cells in such formats get the quoted form.
void keepLiteralSeparators(const BookState& book, const ooxml::Package& package);

} // namespace xl::detail
