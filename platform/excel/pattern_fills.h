// Private: cells filled with a pattern (`darkGray`, `lightTrellis`, `gray125`
// in two colours) or a gradient, which the engine has not: it loads such a
// cell with one colour blended from the two and saved it so (a red and yellow
// pattern came back orange). A load gives those cells an attribute of the
// program's own in their engine format ("OrvPatternFill", which the engine's
// writer ignores), holding the file's fill and the colour the engine shows for
// it, so that it moves and copies with the cells; the VBA layer gives it to
// the cells a macro fills with a pattern. A document property of that name
// notes that the workbook has any, and every save gives the cells that still
// show that colour a copy of their format with the fill. A sheet protected
// with a password, whose formats the engine will not change, has its cells
// noted by their places instead ("OrvPatternFill:<sheet>").
#pragma once

#include "platform/excel/ooxml/package.h"

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* patternFillProperty = "OrvPatternFill";
inline constexpr const char* patternFillPlacesPrefix = "OrvPatternFill:";

// Marks the cells of the package's sheets whose fills the engine lacks.
void keepPatternFills(const BookState& book, const ooxml::Package& package);

// Gives the marked cells of the saved package their fills; whether any part changed.
bool writePatternFills(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
