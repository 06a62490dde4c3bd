// Private: a pivot table's style (`pivotTableStyleInfo`), which the engine
// neither keeps nor shows; it saves every table in Excel's default style. The
// style a loaded file gives a table and the one the VBA layer's TableStyle2
// sets are noted in a document property "OrvPivotStyle:<sheet>:<table>", and
// every save writes the noted style into the table's definition.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* pivotStylePropertyPrefix = "OrvPivotStyle:";

// Notes the styles the pivot tables of a loaded package have.
void keepPivotStyles(const BookState& book, const ooxml::Package& package);

// Writes the noted styles into the saved definitions; whether any changed.
bool writePivotStyles(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

// The definition in the style `style` ("" for none).
QString withPivotStyle(const QString& definition, const QString& style);

} // namespace xl::detail
