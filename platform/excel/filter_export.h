// Private: a copy of a workbook written by its format's export filter itself.
// A store through the document (XStorable::storeToURL) runs the same filter,
// then keeps the engine busy with its after-save work (the document's save
// events, its properties' save date) for some milliseconds, which the next
// call into the engine waits for. A copy leaves the document as it was and
// needs none of that: the run's copy before every macro is written this way.
#pragma once

#include "platform/excel/engine_process.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// Writes `book` to `path` through the Office Open XML export filter when
// `filter` is one of its formats (.xlsx, .xlsm); false, with nothing written,
// for the others (the engine's own formats, the old binary one, text), which
// the document writes itself. Throws ExcelError when the written package does
// not open whole.
bool exportThroughFilter(const BookState& book, const FileFilter& filter, const QString& path);

} // namespace xl::detail
