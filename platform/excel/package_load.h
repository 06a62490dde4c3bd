// Private: what the engine's .xlsx reader takes differently from Excel, mended
// on the loaded document from the file itself:
// - a cell stored without a style index is General in Excel; the engine gives
//   it its column's style; rotated text in the general alignment stays so
//   (the engine aligned it left or right by its angle);
// - table styles (`tableStyleInfo`) are kept as document properties, which the
//   save puts back into the file (package_repair.h); so are the theme's
//   colours and fonts, for the VBA layer's ThemeColor and ThemeFont (workbook_theme.h);
// - a pivot table's grand total reads "Grand Total" (or the file's caption),
//   not the engine's "Total Result";
// - an escaped date separator in a format with a locale stays literal text
//   (format_literals.h);
// - a sheet stored without margins has Excel's, and a sheet the workbook gets
//   later Excel's page setup (page_defaults.h);
// - a sheet's hidden row and column headings and zeros stay its own
//   (sheet_view_flags.h);
// - text centred across the selection stays so (center_across.h), and a very
//   hidden sheet very hidden (very_hidden_sheets.h);
// - the workbook's protection, which the engine loses, is kept for the save
//   (workbook_protection.h), and so is where a sheet's outline puts its
//   summaries (outline_summary.h), and who wrote each note (note_authors.h);
// - a note keeps its text's fonts (note_fonts.h) and its box's size
//   (note_boxes.h).
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// After `book` was loaded from the .xlsx at `path`; leaves the document's
// modified state as it was. Files that are not such packages are left alone.
void mendLoadedPackage(const BookState& book, const QString& path);

} // namespace xl::detail
