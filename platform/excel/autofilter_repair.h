// Private: sheet filters the engine cannot save (date periods, above or below
// the average, lists of values, date groups). The VBA layer's AutoFilter keeps
// the sheet's autoFilter element as Excel writes it in a document property,
// with the engine's conditions it stands for; a file that holds a dynamic
// filter or date groups is kept the same way when it is opened. Every save writes the element into the sheet
// while the engine's filter is still made of those conditions.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* autoFilterPropertyPrefix = "OrvAutoFilter:";

// Keeps the dynamic filters and date groups of the package just loaded into `book`.
void keepDynamicFilters(const BookState& book, const ooxml::Package& package);

// The saved sheet part with the sheet's kept autoFilter element, while the
// engine's filter is still the one it was kept for; else the part unchanged.
QByteArray withKeptAutoFilter(const BookState& book, const OwnNotes& notes, const QString& sheet,
                              const QByteArray& sheetXml);

// The saved sheet part without its autoFilter element where the sheet's filter
// has no buttons: an advanced filter in place, which the engine saves as an
// AutoFilter (Excel shows it with buttons) and Excel saves as its hidden rows
// and the filter's name alone; else the part unchanged.
QByteArray withoutAdvancedFilterButtons(const BookState& book, const QString& sheet,
                                        const QByteArray& sheetXml);

// Drops the criteria names the engine saves as "Sheet1!#REF!" beside a sheet
// filter made through its API (Excel names no criteria for an AutoFilter);
// whether the package changed.
bool dropBrokenCriteriaNames(ooxml::Package& package);

} // namespace xl::detail
