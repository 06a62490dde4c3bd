// Private: whether a workbook reads as saved. The engine counts a workbook
// modified while one of its charts is, and neither storing to a URL nor
// marking the workbook itself clears a chart's own mark: a workbook with a
// chart read as unsaved right after a save or a load.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// Marks the workbook, and when saved its charts too, as saved or not.
void markSaved(const BookState& book, bool saved);

} // namespace xl::detail
