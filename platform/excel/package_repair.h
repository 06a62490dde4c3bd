// Private: what the engine's .xlsx writer loses, put back into the saved
// package after each save from what the open document still knows:
// - numbers: the writer keeps 15 significant digits; cells whose saved text
//   does not read back as the document's double get the shortest text that does;
// - table styles: the writer saves tables without `tableStyleInfo`; the styles
//   live in the document as properties (table_style_properties.h) and are
//   written into the table parts (the properties themselves stay out of the file);
// - links to a place in the workbook: saved as links to the file itself, they
//   get their in-workbook location back;
// - conditional formats' fonts and lines: fonts written whole keep only what
//   the rules set, lines written without colours get theirs (condition_formats.h);
// - text centred across the selection: saved centred in each cell, it is
//   written centred across again (center_across.h);
// - very hidden sheets: saved as hidden, they are written very hidden again
//   (very_hidden_sheets.h);
// - the workbook's protection: the engine writes none; the noted one is
//   written (workbook_protection.h);
// - the authors of a loaded file's notes: the engine writes the account's
//   (note_authors.h).
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// Whether a saved file keeps the program's notes: a copy for the program's own
// use does, so that a sheet put back from it comes with them.
enum class SavedNotes { Dropped, Kept };

// Rewrites the package the engine stored at `path` for `book`, to be the file
// `target` (its name is the workbook's in the package's own references); throws
// ExcelError when the package cannot be rewritten.
void repairSavedPackage(const BookState& book, const QString& path, const QString& target,
                        SavedNotes notes = SavedNotes::Dropped);

} // namespace xl::detail
