// Private: text typed with a leading apostrophe ('00123, '1/2), which Excel
// keeps as text when the cell is edited again (`xf quotePrefix="1"`). The
// engine has no such mark and saved the cells' formats without it, so an edit
// in Excel turned such a text into a number or a date. A load gives the text
// cells of formats with the mark an attribute of the program's own in their
// engine format ("OrvQuotePrefix", which the engine's writer ignores), so that
// it moves with the cells when rows are inserted, deleted or sorted; the VBA
// layer gives it to the cells a macro writes so. A document property of that
// name notes that the workbook has any, and every save gives the marked cells
// that still hold text a copy of their format with the mark. A sheet protected
// with a password, whose formats the engine will not change, has its cells
// noted by their places instead ("OrvQuotePrefix:<sheet>").
#pragma once

#include "platform/excel/ooxml/package.h"

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* quotePrefixProperty = "OrvQuotePrefix";
inline constexpr const char* quotePrefixPlacesPrefix = "OrvQuotePrefix:";

// Marks the text cells of the package's sheets that carry the mark.
void keepQuotePrefixes(const BookState& book, const ooxml::Package& package);

// Gives the marked text cells of the saved package the mark; whether any part changed.
bool writeQuotePrefixes(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
