// Private: a pivot table's style (`pivotTableStyleInfo`), which the engine
// neither keeps nor shows; it saves every table in Excel's default style. The
// style a loaded file gives a table and the one the VBA layer's TableStyle2
// sets are noted in a document property "OrvPivotStyle:<sheet>:<table>", its
// banded rows and columns in "OrvPivotStripes:<sheet>:<table>" ("10": rows
// banded, columns not), and every save writes them into the table's definition.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* pivotStylePropertyPrefix = "OrvPivotStyle:";
inline constexpr const char* pivotStripesPropertyPrefix = "OrvPivotStripes:";

// Notes the styles the pivot tables of a loaded package have.
void keepPivotStyles(const BookState& book, const ooxml::Package& package);

// Writes the noted styles into the saved definitions; whether any changed.
bool writePivotStyles(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

// The definition in the style `style` ("" for none).
QString withPivotStyle(const QString& definition, const QString& style);

// The definition with the style's rows and columns banded or not, as
// `stripes` says ("10": rows banded, columns not).
QString withPivotStripes(const QString& definition, const QString& stripes);

} // namespace xl::detail
