// Private: a pivot table's layout, tabular or outline, which the engine does
// not keep: it lays every table out its own way, and the save writes Excel's
// compact layout (pivot_repair.h). The layout a loaded file gives a table and
// the tabular one the VBA layer's RowAxisLayout sets are noted in a document
// property "OrvPivotLayout:<sheet>:<table>" ("tabular", "outline"; "compact"
// or none for the compact layout), and every save writes them into the
// table's definition; so are the tables' column widths on refresh.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QString>

namespace xl::detail
{

struct BookState;
class OwnNotes;

inline constexpr const char* pivotLayoutPropertyPrefix = "OrvPivotLayout:";
// A compact table's own headers over its one row field and its one column
// field (`CompactLayoutRowHeader`, the file's `rowHeaderCaption`), where they
// are not "Row Labels" and "Column Labels".
inline constexpr const char* pivotRowHeaderPropertyPrefix = "OrvPivotRowHeader:";
inline constexpr const char* pivotColumnHeaderPropertyPrefix = "OrvPivotColumnHeader:";
// A table that keeps its column widths when it is laid out anew (Excel's
// `HasAutoFormat = False`, the file's `useAutoFormatting` off) is noted
// `pivotWidthsKept`; the others have their columns fitted to them, as
// Excel's new tables do, and are saved so.
inline constexpr const char* pivotWidthsPropertyPrefix = "OrvPivotWidths:";
// A table whose row fields' items' labels are repeated on every row
// (`RepeatAllLabels xlRepeatLabels`, as the macro recorder sets every new
// table's; the file's `fillDownLabels` of each row field): noted "repeat" by a
// load and by the VBA layer, and saved so. The tabular layout shows them so;
// the compact one shows each item once on a row of its own either way.
inline constexpr const char* pivotRepeatPropertyPrefix = "OrvPivotRepeat:";
inline constexpr const char* pivotWidthsKept = "kept";

bool pivotKeepsWidths(const BookState& book, const QString& sheet, const QString& table);

// Whether a saved definition has row fields and every one repeats its items'
// labels on each of its rows.
bool pivotFillsLabelsDown(const QString& definition);

// Notes the layouts other than compact, the compact tables' own headers, the
// repeated labels and the kept column widths that the tables of a loaded
// package have.
void keepPivotLayouts(const BookState& book, const ooxml::Package& package);

// Writes the noted layouts, headers, repeated labels and widths into the saved definitions; whether any
// changed.
bool writePivotLayouts(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

// The compact definition in `layout` ("tabular" or "outline"; another leaves it):
// no compact fields, no "Row Labels" and "Column Labels" captions, and for the
// tabular layout each field in a column of its own.
QString withPivotLayout(const QString& definition, const QString& layout);

} // namespace xl::detail
