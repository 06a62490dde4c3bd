// Private: text boxes (`cNvSpPr txBox="1"`: Excel's Insert > Text Box and
// `Shapes.AddTextbox`). The engine loads a file's text box as a shape of the
// same look and saves it so, without the mark, and Excel then reads a
// rectangle holding text (its `Shape.Type` msoAutoShape, not msoTextBox). A
// load notes the text boxes of each sheet by name ("OrvTextBoxes:<sheet>":
// their names, one a line), and every save marks the shapes of those names
// again; the engine marks the text boxes a macro adds itself.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* textBoxesPropertyPrefix = "OrvTextBoxes:";

// Notes the text boxes of the sheet part's drawing.
void keepTextBoxes(const BookState& book, const QString& sheet, const ooxml::Package& package,
                   const QString& sheetPart);

// Marks the noted text boxes in the saved sheets' drawings; whether a part changed.
bool writeTextBoxes(const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
