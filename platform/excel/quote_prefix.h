// Private: text typed with a leading apostrophe ('00123, '1/2), which Excel
// keeps as text when the cell is edited again (`xf quotePrefix="1"`). The
// engine has no such mark and saved the cells' formats without it, so an edit
// in Excel turned such a text into a number or a date. A load notes each
// sheet's text cells of formats with the mark ("OrvQuotePrefix:<sheet>",
// their addresses), and every save gives the noted cells that still hold text
// a copy of their format with it.
#pragma once

#include "platform/excel/ooxml/package.h"

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* quotePrefixPropertyPrefix = "OrvQuotePrefix:";

// Notes the text cells of the package's sheets that carry the mark.
void keepQuotePrefixes(const BookState& book, const ooxml::Package& package);

// Gives the noted cells of the saved package the mark; whether any part changed.
bool writeQuotePrefixes(const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
