// Private: Excel's TRUE and FALSE cells (`t="b"`), which the engine loads as
// the formulas `=TRUE()` and `=FALSE()`: a macro then found formulas in them
// (`HasFormula`, `SpecialCells(xlCellTypeFormulas)`) where Excel has
// constants. A load gives such cells their values again, in the engine's
// logical format, which a save writes as Excel's TRUE and FALSE. The engine
// saves that format as a number format of its own ("TRUE";"TRUE";"FALSE"),
// also on the cells a macro sets True, where a number typed in later in Excel
// showed as TRUE: a save gives the boolean cells of that format Excel's
// General instead.
#pragma once

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

struct BookState;

// Writes the values of the package's boolean cells into the loaded sheets in
// place of the engine's formulas.
void keepBooleanConstants(const BookState& book, const ooxml::Package& package);

// Gives the saved package's boolean cells of the engine's logical format a
// copy of their format in General; whether any part changed.
bool writeBooleanFormats(ooxml::Package& package);

} // namespace xl::detail
