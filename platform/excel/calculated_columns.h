// Private: a table's calculated columns, whose one formula Excel fills into
// each row the table gains (`calculatedColumnFormula`). The engine keeps each
// cell's formula but saved no column as calculated, so rows added in Excel
// came without it. A load notes each table's calculated columns in a document
// property "OrvCalculatedColumns:<table>" (their names, one a line), and every
// save states a noted column whose data cells all still hold one formula
// (relative to their rows) as calculated; of a table the file did not have,
// every such column, as Excel makes a column whose cells a macro gave one
// formula.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* calculatedColumnsPropertyPrefix = "OrvCalculatedColumns:";

// Notes the calculated columns of the package's tables.
void keepCalculatedColumns(const BookState& book, const ooxml::Package& package);

// A formula's text with each cell reference written relative to the cell at
// `row`, `column` (0-based): "B2*C2" of D2 and "B3*C3" of D3 read alike.
// Text in quotes and a table's bracketed names are left as they are.
QString relativeFormula(const QString& formula, int row, int column);

// Whether a table part changed.
bool writeCalculatedColumns(const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
