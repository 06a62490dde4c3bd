// Puts the sheets an operation touched back as a saved copy holds them: each
// is taken from the copy (in place of the sheet of that name, or at its place
// in the copy's tab order), or removed when the copy lacks it; other sheets
// are left alone, and the copy's active sheet becomes active again. After an
// operation that moved sheets, the copy's sheets stand in its order again.
// The workbook's names become the copy's.
// Taking a sheet from another file turns its references to other sheets into
// links to that file, and removing a sheet turns references to it into errors:
// the formulas of the taken sheets and of the sheets that stay are written back
// afterwards, so they point into the user's workbook as before. Undo and redo
// use it; GUI thread only.
#pragma once

#include "controller/excel_ops/excel_handler.h"
#include "controller/window_ops/undo_effect.h"

#include <QString>

namespace orv
{

// Throws when the copy cannot be read or a step fails; nothing has changed
// when the copy cannot be read.
void restore_sheets(ExcelHandler& handler, const QString& copy, const UndoEffect& effect);

} // namespace orv
