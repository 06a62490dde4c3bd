// Private: the fonts of a file's notes. The engine reads a note's text
// without the fonts of its runs: a note in Excel's Tahoma 9, its author's
// name in bold, came back in the workbook's font at 11 pt and was saved so.
// A load gives each note's characters the fonts its comments part holds.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>

#include <com/sun/star/sheet/XSpreadsheet.hpp>

namespace xl::detail
{

// Each run's font (name, size, bold, italic, underline, colour) onto the same
// characters of the note of `sheet` whose text the runs make, from the
// sheet's comments part.
void keepNoteFonts(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& commentsXml);

} // namespace xl::detail
